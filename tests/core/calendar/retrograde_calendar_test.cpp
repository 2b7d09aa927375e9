/*
 * Checks the retrograde calendar built around a birth date or over a date range: for each planet
 * its flag, the periods that share a day with the window, and either the period holding the birth
 * or the nearest periods before and after. Hand-picked cases pin station-day and table-edge
 * behaviour, and a sweep compares every 41st day of the tables with a brute-force scan of the
 * plainly parsed station dates. Further tests cover the table bounds, the SVG legend's outside
 * line, month arithmetic with clamping, and the text and description renderings. Periods are
 * compared by index through Indices and IndexOf.
 */
#include "core/calendar/retrograde_calendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar/calendar_svg.h"

#include "core/retro/literal_retrograde.h"

namespace rizu {
namespace {

// Slots into calendar.planets and kPlanetNames; only the planets these tests use are named.
constexpr std::size_t kMercury = 0, kJupiter = 3, kSaturn = 4, kNeptune = 6, kPluto = 7;

// Reduces periods to their indices so whole lists compare and print briefly.
std::vector<std::size_t> Indices(const std::vector<RetrogradePeriod>& periods) {
  std::vector<std::size_t> out;
  for (const RetrogradePeriod& p : periods) out.push_back(p.index);
  return out;
}

// Maps an absent period to nullopt, so a missing neighbour compares equal to an empty field in a
// case.
std::optional<std::size_t> IndexOf(const std::optional<RetrogradePeriod>& p) {
  return p ? std::optional<std::size_t>(p->index) : std::nullopt;
}

struct CalendarCase {
  const char* label;
  CivilDate birth;
  std::size_t slot;
  bool retrograde;
  std::vector<std::size_t> periods;  // indices of the periods in the window
  // during is expected only when retrograde is true, before and after only when it is false, as
  // the sweep below also requires.
  std::optional<std::size_t> during, before, after;
};

// Names a failing case by its label instead of dumping its fields.
void PrintTo(const CalendarCase& c, std::ostream* os) { *os << c.label; }

class BirthCalendarCase : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(BirthCalendarCase, HoldsThePeriodsTheFlagAndTheNeighbours) {
  const CalendarCase& c = GetParam();
  const RetrogradeCalendar calendar = BirthCalendar(c.birth);
  const PlanetCalendar& row = calendar.planets[c.slot];
  EXPECT_EQ(row.retrograde, c.retrograde);
  EXPECT_EQ(Indices(row.periods), c.periods);
  EXPECT_EQ(IndexOf(row.during), c.during);
  EXPECT_EQ(IndexOf(row.before), c.before);
  EXPECT_EQ(IndexOf(row.after), c.after);
}

// Station dates count as outside their own period: on 2000-02-21 and 2000-03-14 Mercury is not
// retrograde, and period 315 is the next period on its first date and the last one on its final
// date; period 313 is listed for 2000-02-06 because ending on the window's first day still shares
// a day with it.
INSTANTIATE_TEST_SUITE_P(
    Births, BirthCalendarCase,
    ::testing::Values(
        // Mercury "2,21,2000,0,39," / "3,14,2000,20,28," is period 315.
        CalendarCase{"inside a period", {2000, 3, 1}, kMercury, true, {314, 315, 316}, 315, {}, {}},
        CalendarCase{"on the retrograde station's date", {2000, 2, 21}, kMercury, false, {314, 315, 316}, {}, 314, 315},
        CalendarCase{"on the direct station's date", {2000, 3, 14}, kMercury, false, {314, 315, 316}, {}, 315, 316},
        // The window opens on 1999-08-06, the direct station of period 313.
        CalendarCase{"a period ending on the window's first day", {2000, 2, 6}, kMercury, false,
                     {313, 314, 315, 316}, {}, 314, 315},
        CalendarCase{"between periods, two in the window", {2000, 6, 1}, kSaturn, false, {96, 97}, {}, 96, 97},
        CalendarCase{"January 1900, the period of 1899", {1900, 1, 1}, kPluto, true, {0}, 0, {}, {}},
        CalendarCase{"January 1900, before the first period", {1900, 1, 1}, kNeptune, false, {}, {}, {}, 0},
        CalendarCase{"January 1900, first period in the window", {1900, 1, 1}, kMercury, false, {0}, {}, {}, 0},
        CalendarCase{"December 2050, the period into 2051", {2050, 12, 25}, kJupiter, true, {138}, 138, {}, {}},
        CalendarCase{"December 2050, after the last period", {2050, 12, 25}, kMercury, false, {474, 475}, {}, 475,
                     {}}));

TEST(BirthCalendar, KeepsTheStationMomentsInUniversalTime) {
  const RetrogradeCalendar calendar = BirthCalendar({1900, 1, 1});
  ASSERT_TRUE(calendar.planets[kPluto].during);
  // The moments stay in UT and whole, even though Pluto's period 0 began in 1899, before the
  // tables' first day.
  EXPECT_EQ(calendar.planets[kPluto].during->retrograde, (LocalDateTime{1899, 9, 16, 5, 48}));
  EXPECT_EQ(calendar.planets[kPluto].during->direct, (LocalDateTime{1900, 2, 27, 7, 36}));
  // For this birth the window runs from six months before it to six months after, 1899-07-01 to
  // 1900-07-01.
  EXPECT_EQ(calendar.from, (CivilDate{1899, 7, 1}));
  EXPECT_EQ(calendar.to, (CivilDate{1900, 7, 1}));
}

// Across the whole tables, the calendar agrees with the plain retrograde
// test and with the plainly parsed station dates: the flag, the periods
// that share a day with the window, and the nearest periods either side.
TEST(BirthCalendar, AgreesWithThePlainTestOverTheTables) {
  // Parses each planet's station dates once, outside the day loop.
  std::array<std::vector<testing::LiteralPeriod>, kPlanetCount> literal;
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) literal[slot] = testing::LiteralStationDates(kPlanetNames[slot]);
  // Compares by calendar day only; station hours and minutes play no part in the expectations.
  const auto day = [](const LocalDateTime& t) { return DaysFromCivil(t.year, t.month, t.day); };
  // Stepping by 41 days over the 55152 table days samples 1346 birth dates.
  for (std::int64_t d = DaysFromCivil(1900, 1, 1); d <= DaysFromCivil(2050, 12, 31); d += 41) {
    const CivilDate birth = CivilFromDays(d);
    const RetrogradeCalendar calendar = BirthCalendar(birth);
    const std::int64_t first = DaysFromCivil(calendar.from.year, calendar.from.month, calendar.from.day);
    const std::int64_t last = DaysFromCivil(calendar.to.year, calendar.to.month, calendar.to.day);
    for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
      const PlanetCalendar& row = calendar.planets[slot];
      const std::vector<testing::LiteralPeriod>& periods = literal[slot];
      std::vector<std::size_t> inWindow;
      std::optional<std::size_t> holding, before, after;
      for (std::size_t i = 0; i < periods.size(); ++i) {
        // A period is in the window when it starts no later than the last day and ends no earlier
        // than the first, so touching either end counts.
        if (day(periods[i].retrograde) <= last && day(periods[i].direct) >= first) inWindow.push_back(i);
        // Strict on both sides: a birth on either station day is not held by the period.
        if (day(periods[i].retrograde) < d && d < day(periods[i].direct)) holding = i;
        // Overwritten on each match, leaving the latest period that ended on or before the birth.
        if (day(periods[i].direct) <= d) before = i;
        // Set only once, keeping the first period that starts on or after the birth.
        if (!after && day(periods[i].retrograde) >= d) after = i;
      }
      // The plain test is asked at noon of the birth date.
      const bool retrograde = testing::LiteralScan(periods, {birth.year, birth.month, birth.day, 12, 0});
      const std::string where = std::string(kPlanetNames[slot]) + " " + FormatCalendarDate(birth);
      ASSERT_EQ(row.retrograde, retrograde) << where;
      ASSERT_EQ(Indices(row.periods), inWindow) << where;
      // Beyond the indices, each listed period must carry the parsed station moments unchanged.
      for (const RetrogradePeriod& p : row.periods) {
        ASSERT_EQ(p.retrograde, periods[p.index].retrograde) << where;
        ASSERT_EQ(p.direct, periods[p.index].direct) << where;
      }
      // A retrograde planet must have neither neighbour; one that is not retrograde must have no
      // holding period.
      if (retrograde) {
        ASSERT_EQ(IndexOf(row.during), holding) << where;
        ASSERT_FALSE(row.before) << where;
        ASSERT_FALSE(row.after) << where;
      } else {
        ASSERT_FALSE(row.during) << where;
        ASSERT_EQ(IndexOf(row.before), before) << where;
        ASSERT_EQ(IndexOf(row.after), after) << where;
      }
    }
  }
}

TEST(RangeCalendar, ListsPeriodsWithoutABirth) {
  const RetrogradeCalendar calendar = RangeCalendar({2000, 3, 14}, {2000, 6, 23});
  EXPECT_FALSE(calendar.birth);
  // Both ends share a day with a period: 315 ends on the first day, 316 starts on the last.
  EXPECT_EQ(Indices(calendar.planets[kMercury].periods), (std::vector<std::size_t>{315, 316}));
  EXPECT_FALSE(calendar.planets[kMercury].retrograde);
  // A reversed range is refused.
  EXPECT_THROW(RangeCalendar({2000, 3, 15}, {2000, 3, 14}), std::invalid_argument);
  // 1900 is not a leap year, so 29 February does not exist and both builders refuse it.
  EXPECT_THROW(RangeCalendar({1900, 2, 29}, {1900, 3, 14}), std::invalid_argument);
  EXPECT_THROW(BirthCalendar({1900, 2, 29}), std::invalid_argument);
}

// The station tables cover 1900-01-01 to 2050-12-31, both days included (the
// README, docs/architecture.md and `calendar`'s refusal name these ends):
// the two end days are inside, the days beside them outside.
TEST(WithinStationTables, HoldsBothEndDays) {
  EXPECT_TRUE(WithinStationTables({1900, 1, 1}));
  EXPECT_TRUE(WithinStationTables({2050, 12, 31}));
  EXPECT_TRUE(WithinStationTables({1900, 1, 2}));
  EXPECT_TRUE(WithinStationTables({2050, 12, 30}));
  EXPECT_FALSE(WithinStationTables({1899, 12, 31}));
  EXPECT_FALSE(WithinStationTables({2051, 1, 1}));
}

// A window that starts on the first table day or ends on the last stays
// within the tables: its picture shades nothing and its legend has no
// "outside the station tables" line. One day further out, it has.
TEST(CalendarSvg, NoOutsideLineForAWindowThatEndsOnATableEnd) {
  // Each window touches a table end but stays within 1900-01-01 to 2050-12-31, the whole-table
  // window included.
  const std::vector<std::pair<CivilDate, CivilDate>> inside{
      {{1900, 1, 1}, {1900, 1, 1}},   {{1900, 1, 1}, {1900, 6, 30}}, {{2050, 7, 1}, {2050, 12, 31}},
      {{2050, 12, 31}, {2050, 12, 31}}, {{1900, 1, 1}, {2050, 12, 31}}};
  for (const auto& [from, to] : inside) {
    const std::string svg = CalendarSvg(RangeCalendar(from, to));
    EXPECT_EQ(svg.find("Outside the station tables"), std::string::npos)
        << FormatCalendarDate(from) << " to " << FormatCalendarDate(to);
  }
  // One day past either end is enough to bring in the legend line.
  const std::vector<std::pair<CivilDate, CivilDate>> leaving{{{1899, 12, 31}, {1900, 6, 30}},
                                                             {{2050, 7, 1}, {2051, 1, 1}}};
  for (const auto& [from, to] : leaving) {
    const std::string svg = CalendarSvg(RangeCalendar(from, to));
    EXPECT_NE(svg.find("Outside the station tables (1900 to 2050): periods there are not listed"), std::string::npos)
        << FormatCalendarDate(from) << " to " << FormatCalendarDate(to);
  }
}

TEST(AddMonths, ClampsToTheMonthsLastDay) {
  const struct {
    CivilDate from;
    int months;
    CivilDate expected;
  } cases[] = {
      {{2000, 8, 31}, 6, {2001, 2, 28}},  {{2000, 8, 31}, -6, {2000, 2, 29}}, {{2000, 1, 15}, -13, {1998, 12, 15}},
      {{1900, 1, 31}, 1, {1900, 2, 28}},  {{2050, 12, 25}, 6, {2051, 6, 25}}, {{2000, 12, 1}, 1, {2001, 1, 1}},
  };
  // 31 August plus six months lands in February 2001 and clamps to its 28th; minus six lands in
  // leap February 2000 and clamps to the 29th; minus 13 from January 2000 crosses into December
  // 1998; a result may lie past the tables, as June 2051 shows.
  for (const auto& c : cases) {
    const CivilDate got = AddMonths(c.from, c.months);
    EXPECT_EQ(got, c.expected) << FormatCalendarDate(c.from) << " + " << c.months << " months gave "
                               << FormatCalendarDate(got);
  }
}

TEST(CalendarText, WritesOnePeriodALinePlanetByPlanet) {
  const RetrogradeCalendar calendar = RangeCalendar({2000, 3, 1}, {2000, 3, 2});
  // A two-day range inside Mercury's period 315 gives only that one line, and with no birth the
  // line has no marker.
  EXPECT_EQ(CalendarText(calendar),
            "Mercury  retrograde 2000-02-21 00:39 UT  direct 2000-03-14 20:28 UT  23 days\n");
}

// Around a birth, the text marks the periods that make a planet retrograde
// for it, and only those.
TEST(CalendarText, MarksThePeriodsThatHoldTheBirth) {
  const std::string text = CalendarText(BirthCalendar({2000, 3, 1}));
  EXPECT_NE(text.find("Mercury  retrograde 2000-02-21 00:39 UT  direct 2000-03-14 20:28 UT  23 days  holds the birth\n"),
            std::string::npos)
      << text;
  // The November 1999 Mercury period lies in the window around the birth but does not hold it, so
  // its line has no marker.
  EXPECT_NE(text.find("Mercury  retrograde 1999-11-05 02:50 UT  direct 1999-11-25 03:45 UT  20 days\n"),
            std::string::npos)
      << text;
  std::size_t marks = 0;
  // Advancing one past each hit counts every occurrence without finding the same one twice.
  for (std::size_t at = 0; (at = text.find("holds the birth", at)) != std::string::npos; ++at) ++marks;
  EXPECT_EQ(marks, 1u) << text;  // on 2000-03-01 Mercury alone was retrograde
}

TEST(CalendarDescription, SaysWhichPlanetsWereRetrogradeAndBetweenWhichDates) {
  const std::string words = CalendarDescription(BirthCalendar({2000, 3, 1}));
  // For a retrograde planet the description gives the moments of the period holding the date.
  EXPECT_NE(words.find("Retrograde on that date: Mercury, retrograde from 2000-02-21 00:39 UT to 2000-03-14 20:28 UT"),
            std::string::npos)
      << words;
  // For a planet that is not retrograde it gives the last period and the next one instead.
  EXPECT_NE(words.find("Saturn, last retrograde from 1999-08-30 00:06 UT to 2000-01-12 03:58 UT, next retrograde "
                       "from 2000-09-12 10:33 UT to 2001-01-24 23:10 UT"),
            std::string::npos)
      << words;
}

}  // namespace
}  // namespace rizu
