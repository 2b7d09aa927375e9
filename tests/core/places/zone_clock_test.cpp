/*
 * Tests ZoneStateAt, which reads a named tz zone's history at a local date and time. It returns
 * the UTC offset in minutes, the daylight-saving flag, the abbreviation, and whether that
 * wall-clock time happened once, was skipped or happened twice. Parameterised cases check known
 * offsets far back in history, around clock changes, and in years past the zone files' last listed
 * change. A separate test checks that unknown zones, impossible times and years outside 1900 to
 * 2050 throw std::invalid_argument.
 */
#include "core/places/zone_clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace rizu {

// Found by argument-dependent lookup when a comparison fails.
[[maybe_unused]] static void PrintTo(const ZoneClockState& s, std::ostream* os) {
  *os << s.utcOffsetMinutes << " min, dst " << s.daylightSaving << ", " << s.abbreviation << ", kind "
      << static_cast<int>(s.kind);
}

namespace {

// One expectation: a zone name, a wall-clock reading given as year, month, day, hour and minute,
// and the whole state ZoneStateAt must return for it.
struct ClockCase {
  std::string zone;
  LocalDateTime local;
  ZoneClockState expected;
};

// Labels a case by zone and local time; minutes print without padding, so noon shows as 12:0.
void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.zone << ' ' << c.local.year << '-' << c.local.month << '-' << c.local.day << ' ' << c.local.hour << ':'
      << c.local.minute;
}

class ZoneStateAtTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ZoneStateAtTest, ReadsTheZoneHistory) {
  const ClockCase& c = GetParam();
  // Compares whole states, so the offset, flag, abbreviation and kind must all agree at once.
  EXPECT_EQ(ZoneStateAt(c.zone, c.local), c.expected) << "for " << c.zone;
}

// Offsets are minutes east of UTC: New York in summer is UTC-4, giving -4 × 60 = -240; Kolkata's
// +5:30 gives 5 × 60 + 30 = 330; Kathmandu's +5:45 gives 345.
INSTANTIATE_TEST_SUITE_P(
    KnownZones, ZoneStateAtTest,
    ::testing::Values(
        ClockCase{"America/New_York", {1975, 7, 4, 12, 0}, {-240, true, "EDT", LocalTimeKind::Unique}},
        ClockCase{"America/New_York", {1975, 1, 4, 12, 0}, {-300, false, "EST", LocalTimeKind::Unique}},
        ClockCase{"America/New_York", {1943, 6, 1, 12, 0}, {-240, true, "EWT", LocalTimeKind::Unique}},
        ClockCase{"Europe/London", {1990, 1, 15, 12, 0}, {0, false, "GMT", LocalTimeKind::Unique}},
        ClockCase{"Europe/London", {1990, 7, 15, 12, 0}, {60, true, "BST", LocalTimeKind::Unique}},
        ClockCase{"Asia/Kolkata", {1990, 1, 15, 12, 0}, {330, false, "IST", LocalTimeKind::Unique}},
        ClockCase{"Asia/Kathmandu", {2000, 1, 1, 0, 0}, {345, false, "+0545", LocalTimeKind::Unique}},
        // 2:30 on the spring-forward night never happened: the offset before the jump.
        ClockCase{"America/New_York", {2021, 3, 14, 2, 30}, {-300, false, "EST", LocalTimeKind::Skipped}},
        // 1:30 on the fall-back night happened twice: the first, daylight, reading.
        ClockCase{"America/New_York", {2021, 11, 7, 1, 30}, {-240, true, "EDT", LocalTimeKind::Repeated}},
        ClockCase{"America/New_York", {2021, 11, 7, 0, 59}, {-240, true, "EDT", LocalTimeKind::Unique}},
        ClockCase{"America/New_York", {2021, 11, 7, 2, 0}, {-300, false, "EST", LocalTimeKind::Unique}},
        ClockCase{"America/New_York", {1900, 1, 1, 0, 0}, {-300, false, "EST", LocalTimeKind::Unique}},
        // The years after the tz files' last listed change follow the zone's rule.
        ClockCase{"America/New_York", {2045, 7, 4, 12, 0}, {-240, true, "EDT", LocalTimeKind::Unique}},
        ClockCase{"America/New_York", {2050, 11, 6, 1, 30}, {-240, true, "EDT", LocalTimeKind::Repeated}},
        ClockCase{"America/New_York", {2050, 12, 31, 23, 59}, {-300, false, "EST", LocalTimeKind::Unique}},
        ClockCase{"Europe/London", {2050, 3, 27, 1, 30}, {0, false, "GMT", LocalTimeKind::Skipped}},
        ClockCase{"Australia/Sydney", {2045, 1, 15, 12, 0}, {660, true, "AEDT", LocalTimeKind::Unique}},
        ClockCase{"Australia/Sydney", {2045, 7, 15, 12, 0}, {600, false, "AEST", LocalTimeKind::Unique}},
        // Local mean time, +5:41:16, rounded to the minute.
        ClockCase{"Asia/Kathmandu", {1900, 1, 1, 0, 0}, {341, false, "LMT", LocalTimeKind::Unique}}));

// Each call must throw: an unknown zone, an empty name, a name made of parent-directory steps, 30
// February, hour 24, a negative minute, and year 0.
TEST(ZoneStateAt, RefusesUnknownZonesAndImpossibleTimes) {
  EXPECT_THROW(ZoneStateAt("Mars/Olympus_Mons", {2000, 1, 1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(ZoneStateAt("", {2000, 1, 1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(ZoneStateAt("../../etc/passwd", {2000, 1, 1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(ZoneStateAt("Europe/London", {1990, 2, 30, 12, 0}), std::invalid_argument);
  EXPECT_THROW(ZoneStateAt("Europe/London", {1990, 1, 15, 24, 0}), std::invalid_argument);
  EXPECT_THROW(ZoneStateAt("Europe/London", {1990, 1, 15, 12, -1}), std::invalid_argument);
  EXPECT_THROW(ZoneStateAt("Europe/London", {0, 1, 1, 0, 0}), std::invalid_argument);
  // The history answers for the years of the year list only.
  EXPECT_THROW(ZoneStateAt("Europe/London", {1899, 12, 31, 23, 59}), std::invalid_argument);
  // The cases above accept 2050, so 2051 is the first year refused at the upper end.
  EXPECT_THROW(ZoneStateAt("Europe/London", {2051, 1, 1, 0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace rizu
