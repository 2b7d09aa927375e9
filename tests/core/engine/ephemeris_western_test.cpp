#include "core/engine/moon_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <regex>
#include <string>
#include <utility>

#include "core/engine/numeric_routines.h"
#include "core/engine/period_lords.h"
#include "core/engine/sign_tables.h"
#include "birth_record_fixture.h"

namespace rizu {
namespace {

using rizu::testing::Birth;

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

const CivilDate kToday{2026, 12, 12};

TEST(DeriveMoonChartTest, MoonAtNoonOfJ2000) {
  EphemerisWestern s;
  DeriveMoonChart(Birth(2000, 1, 1, 12, 0), kToday, s);
  // The Moon stood at about 223.3 degrees (13 Scorpio) at that instant, a
  // tropical position: a sidereal offset left in would move it by 23.9.
  EXPECT_NEAR(s.MoonLongitude, 223.32, 0.03);
  // 223.316103 degrees: 13 degrees into Scorpio, 18.966 minutes, 57.97
  // seconds (truncated), worked out by hand from the series value below.
  EXPECT_EQ(s.MoonPositionText, "13\u00B0 18' 57\" Sco");
  EXPECT_EQ(s.MoonSignName, "Scorpio");
  EXPECT_EQ(s.MoonMansion, "Anuradha");
  EXPECT_EQ(s.BirthPeriods.substr(0, 2), "Sa") << "Anuradha, the 17th mansion, belongs to Sa";
}

TEST(DeriveMoonChartTest, NoonOfJ2000IsTheSeriesAtTZero) {
  EphemerisWestern s;
  DeriveMoonChart(Birth(2000, 1, 1, 12, 0), kToday, s);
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
  // The position texts read back to the longitudes they name, within the
  // truncated second, each from its own Moon.
  const std::string signs = "AriTauGemCanLeoVirLibScoSagCapAquPis";
  const std::regex position("(\\d+)\u00B0 (\\d+)' (\\d+)\" (\\w{3})");
  for (const auto& [text, longitude] : {std::pair{s.MoonPositionText, s.MoonLongitude},
                                        std::pair{s.TopoMoonPositionText, s.TopoMoonLongitude}}) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, position)) << text;
    const double named = 30.0 * static_cast<double>(signs.find(m[4].str()) / 3) + std::stod(m[1].str()) +
                         std::stod(m[2].str()) / 60.0 + std::stod(m[3].str()) / 3600.0;
    EXPECT_GE(longitude - named, 0.0) << text;
    EXPECT_LT(longitude - named, 1.0 / 3600.0) << text;
  }
  const std::regex periods("(Ke|Ve|Su|Mo|Ma|Ra|Ju|Sa|Me)/(Ke|Ve|Su|Mo|Ma|Ra|Ju|Sa|Me)/(Ke|Ve|Su|Mo|Ma|Ra|Ju|Sa|Me)");
  for (const std::string* t : {&s.BirthPeriods, &s.TopoBirthPeriods, &s.CurrentPeriods, &s.TopoCurrentPeriods}) {
    EXPECT_TRUE(std::regex_match(*t, periods)) << *t;
  }
  const std::regex next("(..)/\\1  \\(M/D/Y\\) \\d{1,2}/\\d{1,2}/\\d{4}");
  EXPECT_TRUE(std::regex_match(s.NextPeriodStart, next)) << s.NextPeriodStart;
  EXPECT_TRUE(std::regex_match(s.TopoNextPeriodStart, next)) << s.TopoNextPeriodStart;
  // The next major lord follows the birth lord.
  const std::string lords(kPeriodLords);
  const auto birthLord = static_cast<int>(lords.find(s.BirthPeriods.substr(0, 2)) / 2);
  EXPECT_EQ(s.NextPeriodStart.substr(0, 2), LordCode(NextLord(birthLord)));
  EXPECT_TRUE(std::regex_match(s.PeriodOffsetText, std::regex("(\\d+ year )?(\\d+ month\\(s\\) )?\\d+ days")))
      << s.PeriodOffsetText;
}

TEST(DeriveMoonChartTest, TopocentricMoonLiesWithinAParallaxOfTheGeocentric) {
  for (const BirthRecord& r : {NewYork1975(), Birth(2000, 1, 1, 12, 0), Birth(1900, 1, 1, 0, 0), Birth(2050, 12, 31, 23, 59)}) {
    EphemerisWestern s;
    DeriveMoonChart(r, kToday, s);
    EXPECT_LT(std::fabs(std::remainder(s.TopoMoonLongitude - s.MoonLongitude, 360.0)), 1.1) << r.Year;
  }
}

// Noon of J2000, Moon at 223.3161: 16.7487 mansions of 13 1/3 degrees, so
// Anuradha (Saturn's, 19 years) with 0.25129 of it still ahead: 1743.9 days
// of Saturn's period remain after 2000-01-01 12:00, and Mercury's starts on
// 2004-10-10 (worked out by hand).
TEST(DeriveMoonChartTest, NextPeriodStartsWhenTheBirthLordsShareRunsOut) {
  EphemerisWestern s;
  DeriveMoonChart(Birth(2000, 1, 1, 12, 0), kToday, s);
  EXPECT_EQ(s.NextPeriodStart, "Me/Me  (M/D/Y) 10/10/2004");
}

// The topocentric results come from the topocentric Moon, the geocentric
// ones from the geocentric Moon. Worked out by hand from the Swiss
// Ephemeris places of tests/data/chart/swiss_ephemeris.tsv:
// - New York 1975-03-05 09:30 EST: Moon 263.1901, topocentric 262.7403,
//   both in Purva Ashadha (Venus, 20 years). Ahead: 0.2607 of the mansion
//   (Sun's period from about 1980-05-22) and 0.2945 (from about 1981-01-23);
//   the chart's 0.04 degree margin moves these dates by up to 22 days. Into
//   Venus's period 14.79 and 14.11 years: sub-period Saturn for both,
//   sub-sub-periods Moon and Venus. On 1980-08-01 the Sun's period has begun
//   for the geocentric Moon only; the topocentric one is in Venus's last
//   sub-period, Ketu's.
// - Honolulu 1900-02-10 01:15 HST: Moon 96.1322, topocentric 95.3763, both
//   in Pushya (Saturn); 0.364 of the way through Mercury's sub-period and
//   0.968 through Saturn's.
struct TopoBirth {
  const char* label;
  BirthRecord record;
  CivilDate today;
  const char* birthPeriods;
  const char* topoBirthPeriods;
  const char* currentPrefix;
  const char* topoCurrentPrefix;
};

void PrintTo(const TopoBirth& c, std::ostream* os) { *os << c.label; }

BirthRecord Honolulu1900() {
  BirthRecord r = Birth(1900, 2, 10, 1, 15);
  r.ZoneHours = 10;
  r.ZoneMinutes = 30;
  r.ZoneHourText = "10";
  r.ZoneMinuteText = "30";
  r.LonDegrees = 157;
  r.LonMinutes = 52;
  r.LatDegrees = 21;
  r.LatMinutes = 18;
  r.NorthSelected = true;
  return r;
}

class TopocentricResultsTest : public ::testing::TestWithParam<TopoBirth> {};

TEST_P(TopocentricResultsTest, EachFromItsOwnMoon) {
  const TopoBirth& c = GetParam();
  EphemerisWestern s;
  DeriveMoonChart(c.record, c.today, s);
  EXPECT_EQ(s.BirthPeriods, c.birthPeriods);
  EXPECT_EQ(s.TopoBirthPeriods, c.topoBirthPeriods);
  if (*c.currentPrefix == '\0') return;
  EXPECT_EQ(s.CurrentPeriods.substr(0, 5), c.currentPrefix) << s.CurrentPeriods;
  EXPECT_EQ(s.TopoCurrentPeriods.substr(0, 5), c.topoCurrentPrefix) << s.TopoCurrentPeriods;
}

INSTANTIATE_TEST_SUITE_P(Births, TopocentricResultsTest,
                         ::testing::Values(TopoBirth{"New York 1975", NewYork1975(), {1980, 8, 1}, "Ve/Sa/Mo",
                                                     "Ve/Sa/Ve", "Su/Su", "Ve/Ke"},
                                           TopoBirth{"Honolulu 1900", Honolulu1900(), kToday, "Sa/Me/Ve",
                                                     "Sa/Sa/Ju", "", ""}));

// A birth typed with a zone row (its west-positive hour and minute texts) at
// a place in degrees and minutes.
BirthRecord TypedAt(BirthRecord r, int zoneWestHours, int zoneWestMinutes, int latDegrees, int latMinutes, bool north,
                    int lonDegrees, int lonMinutes, bool east) {
  r.ZoneHours = static_cast<std::int16_t>(std::abs(zoneWestHours));
  r.ZoneMinutes = static_cast<std::int16_t>(std::abs(zoneWestMinutes));
  r.ZoneHourText = std::to_string(zoneWestHours);
  r.ZoneMinuteText = std::to_string(zoneWestMinutes);
  r.LatDegrees = static_cast<std::int16_t>(latDegrees);
  r.LatMinutes = static_cast<std::int16_t>(latMinutes);
  r.NorthSelected = north;
  r.LonDegrees = static_cast<std::int16_t>(lonDegrees);
  r.LonMinutes = static_cast<std::int16_t>(lonMinutes);
  r.EastSelected = east;
  return r;
}

// Births whose geocentric and topocentric Moon lie in two different mansions
// of 13 deg 20' (mansion k covers k * 13.3333 to (k + 1) * 13.3333 degrees,
// Aswini first): the last four rows of tests/data/chart/swiss_ephemeris.tsv,
// the Swiss Ephemeris places named below, each 0.2 degrees or more from the
// border, where the chart lies within 0.05 of them.
struct MansionBirth {
  const char* label;
  BirthRecord record;
  const char* mansion;
  const char* topoMansion;
};

void PrintTo(const MansionBirth& c, std::ostream* os) { *os << c.label; }

class MansionsTest : public ::testing::TestWithParam<MansionBirth> {};

TEST_P(MansionsTest, EachFromItsOwnMoon) {
  const MansionBirth& c = GetParam();
  EphemerisWestern s;
  DeriveMoonChart(c.record, kToday, s);
  EXPECT_EQ(s.MoonMansion, c.mansion) << c.label << ": Moon " << s.MoonLongitude;
  EXPECT_EQ(s.TopoMoonMansion, c.topoMansion) << c.label << ": topocentric Moon " << s.TopoMoonLongitude;
}

INSTANTIATE_TEST_SUITE_P(
    Births, MansionsTest,
    ::testing::Values(
        // Moon 0.4805 (mansion 0), topocentric 359.5345 (mansion 26), across 0 Aries.
        MansionBirth{"Chicago 2024-05-04 15:28 CST, 41 51 N 87 39 W",
                     TypedAt(Birth(2024, 5, 4, 15, 28), 6, 0, 41, 51, true, 87, 39, false), "Aswini", "Revati"},
        // Moon 226.0018 (16), topocentric 226.9303 (17).
        MansionBirth{"Mumbai 1978-10-05 07:58 IST, 18 58 N 72 50 E",
                     TypedAt(Birth(1978, 10, 5, 7, 58), -5, -30, 18, 58, true, 72, 50, true), "Anuradha",
                     "Jyeshtha"},
        // Moon 39.6270 (2), topocentric 40.4989 (3).
        MansionBirth{"Santiago 1922-09-10 22:43 AST, 33 27 S 70 40 W",
                     TypedAt(Birth(1922, 9, 10, 22, 43), 4, 0, 33, 27, false, 70, 40, false), "Krittika", "Rohini"},
        // Moon 240.4306 (18), topocentric 239.5849 (17).
        MansionBirth{"Perth 2043-01-07 14:38 AWST, 31 57 S 115 51 E",
                     TypedAt(Birth(2043, 1, 7, 14, 38), -8, 0, 31, 57, false, 115, 51, true), "Mula", "Jyeshtha"}));

TEST(DeriveMoonChartTest, NextPeriodsStartWhereEachMoonsShareRunsOut) {
  EphemerisWestern s;
  DeriveMoonChart(NewYork1975(), kToday, s);
  const auto julianDayOf = [](const std::string& text) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, std::regex("Su/Su  \\(M/D/Y\\) (\\d+)/(\\d+)/(\\d+)"))) << text;
    if (m.empty()) return 0.0;
    return JulianDayNumber(std::stoi(m[3].str()), std::stoi(m[1].str()), std::stoi(m[2].str()));
  };
  EXPECT_NEAR(julianDayOf(s.NextPeriodStart), JulianDayNumber(1980, 5, 22), 22) << s.NextPeriodStart;
  EXPECT_NEAR(julianDayOf(s.TopoNextPeriodStart), JulianDayNumber(1981, 1, 23), 22) << s.TopoNextPeriodStart;
}

// The day difference of the two first-period ends, worked out by hand:
// 365.25 days a year, Ketu 7 years, Venus 20, Moon 10, Mercury 17.
struct OffsetCase {
  const char* label;
  LordShare geo, topo;
  double days;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.label; }

class PeriodOffsetDaysTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PeriodOffsetDaysTest, AsWorkedOutByHand) {
  EXPECT_DOUBLE_EQ(PeriodOffsetDays(2451545, GetParam().geo, GetParam().topo), GetParam().days) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Lords, PeriodOffsetDaysTest,
    ::testing::Values(
        OffsetCase{"one lord: 1278.375 - 1022.7 = 255.675, rounded 256", {0, 0.5}, {0, 0.4}, 256},
        OffsetCase{"Ke then Ve: 7297.695 - 25.5675 rounds to 7272; Venus's 7305 - 7272 = 33", {0, 0.01}, {1, 0.999},
                   33},
        OffsetCase{"Ve then Ke: 7272 again, taken from Venus's 7305 = 33", {1, 0.999}, {0, 0.01}, 33},
        OffsetCase{"Me then Ke across 0 Aries: 2505.615 - 124.185 rounds to 2381; Mercury's 6209.25 - 2381 = "
                   "3828.25, rounded 3828",
                   {8, 0.02},
                   {0, 0.98},
                   3828},
        OffsetCase{"Mo then Ve: 7231.95 - 73.05 rounds to 7159; the Moon's 3652.5 leaves 3506.5, a half, to the even "
                   "3506",
                   {3, 0.02},
                   {1, 0.99},
                   3506}));

TEST(DeriveMoonChartTest, StillInTheFirstPeriodTodayNamesTheBirthLord) {
  const BirthRecord r = NewYork1975();
  EphemerisWestern s;
  DeriveMoonChart(r, CivilDate{1975, 3, 5}, s);
  EXPECT_EQ(s.CurrentPeriods.substr(0, 2), s.BirthPeriods.substr(0, 2));
  EXPECT_EQ(s.TopoCurrentPeriods.substr(0, 2), s.TopoBirthPeriods.substr(0, 2));
}

TEST(DeriveMoonChartTest, ADifferentDayChangesOnlyTheCurrentPeriods) {
  EphemerisWestern first, second;
  DeriveMoonChart(NewYork1975(), CivilDate{2026, 12, 12}, first);
  DeriveMoonChart(NewYork1975(), CivilDate{1990, 6, 1}, second);
  EXPECT_NE(first.CurrentPeriods, second.CurrentPeriods);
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
  EphemerisWestern far, near;
  DeriveMoonChart(Birth(1900, 3, 1, 0, 0), CivilDate{2150, 3, 1}, far);
  DeriveMoonChart(Birth(1900, 3, 1, 0, 0), CivilDate{2030, 2, 28}, near);
  EXPECT_EQ(far.CurrentPeriods, near.CurrentPeriods);
  EXPECT_EQ(far.TopoCurrentPeriods, near.TopoCurrentPeriods);
}

// The sign name follows the Moon's position text; a text without an
// abbreviation (only a position of exactly 360 makes one) leaves the name of
// the previous run in place. No birth puts the series at exactly 360, so the
// keeping half is shown on the rule the derivation applies, the renaming
// half on a run over a state that still holds another name.
TEST(DeriveMoonChartTest, MoonSignNameKeptWhenNoAbbreviationMatches) {
  EphemerisWestern s;
  s.MoonSignName = "Leo";
  DeriveMoonChart(Birth(2000, 1, 1, 12, 0), kToday, s);
  EXPECT_EQ(s.MoonSignName, "Scorpio") << "a matching abbreviation replaces the previous name";

  std::string name = "Scorpio";
  UpdateSignName(FormatLongPosition(360), name);
  EXPECT_EQ(name, "Scorpio") << "360 has no abbreviation";
  UpdateSignName("", name);
  EXPECT_EQ(name, "Scorpio");
  UpdateSignName("0\u00B0 0' 1\" Ari", name);
  EXPECT_EQ(name, "Aries");
  EXPECT_EQ(MansionNameOf(360), "");
  EXPECT_EQ(LordOf(360).lord, 0);
  EXPECT_EQ(LordOf(360).remaining, 1.0);
}

}  // namespace
}  // namespace rizu
