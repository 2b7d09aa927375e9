/*
 * Tests the engine's time reduction: the day count from noon of 1 January 2000, the universal
 * moment of the chart table, the chart-angle clock that fills UniversalHours, CenturiesT,
 * SiderealAngle and Obliquity, and the reduction of the sidereal angle. The two clocks read
 * different parts of the birth record. The chart table uses the signed zone texts. The chart-angle
 * clock uses the numeric zone hours, the longitude, the East choice and daylight saving, and the
 * TwoClocks tests pin how far the two can disagree. Cases start from the fixture's Birth and set
 * only the zone fields they need.
 */
#include "core/engine/time_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/engine/angle_constants.h"
#include "core/engine/planet_position_western.h"
#include "birth_record_fixture.h"

namespace rizu {
namespace {

using rizu::testing::Birth;

// days is the expected fractional day count, negative before the J2000 noon.
struct DaysCase {
  int year, month, day, hour, minute;
  double days;
};

// gtest finds this overload when it prints a failing parameter; minutes below 10 get a leading
// zero, so 14:05 does not print as 14:5.
void PrintTo(const DaysCase& c, std::ostream* os) {
  *os << c.year << "-" << c.month << "-" << c.day << " " << c.hour << (c.minute < 10 ? ":0" : ":") << c.minute;
}

class DaysSinceJ2000Test : public ::testing::TestWithParam<DaysCase> {};

TEST_P(DaysSinceJ2000Test, CountsFromNoonOfJ2000) {
  const DaysCase c = GetParam();
  // 5e-8 of a day is about 4.3 ms, enough for the seven-decimal expectations such as
  // -9067.8958333.
  EXPECT_NEAR(DaysSinceJ2000(c.year, c.month, c.day, c.hour, c.minute), c.days, 5e-8)
      << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
}

// Worked case: 1975-03-05 12:00 lies 9068 days before the J2000 noon, and 14:30 is 2.5 hours
// later, so -9068 + 2.5/24 = -9067.8958333.
INSTANTIATE_TEST_SUITE_P(Moments, DaysSinceJ2000Test,
                         ::testing::Values(DaysCase{2000, 1, 1, 12, 0, 0}, DaysCase{2000, 1, 1, 0, 0, -0.5},
                                           DaysCase{1999, 12, 31, 12, 0, -1},
                                           DaysCase{1900, 3, 1, 0, 0, -36465.5},
                                           // Every fourth year is a leap year: one day off before March 1900.
                                           DaysCase{1900, 1, 1, 12, 0, -36525},
                                           DaysCase{1975, 3, 5, 14, 30, -9067.8958333},
                                           // February, where the month's term (m + 9) / 12 still counts the
                                           // year as its own, and its neighbours. Expected: Swiss Ephemeris
                                           // 2.10 swe_julday(y, m, d, hours, SE_GREG_CAL) - 2451545.0
                                           // (2446841.75, 2433314.0, 2460370.28125, 2469866.4993055556,
                                           // 2460340.5 and 2460370.5).
                                           DaysCase{1987, 2, 15, 6, 0, -4703.25},
                                           DaysCase{1950, 2, 1, 12, 0, -18231},
                                           DaysCase{2024, 2, 29, 18, 45, 8825.28125},
                                           DaysCase{2050, 2, 28, 23, 59, 18321.4993055556},
                                           DaysCase{2024, 1, 31, 0, 0, 8795.5},
                                           DaysCase{2024, 3, 1, 0, 0, 8825.5},
                                           // swe_julday gives 2415079.0 (-36466); the four-year rule counts
                                           // 1900 as a leap year, one day less before March 1900.
                                           DaysCase{1900, 2, 28, 12, 0, -36467}));

struct MomentCase {
  BirthRecord record;
  LocalDateTime universal;
};

void PrintTo(const MomentCase& c, std::ostream* os) {
  const BirthRecord& r = c.record;
  *os << r.Year << "-" << r.Month << "-" << r.Day << " " << r.Hour << (r.Minute < 10 ? ":0" : ":") << r.Minute
      << " zone " << r.ZoneHourText << "h " << r.ZoneMinuteText << "m";
}

class UniversalMomentTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(UniversalMomentTest, MovesByTheSignedZoneTexts) {
  const LocalDateTime got = UniversalMomentOf(GetParam().record);
  const LocalDateTime want = GetParam().universal;
  EXPECT_EQ(got, want) << "got " << got.year << "-" << got.month << "-" << got.day << " " << got.hour << ":"
                       << got.minute;
}

// Takes the record by value and returns the changed copy, so each case fits in one expression.
BirthRecord WithZone(BirthRecord r, const char* hours, const char* minutes) {
  r.ZoneHourText = hours;
  r.ZoneMinuteText = minutes;
  return r;
}

// The zone texts are added to local time: 22:30 with zone 5 becomes 03:30 the next day, -5 and -30
// move 01:00 on 1 March 2000 back across the leap day to 19:30, and blanks around " 3 " are
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Zones, UniversalMomentTest,
    ::testing::Values(MomentCase{Birth(2000, 1, 1, 12, 0), {2000, 1, 1, 12, 0}},
                      MomentCase{WithZone(Birth(1975, 3, 5, 22, 30), "5", "0"), {1975, 3, 6, 3, 30}},
                      MomentCase{WithZone(Birth(1999, 12, 31, 20, 0), "10", "30"), {2000, 1, 1, 6, 30}},
                      MomentCase{WithZone(Birth(2000, 3, 1, 1, 0), "-5", "-30"), {2000, 2, 29, 19, 30}},
                      MomentCase{WithZone(Birth(1900, 3, 1, 0, 15), "-1", "0"), {1900, 2, 28, 23, 15}},
                      MomentCase{WithZone(Birth(1980, 6, 1, 8, 0), " 3 ", "0"), {1980, 6, 1, 11, 0}}));

// Nonexistent dates, hour 24 and a default record must throw instead of rolling into a nearby
// date; 29 February 1900 fails here even though DaysSinceJ2000 counts 1900 as leap.
TEST(UniversalMomentTest, NoSuchMomentFails) {
  EXPECT_THROW(UniversalMomentOf(Birth(1900, 2, 29, 0, 0)), std::invalid_argument);
  EXPECT_THROW(UniversalMomentOf(Birth(1999, 4, 31, 0, 0)), std::invalid_argument);
  EXPECT_THROW(UniversalMomentOf(Birth(1999, 4, 1, 24, 0)), std::invalid_argument);
  EXPECT_THROW(UniversalMomentOf(BirthRecord{}), std::invalid_argument);
}

TEST(UniversalMomentTest, ZoneTextWithoutANumberFails) {
  EXPECT_ANY_THROW(UniversalMomentOf(WithZone(Birth(1999, 4, 1, 0, 0), "", "0")));
  EXPECT_ANY_THROW(UniversalMomentOf(WithZone(Birth(1999, 4, 1, 0, 0), "5", "x")));
}

// At the J2000 noon with no zone, the hours and T come out exact; the angles are compared in
// degrees by dividing out kDegToRad.
TEST(ChartAngleClockTest, NoonOfJ2000AtGreenwich) {
  BirthRecord r = Birth(2000, 1, 1, 12, 0);
  PlanetPositionWestern s;
  ComputeChartAngles(r, s);
  EXPECT_EQ(s.UniversalHours, 12.0);
  EXPECT_EQ(s.CenturiesT, 1.0);
  EXPECT_NEAR(s.SiderealAngle / kDegToRad, 280.460871, 1e-6);
  EXPECT_NEAR(s.Obliquity / kDegToRad, 23.4392815, 1e-9);
}

// 1:00 local in an eastern zone of 5 gives 1 - 5 = -4 hours, and the date itself stays the local
// one.
TEST(ChartAngleClockTest, EasternZoneNearMidnightGivesNegativeHoursOnTheLocalDate) {
  BirthRecord r = Birth(1975, 3, 5, 1, 0);
  r.ZoneHours = 5;
  r.LonDegrees = 75;
  r.EastSelected = true;
  PlanetPositionWestern s;
  ComputeChartAngles(r, s);
  EXPECT_EQ(s.UniversalHours, -4.0);
  // J0 of 1975-03-05 is 2442477: the local date, the day change carried by UT.
  EXPECT_NEAR(s.CenturiesT, ((2442477.0 - 2415020.0) - 4.0 / 24.0 - 0.5) / 36525.0, 1e-15);
}

// The chart-angle clock applies daylight saving and takes the zone's
// direction from the longitude; the chart-table clock uses the signed zone
// texts alone.
TEST(TwoClocksTest, DaylightSavingMovesOnlyTheChartAngleClock) {
  // With daylight saving the chart-angle clock takes 12 - 1 + 5 = 16, while the chart-table moment
  // adds only the text 5 to reach 17:00.
  BirthRecord r = Birth(1990, 7, 4, 12, 0);
  r.ZoneHours = 5;
  r.ZoneHourText = "5";
  r.LonDegrees = 75;
  r.DaylightSaving = true;
  PlanetPositionWestern s;
  ComputeChartAngles(r, s);
  EXPECT_EQ(s.UniversalHours, 16.0);
  EXPECT_EQ(UniversalMomentOf(r), (LocalDateTime{1990, 7, 4, 17, 0}));
}

// Longitude 10 without East counts as West, so the chart-angle clock adds 2 hours to reach 14,
// while the chart table adds the text -2 to reach 10: four hours apart.
TEST(TwoClocksTest, EasternZoneForAWesternPlaceDisagrees) {
  BirthRecord r = Birth(1990, 7, 4, 12, 0);
  r.ZoneHours = 2;
  r.ZoneHourText = "-2";  // an eastern zone
  r.LonDegrees = 10;      // entered as West
  PlanetPositionWestern s;
  ComputeChartAngles(r, s);
  EXPECT_EQ(s.UniversalHours, 14.0);
  EXPECT_EQ(UniversalMomentOf(r), (LocalDateTime{1990, 7, 4, 10, 0}));
}

struct SiderealCase {
  double universalHours, centuries, longitude;
};

void PrintTo(const SiderealCase& c, std::ostream* os) {
  *os << "UT " << c.universalHours << " T " << c.centuries << " L " << c.longitude;
}

class SiderealAngleTest : public ::testing::TestWithParam<SiderealCase> {};

// Recomputes the angle in degrees with the same polynomial: a non-negative result must land in [0,
// 360) and agree modulo 360, while a negative one is not raised into range.
TEST_P(SiderealAngleTest, ReducedOnlyFromAbove) {
  const SiderealCase c = GetParam();
  const double s = 15.0 * (c.universalHours + 6.6460656 + 2400.0513 * c.centuries +
                           0.0000258 * c.centuries * c.centuries) -
                   c.longitude;
  const double got = SiderealAngleRadians(c.universalHours, c.centuries, c.longitude) / kDegToRad;
  if (s < 0) {
    EXPECT_NEAR(got, s, 1e-9) << "a negative angle stays as it is";
  } else {
    EXPECT_GE(got, 0.0);
    EXPECT_LT(got, 360.0);
    EXPECT_NEAR(std::remainder(got - s, 360.0), 0.0, 1e-7);
  }
}

// {-13, 0.0000137, -1} gives 15 * (-13 + 6.646 + 0.033) + 1, about -93.8 degrees, so it exercises
// the negative branch.
INSTANTIATE_TEST_SUITE_P(Moments, SiderealAngleTest,
                         ::testing::Values(SiderealCase{12, 1, 0}, SiderealCase{-13, 0.0000137, -1},
                                           SiderealCase{23.5, 1.5, -170}, SiderealCase{0, 0, 0},
                                           SiderealCase{0, 0.9, 180}));

TEST(SiderealAngleTest, FirstDaysOf1900InTheEastStayNegative) {
  EXPECT_LT(SiderealAngleRadians(-13, 0.0000137, -1), 0.0);
}

}  // namespace
}  // namespace rizu
