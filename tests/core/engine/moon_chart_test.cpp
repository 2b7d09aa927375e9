#include "core/engine/moon_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/engine/angle_constants.h"

namespace rizu {
namespace {

// Mean sidereal time on 1987 April 10 (T0 = -0.127296372348), from the
// published example (13h10m46.3668s at 0h UT, 8h34m57.0896s at 19h21m UT)
// and, for the others, from the IAU 1982 expression in degrees,
// 280.46061837 + 360.98564736629 d + 0.000387933 T^2 - T^3/38710000.
struct SiderealCase {
  const char* label;
  double universalHours;
  double hours;
};

void PrintTo(const SiderealCase& c, std::ostream* os) { *os << c.label; }

class GreenwichSiderealHoursTest : public ::testing::TestWithParam<SiderealCase> {};

TEST_P(GreenwichSiderealHoursTest, PublishedMeanSiderealTime) {
  const double t0 = (2446895.5 - 2451545.0) / 36525.0;
  EXPECT_NEAR(GreenwichSiderealHours(t0, GetParam().universalHours), GetParam().hours, 1e-6) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Instants, GreenwichSiderealHoursTest,
    ::testing::Values(SiderealCase{"0h UT", 0, 13.1795463}, SiderealCase{"19h21m UT, past 24 and wrapped", 19.35, 8.5825249},
                      SiderealCase{"UT -4, the evening before", -4, 9.1685947},
                      SiderealCase{"23h30m UT", 23.5, 12.7438872}));

TEST(SiderealOffsetTest, AboutMinus23Point854AtJ2000) { EXPECT_NEAR(SiderealOffsetAt(0), -23.854, 5e-4); }

// The truncated series against a published lunar position (1992 April 12,
// 0h): longitude 133.1627, latitude -3.2291, parallax 0.99199 degrees from
// the full theory; the truncation and the linear arguments stay within a
// few hundredths of a degree.
TEST(MoonSeriesTest, CloseToThePublishedPosition) {
  const double t = (2448724.5 - 2451545.0) / 36525.0;
  const MoonSeriesPosition p = MoonSeriesAt(t);
  EXPECT_NEAR(p.longitude, 133.1627, 0.02);
  EXPECT_NEAR(p.latitude, -3.2291, 0.01);
  EXPECT_NEAR(p.parallax, 0.99199, 0.0005);
}

// The series as tabled, summed term by term apart from this code, at four
// instants spread over the year list and beyond. To 1e-9 degrees, so a slip
// in any coefficient or argument, down to the smallest term, shows.
struct SeriesCase {
  double centuries;
  double longitude, latitude, parallax;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << "T " << c.centuries; }

class MoonSeriesTableTest : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(MoonSeriesTableTest, EveryTermCounts) {
  const SeriesCase c = GetParam();
  const MoonSeriesPosition p = MoonSeriesAt(c.centuries);
  EXPECT_NEAR(p.longitude, c.longitude, 1e-9) << "T=" << c.centuries;
  EXPECT_NEAR(p.latitude, c.latitude, 1e-9) << "T=" << c.centuries;
  EXPECT_NEAR(p.parallax, c.parallax, 1e-9) << "T=" << c.centuries;
}

INSTANTIATE_TEST_SUITE_P(Instants, MoonSeriesTableTest,
                         ::testing::Values(SeriesCase{0, 223.31610291602644, 5.1689240338349745, 0.90802775562830418},
                                           SeriesCase{-0.25, 142.86193559761159, -4.9753471222241838,
                                                      1.0071484729721163},
                                           SeriesCase{0.5, 18.661397510673851, 3.3874731123864845,
                                                      0.96511602318298273},
                                           SeriesCase{-1, 265.29362051101634, 0.4596618993725034,
                                                      0.98638293838661684}));

TEST(MoonSeriesTest, LongitudeStaysWithinTheCircle) {
  for (double t = -1.0; t <= 0.51; t += 0.0013) {
    const MoonSeriesPosition p = MoonSeriesAt(t);
    ASSERT_GE(p.longitude, 0.0) << "T=" << t;
    ASSERT_LE(p.longitude, 360.0) << "T=" << t;
    ASSERT_LT(std::fabs(p.latitude), 5.4) << "T=" << t;
    ASSERT_GT(p.parallax, 0.89) << "T=" << t;
    ASSERT_LT(p.parallax, 1.03) << "T=" << t;
  }
}

struct RoundTripCase {
  double longitude, latitude;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << "longitude " << c.longitude << " latitude " << c.latitude;
}

class CoordinateRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CoordinateRoundTripTest, EquatorialAndBack) {
  const RoundTripCase c = GetParam();
  double declination = 0, rightAscension = 0, longitude = -1;
  EclipticToEquatorial(c.longitude, c.latitude, 23.4392815, declination, rightAscension);
  ASSERT_GE(rightAscension, 0.0);
  ASSERT_LT(rightAscension, 24.0);
  const double latitude = EquatorialToEcliptic(rightAscension, declination, 23.4392815, longitude);
  EXPECT_NEAR(longitude, c.longitude, 1e-9);
  EXPECT_NEAR(latitude, c.latitude, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Places, CoordinateRoundTripTest,
                         ::testing::Values(RoundTripCase{10, 0}, RoundTripCase{133.1627, -3.2291},
                                           RoundTripCase{200, 5}, RoundTripCase{300.5, -5.1},
                                           RoundTripCase{90, 0}));

TEST(CoordinateTest, EquinoxPointsOnBothAxes) {
  double declination = 1, rightAscension = 1, longitude = -1;
  EclipticToEquatorial(0, 0, 23.4392815, declination, rightAscension);
  EXPECT_EQ(rightAscension, 0.0);
  EXPECT_NEAR(declination, 0.0, 1e-12);
  // The autumn equinox lies on the negative x-axis: 12 hours, 180 degrees.
  EclipticToEquatorial(180, 0, 23.4392815, declination, rightAscension);
  EXPECT_NEAR(rightAscension, 12.0, 1e-12);
  EquatorialToEcliptic(12, 0, 23.4392815, longitude);
  EXPECT_NEAR(longitude, 180.0, 1e-9);
}

TEST(TopocentricTest, ObserverOnTheEquatorAndAtThePole) {
  const ObserverPlace equator = ObserverAt(0, 0, 6);
  EXPECT_EQ(equator.localSiderealHours, 6.0);
  EXPECT_EQ(equator.rhoSinPhi, 0.0);
  EXPECT_EQ(equator.rhoCosPhi, 1.0);
  // 90 degrees east of Greenwich adds six hours; past 24 wraps.
  EXPECT_NEAR(ObserverAt(-90, 0, 20).localSiderealHours, 2.0, 1e-12);
  const ObserverPlace south = ObserverAt(0, -51.5, 0);
  EXPECT_LT(south.rhoSinPhi, 0.0) << "south is negative";
  EXPECT_NEAR(south.rhoSinPhi * south.rhoSinPhi / (0.996647 * 0.996647) + south.rhoCosPhi * south.rhoCosPhi, 1.0,
              1e-12);
}

TEST(TopocentricTest, MoonOnTheMeridianShiftsOnlyInDeclination) {
  // Hour angle 0: no shift in right ascension; seen from the equator a Moon
  // at declination 0 is not displaced in declination either.
  ObserverPlace o = ObserverAt(0, 0, 5);
  double rightAscension = 5, declination = 0;
  TopocentricMoon(o, 0.95, rightAscension, declination);
  EXPECT_NEAR(rightAscension, 5.0, 1e-12);
  EXPECT_NEAR(declination, 0.0, 1e-12);
  // Seen from 40 degrees north the Moon on the celestial equator is
  // displaced south, to negative declination, by about the parallax times
  // the sine of 40.
  o = ObserverAt(0, 40, 5);
  rightAscension = 5;
  declination = 0;
  TopocentricMoon(o, 0.95, rightAscension, declination);
  EXPECT_NEAR(declination, -0.95 * std::sin(40 * kDegToRad), 0.01);
}

// Parallax pushes the Moon away from the zenith. Seen from the equator, a
// Moon on the celestial equator six hours from the meridian lies on the
// horizon and is pushed along the equator by the parallax: west of the
// meridian (setting) to lower right ascension, east of it (rising) to
// higher; its declination stays 0.
struct HorizonMoonCase {
  const char* label;
  double hourAngleHours;
  double rightAscensionShiftHours;
};

void PrintTo(const HorizonMoonCase& c, std::ostream* os) { *os << c.label; }

class TopocentricShiftTest : public ::testing::TestWithParam<HorizonMoonCase> {};

TEST_P(TopocentricShiftTest, MoonOnTheHorizonMovesAwayFromTheZenith) {
  const double parallax = 0.95;
  const ObserverPlace o = ObserverAt(0, 0, 5 + GetParam().hourAngleHours);
  double rightAscension = 5, declination = 0;
  TopocentricMoon(o, parallax, rightAscension, declination);
  EXPECT_NEAR(rightAscension - 5, GetParam().rightAscensionShiftHours, 1e-4) << GetParam().label;
  EXPECT_NEAR(declination, 0.0, 1e-9) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    HourAngles, TopocentricShiftTest,
    ::testing::Values(HorizonMoonCase{"setting in the west", 6, -0.95 / 15},
                      HorizonMoonCase{"rising in the east", -6, 0.95 / 15}));

}  // namespace
}  // namespace rizu
