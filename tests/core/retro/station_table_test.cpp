/*
 * Checks the eight planets' station tables as LoadStationTable fills them. It covers list sizes
 * with one empty trailing slot, fixed first, middle and last rows, canonical and strictly ordered
 * rows, period and gap lengths, year coverage, and how the loader overwrites and refuses. A
 * parameterised suite runs each check once per planet from a PlanetCase. Further tests run
 * ParseStationRow and FormatStationRow on well-formed and malformed rows. MinuteOf turns a row
 * into an absolute minute, so ordering and lengths become integer arithmetic.
 */
#include "core/retro/station_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/retro/station_row.h"

namespace rizu {
namespace {

// Moment of a row in minutes since 1970-01-01 00:00.
std::int64_t MinuteOf(const StationRow& row) {
  const LocalDateTime t = ParseStationRow(row);
  // There are 1440 minutes in a day. For "7,18,1900,0,53," this is the day number of 1900-07-18
  // times 1440, plus 0 times 60, plus 53.
  return DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute;
}

StationTable Loaded(std::string_view planet) {
  StationTable table;
  LoadStationTable(planet, table);
  return table;
}

// count is the number of periods, which is one less than the list sizes. middleIndex picks a
// period whose two rows are pinned verbatim. The shortest and longest lengths bound each period
// and each gap, in days.
struct PlanetCase {
  const char* planet;
  std::size_t count;
  const char* firstRetrograde;
  const char* firstDirect;
  std::size_t middleIndex;
  const char* middleRetrograde;
  const char* middleDirect;
  const char* lastRetrograde;
  const char* lastDirect;
  double shortestPeriod, longestPeriod;  // days, as tabled (rounded)
  double shortestGap, longestGap;
};

void PrintTo(const PlanetCase& c, std::ostream* os) { *os << c.planet; }

class StationTableTest : public ::testing::TestWithParam<PlanetCase> {};

TEST_P(StationTableTest, HasOneSlotMoreThanPeriodsAndTheLastStaysEmpty) {
  const PlanetCase& c = GetParam();
  const StationTable t = Loaded(c.planet);
  // ASSERT stops the test here, so the index c.count below is never out of range.
  ASSERT_EQ(t.RetrogradeStations.size(), c.count + 1);
  ASSERT_EQ(t.DirectStations.size(), c.count + 1);
  // The slot after the last period holds an empty row in both lists, and every slot before it is
  // filled.
  EXPECT_EQ(t.RetrogradeStations[c.count], "");
  EXPECT_EQ(t.DirectStations[c.count], "");
  for (std::size_t i = 0; i < c.count; ++i) {
    EXPECT_FALSE(t.RetrogradeStations[i].empty()) << i;
    EXPECT_FALSE(t.DirectStations[i].empty()) << i;
  }
}

TEST_P(StationTableTest, CarriesTheFixedRowsVerbatim) {
  const PlanetCase& c = GetParam();
  const StationTable t = Loaded(c.planet);
  ASSERT_EQ(t.RetrogradeStations.size(), c.count + 1);
  EXPECT_EQ(t.RetrogradeStations[0], c.firstRetrograde);
  EXPECT_EQ(t.DirectStations[0], c.firstDirect);
  EXPECT_EQ(t.RetrogradeStations[c.middleIndex], c.middleRetrograde);
  EXPECT_EQ(t.DirectStations[c.middleIndex], c.middleDirect);
  EXPECT_EQ(t.RetrogradeStations[c.count - 1], c.lastRetrograde);
  EXPECT_EQ(t.DirectStations[c.count - 1], c.lastDirect);
}

TEST_P(StationTableTest, RowsAreCanonicalAndStrictlyOrdered) {
  const PlanetCase& c = GetParam();
  const StationTable t = Loaded(c.planet);
  for (std::size_t i = 0; i < c.count; ++i) {
    for (const StationRow& row : {t.RetrogradeStations[i], t.DirectStations[i]}) {
      // Parsing and reformatting must give back the same text, so a row with leading zeros or any
      // other variant form fails here.
      EXPECT_EQ(FormatStationRow(ParseStationRow(row)), row) << "period " << i;
    }
    // Within a period the retrograde station comes strictly before the direct one. Across periods,
    // a direct station comes strictly before the next retrograde one.
    EXPECT_LT(MinuteOf(t.RetrogradeStations[i]), MinuteOf(t.DirectStations[i]))
        << "period " << i << ": " << t.RetrogradeStations[i] << " / " << t.DirectStations[i];
    if (i + 1 < c.count) {
      EXPECT_LT(MinuteOf(t.DirectStations[i]), MinuteOf(t.RetrogradeStations[i + 1]))
          << "period " << i << " ends " << t.DirectStations[i] << ", next starts " << t.RetrogradeStations[i + 1];
    }
  }
}

// The tabled lengths are rounded loosely; every period and gap must lie
// within one day of them.
TEST_P(StationTableTest, PeriodsAndGapsHaveTheTabledLengths) {
  const PlanetCase& c = GetParam();
  const StationTable t = Loaded(c.planet);
  // Every period and gap may stray up to one day outside the tabled bounds.
  constexpr double kSlackDays = 1.0;
  for (std::size_t i = 0; i < c.count; ++i) {
    // This is the length in days from the minute difference. 2 days 12 hours is 3600 minutes,
    // which gives 2.5.
    const double length = static_cast<double>(MinuteOf(t.DirectStations[i]) - MinuteOf(t.RetrogradeStations[i])) / 1440;
    EXPECT_GE(length, c.shortestPeriod - kSlackDays) << "period " << i << " from " << t.RetrogradeStations[i];
    EXPECT_LE(length, c.longestPeriod + kSlackDays) << "period " << i << " from " << t.RetrogradeStations[i];
    if (i + 1 < c.count) {
      const double gap = static_cast<double>(MinuteOf(t.RetrogradeStations[i + 1]) - MinuteOf(t.DirectStations[i])) / 1440;
      EXPECT_GE(gap, c.shortestGap - kSlackDays) << "gap after period " << i << " ending " << t.DirectStations[i];
      EXPECT_LE(gap, c.longestGap + kSlackDays) << "gap after period " << i << " ending " << t.DirectStations[i];
    }
  }
}

// Every period that starts in 1900-2050 is listed; only Pluto's list begins
// with a period that started in 1899 and was running on 1 January 1900.
TEST_P(StationTableTest, CoversThePeriodsThatStartIn1900To2050) {
  const PlanetCase& c = GetParam();
  const StationTable t = Loaded(c.planet);
  const bool pluto = std::string(c.planet) == "Pluto";
  for (std::size_t i = 0; i < c.count; ++i) {
    const int start = ParseStationRow(t.RetrogradeStations[i]).year;
    const int end = ParseStationRow(t.DirectStations[i]).year;
    // Only Pluto's first period may start in 1899, and it must end in 1900. Every other period
    // starts in 1900 to 2050 and ends by 2051.
    if (pluto && i == 0) {
      EXPECT_EQ(start, 1899);
      EXPECT_EQ(end, 1900);
    } else {
      EXPECT_GE(start, 1900) << "period " << i;
      EXPECT_LE(start, 2050) << "period " << i;
      EXPECT_LE(end, 2051) << "period " << i;
    }
  }
}

// Each row gives, in order: planet, period count, the first retrograde and direct rows, the middle
// index with its two rows, the last two rows, and the period and gap bounds in days. The lambda
// names each test instance after its planet.
INSTANTIATE_TEST_SUITE_P(
    EightPlanets, StationTableTest,
    ::testing::Values(
        PlanetCase{"Mercury", 476, "3,15,1900,13,19,", "4,7,1900,18,42,", 315, "2,21,2000,0,39,", "3,14,2000,20,28,",
                   "12,1,2050,17,17,", "12,21,2050,11,33,", 19, 25, 87, 102},
        PlanetCase{"Venus", 95, "6,16,1900,22,56,", "7,30,1900,2,44,", 63, "3,9,2001,1,36,", "4,20,2001,5,21,",
                   "9,25,2050,22,15,", "11,6,2050,19,4,", 40, 44, 537, 545},
        PlanetCase{"Mars", 71, "1,13,1901,6,16,", "4,4,1901,7,21,", 47, "5,11,2001,14,4,", "7,19,2001,21,22,",
                   "7,15,2050,5,50,", "9,13,2050,9,41,", 60, 81, 684, 745},
        PlanetCase{"Jupiter", 139, "3,27,1900,20,39,", "7,29,1900,1,35,", 92, "9,29,2000,0,45,", "1,25,2001,14,49,",
                   "12,21,2050,13,21,", "4,21,2051,23,46,", 117, 125, 271, 284},
        PlanetCase{"Saturn", 146, "4,14,1900,6,2,", "9,2,1900,14,39,", 97, "9,12,2000,10,33,", "1,24,2001,23,10,",
                   "5,18,2050,13,6,", "10,6,2050,11,5,", 133, 142, 235, 246},
        PlanetCase{"Uranus", 150, "3,17,1900,17,36,", "8,17,1900,15,27,", 99, "5,25,2000,4,59,", "10,26,2000,11,34,",
                   "12,30,2050,15,40,", "5,29,2051,6,22,", 149, 155, 214, 221},
        PlanetCase{"Neptune", 150, "10,2,1900,13,58,", "3,8,1901,0,45,", 99, "5,8,2000,7,37,", "10,15,2000,9,38,",
                   "8,31,2050,13,52,", "2,4,2051,10,41,", 156, 161, 206, 211},
        PlanetCase{"Pluto", 151, "9,16,1899,5,48,", "2,27,1900,7,36,", 100, "3,15,2000,7,35,", "8,20,2000,17,4,",
                   "6,10,2050,3,49,", "11,21,2050,16,16,", 156, 165, 201, 211}),
    [](const ::testing::TestParamInfo<PlanetCase>& p) { return std::string(p.param.planet); });

TEST(StationTableRows, MercuryPeriodOneStartsOnTheFormatExample) {
  // Index 1 is Mercury's second period. Its hour field is 0, with no leading zero.
  EXPECT_EQ(Loaded("Mercury").RetrogradeStations[1], "7,18,1900,0,53,");
}

TEST(StationTableRows, PlutoHoldsTheOnlyRowBefore1900) {
  for (const std::string_view planet : kPlanetNames) {
    const StationTable t = Loaded(planet);
    // The bound i + 1 < size skips the empty trailing slot, which would not parse.
    for (std::size_t i = 0; i + 1 < t.RetrogradeStations.size(); ++i) {
      const bool plutoFirst = planet == "Pluto" && i == 0;
      EXPECT_EQ(ParseStationRow(t.RetrogradeStations[i]).year < 1900, plutoFirst)
          << planet << " " << i << ": " << t.RetrogradeStations[i];
      EXPECT_GE(ParseStationRow(t.DirectStations[i]).year, 1900) << planet << " " << i;
    }
  }
}

TEST(StationTableRows, OnlyTheSlowPlanetsEndAPeriodIn2051) {
  for (const std::string_view planet : kPlanetNames) {
    const StationTable t = Loaded(planet);
    // The last filled slot is size - 2, because size - 1 is the empty one.
    const std::size_t last = t.DirectStations.size() - 2;
    const bool expected = planet == "Jupiter" || planet == "Uranus" || planet == "Neptune";
    EXPECT_EQ(ParseStationRow(t.DirectStations[last]).year == 2051, expected) << planet << ": " << t.DirectStations[last];
  }
}

TEST(StationTableRows, MarsHasNoPeriodStartingIn1900) {
  const StationTable t = Loaded("Mars");
  // Mars's first period starts in 1901, so no Mars period starts in 1900.
  EXPECT_EQ(ParseStationRow(t.RetrogradeStations[0]).year, 1901);
}

TEST(StationTableLoad, OverwritesWhateverTheSlotsHeld) {
  StationTable table;
  // The two lists are given different wrong sizes and junk contents. After loading, both must
  // match a fresh load, so the loader sets each list's size and contents.
  table.RetrogradeStations.assign(3, "junk");
  table.DirectStations.assign(900, "junk");
  LoadStationTable("Venus", table);
  EXPECT_EQ(table, Loaded("Venus"));
  // Venus has 95 periods, plus the empty slot.
  EXPECT_EQ(table.DirectStations.size(), 96u);
  EXPECT_EQ(table.DirectStations.back(), "");
}

TEST(StationTableLoad, RefusesANameOutsideTheEight) {
  StationTable table;
  for (const char* name : {"mercury", "MERCURY", "Earth", "", "Pluto "}) {
    EXPECT_THROW(LoadStationTable(name, table), std::invalid_argument) << '"' << name << '"';
  }
  // After the refused names, the table's retrograde list is still empty.
  EXPECT_TRUE(table.RetrogradeStations.empty());
}

struct RowCase {
  const char* row;
  LocalDateTime moment;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << '"' << c.row << '"'; }

class StationRowParse : public ::testing::TestWithParam<RowCase> {};

TEST_P(StationRowParse, ReadsTheFiveFields) {
  EXPECT_EQ(ParseStationRow(GetParam().row), GetParam().moment) << GetParam().row;
  // The round trip also runs backwards: formatting each moment gives the row text back exactly.
  EXPECT_EQ(FormatStationRow(GetParam().moment), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Rows, StationRowParse,
                         ::testing::Values(RowCase{"4,14,1900,6,2,", {1900, 4, 14, 6, 2}},
                                           RowCase{"7,18,1900,0,53,", {1900, 7, 18, 0, 53}},
                                           RowCase{"12,31,2050,23,59,", {2050, 12, 31, 23, 59}},
                                           RowCase{"2,29,2000,0,0,", {2000, 2, 29, 0, 0}}));

class StationRowRefuse : public ::testing::TestWithParam<const char*> {};

TEST_P(StationRowRefuse, ThrowsInvalidArgument) { EXPECT_THROW(ParseStationRow(GetParam()), std::invalid_argument); }

// Refused rows cover each field rule: a missing, short or extra trailing field, a leading blank,
// an empty field, a sign, a trailing letter, month 0 or 13, a day not in that month or year, hour
// 24, minute 60, and a year too large for an int.
INSTANTIATE_TEST_SUITE_P(Malformed, StationRowRefuse,
                         ::testing::Values("", "4,14,1900,6,2", "4,14,1900,6,", "4,14,1900,6,2,7,", " 4,14,1900,6,2,",
                                           "4,,1900,6,2,", "-4,14,1900,6,2,", "4,14,1900,6,2x,", "13,1,1900,0,0,",
                                           "0,1,1900,0,0,", "2,29,1900,0,0,", "4,31,1900,0,0,", "4,14,1900,24,0,",
                                           "4,14,1900,6,60,", "4,14,99999999999,6,2,"));

}  // namespace
}  // namespace rizu
