#include "core/retro/retrogrades.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "literal_retrograde.h"

namespace rizu {
namespace {

struct BirthCase {
  const char* planet;
  LocalDateTime birth;
  bool retrograde;
};

void PrintTo(const BirthCase& c, std::ostream* os) {
  *os << c.planet << " " << c.birth.year << "-" << c.birth.month << "-" << c.birth.day << " " << c.birth.hour << ":"
      << c.birth.minute;
}

class RetrogradeEdge : public ::testing::TestWithParam<BirthCase> {};

TEST_P(RetrogradeEdge, AnswersByCalendarDateAlone) {
  const BirthCase& c = GetParam();
  Retrogrades state;
  EXPECT_EQ(IsRetrograde(c.planet, c.birth, state), c.retrograde);
  EXPECT_EQ(testing::LiteralIsRetrograde(c.planet, c.birth), c.retrograde);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, RetrogradeEdge,
    ::testing::Values(
        // Inside Mercury's first period "3,15,1900,13,19," / "4,7,1900,18,42,", at any time of day.
        BirthCase{"Mercury", {1900, 3, 16, 0, 0}, true}, BirthCase{"Mercury", {1900, 3, 16, 23, 59}, true},
        BirthCase{"Mercury", {1900, 4, 6, 0, 0}, true}, BirthCase{"Mercury", {1900, 4, 6, 23, 59}, true},
        // A birth on a station's own calendar day, before or after its hour.
        BirthCase{"Mercury", {1900, 3, 15, 0, 0}, false}, BirthCase{"Mercury", {1900, 3, 15, 23, 59}, false},
        BirthCase{"Mercury", {1900, 4, 7, 0, 0}, false}, BirthCase{"Mercury", {1900, 4, 7, 23, 59}, false},
        // 23:00 five hours west of Greenwich is 04:00 UT on the 16th; the local date counts.
        BirthCase{"Mercury", {1900, 3, 15, 23, 0}, false},
        // The hour-0 row "7,18,1900,0,53,": the 18th is the station's day, the 19th inside.
        BirthCase{"Mercury", {1900, 7, 18, 12, 0}, false}, BirthCase{"Mercury", {1900, 7, 19, 0, 0}, true},
        // Pluto's period of 1899 runs into 1900; Neptune's list starts in October 1900.
        BirthCase{"Pluto", {1900, 1, 1, 0, 0}, true}, BirthCase{"Pluto", {1900, 2, 27, 6, 0}, false},
        BirthCase{"Neptune", {1900, 1, 1, 0, 0}, false}, BirthCase{"Neptune", {1900, 10, 2, 23, 0}, false},
        BirthCase{"Neptune", {1900, 10, 3, 0, 0}, true},
        // Before the first and after the last period, and between two periods.
        BirthCase{"Mercury", {1900, 1, 1, 12, 0}, false}, BirthCase{"Mercury", {2050, 12, 20, 12, 0}, true},
        BirthCase{"Mercury", {2050, 12, 22, 12, 0}, false}, BirthCase{"Mercury", {2051, 6, 1, 12, 0}, false},
        BirthCase{"Mercury", {1900, 5, 1, 12, 0}, false},
        // Periods that end in 2051.
        BirthCase{"Jupiter", {2051, 4, 20, 23, 59}, true}, BirthCase{"Jupiter", {2051, 4, 21, 0, 0}, false},
        BirthCase{"Uranus", {2051, 5, 28, 0, 0}, true}, BirthCase{"Neptune", {2051, 2, 4, 0, 0}, false}));

TEST(Retrograde, MarsIsNeverRetrogradeIn1900) {
  Retrogrades state;
  for (int day = 0; day < 365; ++day) {
    const CivilDate d = CivilFromDays(DaysFromCivil(1900, 1, 1) + day);
    EXPECT_FALSE(IsRetrograde("Mars", {d.year, d.month, d.day, 12, 0}, state)) << d.month << "/" << d.day;
  }
}

TEST(Retrograde, RefusesANameOutsideTheEight) {
  Retrogrades state;
  for (const char* name : {"mercury", "Sun", "Moon", "", "Mars "}) {
    EXPECT_THROW(IsRetrograde(name, {2000, 1, 1, 0, 0}, state), std::invalid_argument) << '"' << name << '"';
  }
}

TEST(Retrograde, RefusesADateThatIsNoCalendarDay) {
  Retrogrades state;
  for (const LocalDateTime& birth : {LocalDateTime{1900, 2, 29, 0, 0}, LocalDateTime{2001, 13, 1, 0, 0},
                                     LocalDateTime{2001, 4, 31, 0, 0}, LocalDateTime{2001, 0, 0, 0, 0}}) {
    EXPECT_THROW(IsRetrograde("Venus", birth, state), std::invalid_argument) << birth.year << "-" << birth.month;
  }
}

TEST(Retrograde, LoadsThePlanetTableItExamines) {
  Retrogrades state;
  IsRetrograde("Saturn", {2000, 10, 1, 0, 0}, state);
  StationTable expected;
  LoadStationTable("Saturn", expected);
  EXPECT_EQ(state.Tables[PlanetSlot("Saturn")], expected);
  EXPECT_TRUE(state.Tables[PlanetSlot("Venus")].RetrogradeStations.empty());
}

TEST(Retrograde, SlotOutsideTheEightThrows) {
  Retrogrades state;
  EXPECT_THROW(IsRetrogradeOnDay(kPlanetCount, 0, state), std::out_of_range);
}

// Both parsed lookups against the plain loop over every row, for every day
// of 1899-2051 and every planet. The plain loop's row dates are built once
// per planet here; the full per-call form is checked on a sample of days.
TEST(Retrograde, FastPathsMatchThePlainTestOnEveryDay) {
  Retrogrades state;
  std::array<std::vector<testing::LiteralPeriod>, kPlanetCount> periods;
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) periods[slot] = testing::LiteralStationDates(kPlanetNames[slot]);
  const std::int64_t first = DaysFromCivil(1899, 1, 1);
  const std::int64_t last = DaysFromCivil(2051, 12, 31);
  int mismatches = 0;
  for (std::int64_t day = first; day <= last && mismatches < 10; ++day) {
    const CivilDate d = CivilFromDays(day);
    const LocalDateTime birth{d.year, d.month, d.day, 12, 0};
    const std::uint8_t set = RetrogradeSetOnDay(day, state);
    for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
      const std::string_view planet = kPlanetNames[slot];
      const bool plain = testing::LiteralScan(periods[slot], birth);
      const bool byName = IsRetrograde(planet, birth, state);
      const bool inSet = ((set >> slot) & 1u) != 0;
      if (byName != plain || inSet != plain) ++mismatches;
      EXPECT_EQ(byName, plain) << planet << " " << d.year << "-" << d.month << "-" << d.day;
      EXPECT_EQ(inSet, plain) << planet << " in the day's set, " << d.year << "-" << d.month << "-" << d.day;
      if ((day - first) % 211 == 0) {
        EXPECT_EQ(byName, testing::LiteralIsRetrograde(planet, birth)) << planet << " " << d.year << "-" << d.month;
      }
    }
  }
}

}  // namespace
}  // namespace rizu
