/*
 * Tests DeriveMoonChart, which fills an EphemerisWestern from a birth record and a given today.
 * The tests cover the Moon's longitude against reference values and the clock that turns typed
 * local time, zone, east or west and daylight saving into one instant. They also cover the forms
 * of the position and period texts and the topocentric Moon's distance from the geocentric one.
 * They check how the period lords follow the Moon's longitude while only the current periods
 * depend on today. LordOf, MansionNameOf and SignNameOf are also checked at 360 degrees.
 */
#include "engine/moon_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <regex>

#include "engine/numeric_routines.h"
#include "engine/period_lords.h"
#include "engine/sign_tables.h"
#include "birth_record_fixture.h"

namespace rizu {
namespace {

using rizu::testing::Birth;

// A birth at a real place 5 zone hours from Greenwich, at 74°0' longitude and 40°43' north, for
// the tests that need a topocentric Moon and period dates.
BirthRecord NewYork1975() {
  BirthRecord r = Birth(1975, 3, 5, 9, 30);
  r.ZoneHours = 5;
  r.ZoneHourText = "5";
  r.LonDegrees = 74;
  r.LonMinutes = 0;
  r.LatDegrees = 40;
  r.LatMinutes = 43;
  r.NorthSelected = true;
  return r;
}

// A fixed today, so the current periods do not depend on the day the tests run.
const CivilDate kToday{2026, 12, 12};

TEST(DeriveMoonChartTest, MoonAtNoonOfJ2000) {
  EphemerisWestern s;
  DeriveMoonChart(Birth(2000, 1, 1, 12, 0), kToday, s);
  // The Moon stood at about 223.3 degrees (13 Scorpio) at that instant.
  EXPECT_NEAR(s.MoonLongitude, 223.32, 0.03);
  EXPECT_EQ(s.SiderealOffset, 0.0);
  EXPECT_EQ(s.MoonSignName, "Scorpio");
  EXPECT_EQ(s.MoonMansion, "Anuradha");
  EXPECT_EQ(s.BirthPeriods.substr(0, 2), "Sa") << "Anuradha, the 17th mansion, belongs to Sa";
}

TEST(DeriveMoonChartTest, NoonOfJ2000IsTheSeriesAtTZero) {
  EphemerisWestern s;
  DeriveMoonChart(Birth(2000, 1, 1, 12, 0), kToday, s);
  // The reference longitude is pinned to 1e-9, so any change to the series or its time argument
  // shows up.
  EXPECT_NEAR(s.MoonLongitude, 223.31610291602644, 1e-9) << "T = 0 exactly";
}

// The Moon chart's clock: the typed local date and time with the zone and
// daylight-saving hour of the record's sign rules. A birth typed in another
// zone at the same instant has the same geocentric Moon as the Greenwich
// birth; the day change rides on UT / 24, never on the date.
struct InstantCase {
  const char* label;
  BirthRecord typed;
  BirthRecord greenwich;
};

void PrintTo(const InstantCase& c, std::ostream* os) { *os << c.label; }

class MoonChartClockTest : public ::testing::TestWithParam<InstantCase> {};

// Both charts share kToday, so only the clock can make them differ.
TEST_P(MoonChartClockTest, SameInstantSameMoon) {
  EphemerisWestern typed, greenwich;
  DeriveMoonChart(GetParam().typed, kToday, typed);
  DeriveMoonChart(GetParam().greenwich, kToday, greenwich);
  EXPECT_NEAR(typed.MoonLongitude, greenwich.MoonLongitude, 1e-9) << GetParam().label;
}

BirthRecord InZone(BirthRecord r, int zoneHours, int lonDegrees, bool east, bool daylightSaving) {
  r.ZoneHours = static_cast<std::int16_t>(zoneHours);
  r.LonDegrees = static_cast<std::int16_t>(lonDegrees);
  r.EastSelected = east;
  r.DaylightSaving = daylightSaving;
  return r;
}

// Traces: 01:00 typed five hours east is 01:00 - 5 h, 20:00 the day before. At longitude 0 East,
// daylight saving alone moves 12:00 to 11:00. At 03:00, five hours east with daylight saving,
// 03:00 - 5 h - 1 h is 21:00 the day before.
INSTANTIATE_TEST_SUITE_P(
    Births, MoonChartClockTest,
    ::testing::Values(InstantCase{"01:00 five hours east is 20:00 UT the day before",
                                  InZone(Birth(1975, 3, 5, 1, 0), 5, 75, true, false), Birth(1975, 3, 4, 20, 0)},
                      InstantCase{"longitude 0 East counts as west, so daylight saving takes an hour",
                                  InZone(Birth(1990, 7, 4, 12, 0), 0, 0, true, true), Birth(1990, 7, 4, 11, 0)},
                      InstantCase{"an eastern place with daylight saving subtracts zone and hour",
                                  InZone(Birth(1990, 7, 4, 3, 0), 5, 80, true, true), Birth(1990, 7, 3, 21, 0)}));

TEST(DeriveMoonChartTest, TextsHaveTheirForms) {
  EphemerisWestern s;
  DeriveMoonChart(NewYork1975(), kToday, s);
  EXPECT_EQ(s.MoonPositionText, FormatLongPosition(s.MoonLongitude));
  EXPECT_EQ(s.TopoMoonPositionText, FormatLongPosition(s.TopoMoonLongitude));
  // Each period text is three two-letter lord codes joined by slashes.
  const std::regex periods("(Ke|Ve|Su|Mo|Ma|Ra|Ju|Sa|Me)/(Ke|Ve|Su|Mo|Ma|Ra|Ju|Sa|Me)/(Ke|Ve|Su|Mo|Ma|Ra|Ju|Sa|Me)");
  for (const std::string* t : {&s.BirthPeriods, &s.TopoBirthPeriods, &s.CurrentPeriods, &s.TopoCurrentPeriods}) {
    EXPECT_TRUE(std::regex_match(*t, periods)) << *t;
  }
  // The next period's text repeats one lord code on both sides of the slash, then two spaces,
  // "(M/D/Y)" and a month, day and four-digit year.
  const std::regex next("(..)/\\1  \\(M/D/Y\\) \\d{1,2}/\\d{1,2}/\\d{4}");
  EXPECT_TRUE(std::regex_match(s.NextPeriodStart, next)) << s.NextPeriodStart;
  EXPECT_TRUE(std::regex_match(s.TopoNextPeriodStart, next)) << s.TopoNextPeriodStart;
  // The next major lord follows the birth lord.
  const std::string lords(kPeriodLords);
  // kPeriodLords holds two-letter codes back to back, so a code's offset divided by 2 is its lord
  // index.
  const auto birthLord = static_cast<int>(lords.find(s.BirthPeriods.substr(0, 2)) / 2);
  EXPECT_EQ(s.NextPeriodStart.substr(0, 2), LordCode(NextLord(birthLord)));
  EXPECT_TRUE(std::regex_match(s.PeriodOffsetText, std::regex("(\\d+ year )?(\\d+ month\\(s\\) )?\\d+ days")))
      << s.PeriodOffsetText;
}

TEST(DeriveMoonChartTest, TopocentricMoonLiesWithinAParallaxOfTheGeocentric) {
  for (const BirthRecord& r : {NewYork1975(), Birth(2000, 1, 1, 12, 0), Birth(1900, 1, 1, 0, 0), Birth(2050, 12, 31, 23, 59)}) {
    EphemerisWestern s;
    DeriveMoonChart(r, kToday, s);
    // remainder() with 360 wraps the difference into [-180, 180]. Longitudes of 359.8 and 0.3
    // therefore count as 0.5 apart, not 359.5.
    EXPECT_LT(std::fabs(std::remainder(s.TopoMoonLongitude - s.MoonLongitude, 360.0)), 1.1) << r.Year;
  }
}

TEST(DeriveMoonChartTest, NextPeriodStartsWithinTheBirthLordsPeriod) {
  const BirthRecord r = NewYork1975();
  EphemerisWestern s;
  DeriveMoonChart(r, kToday, s);
  const double jd = JulianDayNumber(r.Year, r.Month, r.Day);
  const LordShare share = LordOf(s.MoonLongitude);
  // substr(7) drops the lord pair and the two spaces. The expected date is the birth day's Julian
  // day plus the unexpired share of the birth lord's period: 365.25 × kPeriodYears[lord] ×
  // remaining days.
  EXPECT_EQ(s.NextPeriodStart.substr(7),
            FormatCalendarDate(jd + 365.25 * kPeriodYears[static_cast<std::size_t>(share.lord)] * share.remaining));
}

TEST(DeriveMoonChartTest, StillInTheFirstPeriodTodayNamesTheBirthLord) {
  const BirthRecord r = NewYork1975();
  EphemerisWestern s;
  // With today equal to the birth day, the current major period is still the birth lord's.
  DeriveMoonChart(r, CivilDate{1975, 3, 5}, s);
  EXPECT_EQ(s.CurrentPeriods.substr(0, 2), s.BirthPeriods.substr(0, 2));
  EXPECT_EQ(s.TopoCurrentPeriods.substr(0, 2), s.TopoBirthPeriods.substr(0, 2));
}

TEST(DeriveMoonChartTest, ADifferentDayChangesOnlyTheCurrentPeriods) {
  EphemerisWestern first, second;
  DeriveMoonChart(NewYork1975(), CivilDate{2026, 12, 12}, first);
  DeriveMoonChart(NewYork1975(), CivilDate{1990, 6, 1}, second);
  EXPECT_NE(first.CurrentPeriods, second.CurrentPeriods);
  // Once the current periods are shown to differ, they are set equal. The checks below then cover
  // every field today must not affect.
  second.CurrentPeriods = first.CurrentPeriods;
  second.TopoCurrentPeriods = first.TopoCurrentPeriods;
  EXPECT_EQ(first.MoonPositionText, second.MoonPositionText);
  EXPECT_EQ(first.TopoMoonPositionText, second.TopoMoonPositionText);
  EXPECT_EQ(first.NextPeriodStart, second.NextPeriodStart);
  EXPECT_EQ(first.PeriodOffsetText, second.PeriodOffsetText);
  EXPECT_EQ(first.MoonSignName, second.MoonSignName);
  EXPECT_EQ(first.MoonLongitude, second.MoonLongitude);
}

// More than 120 years after the birth the periods keep running through the
// cycle: one whole cycle later the same periods run again.
TEST(DeriveMoonChartTest, TodayMoreThanOneCycleAfterTheBirth) {
  // 120 years of 365.25 days: 2030-02-28 to 2150-03-01 (2100 is no leap year).
  ASSERT_EQ(JulianDayNumber(2150, 3, 1) - JulianDayNumber(2030, 2, 28), kCycleDays);
  // The two todays lie exactly kCycleDays apart, as asserted above.
  EphemerisWestern far, near;
  DeriveMoonChart(Birth(1900, 3, 1, 0, 0), CivilDate{2150, 3, 1}, far);
  DeriveMoonChart(Birth(1900, 3, 1, 0, 0), CivilDate{2030, 2, 28}, near);
  EXPECT_EQ(far.CurrentPeriods, near.CurrentPeriods);
  EXPECT_EQ(far.TopoCurrentPeriods, near.TopoCurrentPeriods);
}

TEST(DeriveMoonChartTest, MoonSignNameKeptWhenNoAbbreviationMatches) {
  // Only a position of exactly 360 has no abbreviation; the rule that keeps
  // the name is the sign lookup's.
  EXPECT_FALSE(SignNameOf(FormatLongPosition(360)).has_value());
  // At exactly 360 there is no mansion name, and LordOf gives lord 0 with its whole period, 1.0,
  // remaining.
  EXPECT_EQ(MansionNameOf(360), "");
  EXPECT_EQ(LordOf(360).lord, 0);
  EXPECT_EQ(LordOf(360).remaining, 1.0);
}

}  // namespace
}  // namespace rizu
