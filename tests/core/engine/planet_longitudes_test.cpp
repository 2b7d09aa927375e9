/*
 * Checks planet longitudes by PlanetIndex, the Moon's mean node and south node, radian reduction
 * and the Kepler solver. Longitudes are compared to four decimals at two dates and must stay
 * within [0, 360] over a long sweep of days. The Kepler test converts the returned true anomaly
 * back to a mean anomaly to confirm the solution.
 */
#include "core/engine/planet_longitudes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>

#include "core/engine/angle_constants.h"

namespace rizu {
namespace {

// days counts from 2000-01-01 12:00 UT, which the case with days 0 shows. The 1975 case lies
// 9067.8958333 days earlier.
struct LongitudeCase {
  const char* label;
  double days;
  std::array<double, kPlanetIndexCount> longitudes;  // PlanetIndex order; index 2 is the Sun
  double moonNode;
};

void PrintTo(const LongitudeCase& c, std::ostream* os) { *os << c.label; }

class PlanetLongitudeTest : public ::testing::TestWithParam<LongitudeCase> {};

TEST_P(PlanetLongitudeTest, FourDecimals) {
  const LongitudeCase& c = GetParam();
  for (int k = 0; k < kPlanetIndexCount; ++k) {
    // 5e-5 is half a unit in the fourth decimal, so a value that rounds to the tabled figure
    // passes.
    EXPECT_NEAR(PlanetLongitude(k, c.days), c.longitudes[static_cast<std::size_t>(k)], 5e-5)
        << c.label << ", body " << k;
  }
  EXPECT_NEAR(MoonNodeDegreesAt(c.days), c.moonNode, 5e-5) << c.label << ", Moon's node";
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PlanetLongitudeTest,
    ::testing::Values(LongitudeCase{"2000-01-01 12:00 UT",
                                    0,
                                    {271.9060, 241.5781, 280.3796, 327.9828, 25.3611, 40.2147, 314.7901, 303.1916,
                                     251.4543},
                                    124.1225},
                      LongitudeCase{"1975-03-05 14:30 UT",
                                    -9067.8958333,
                                    {317.5039, 12.8993, 344.7435, 302.1509, 357.1238, 102.4601, 212.4696, 252.1095,
                                     188.8705},
                                    244.3018}));

TEST(PlanetLongitudeTest, StaysWithinTheCircleOverTheYearList) {
  // Runs from one Julian century before the epoch (-36525 days) to day 18628 in steps of 97.3
  // days, checking every body at each step.
  for (double d = -36525; d <= 18628; d += 97.3) {
    for (int k = 0; k < kPlanetIndexCount; ++k) {
      const double l = PlanetLongitude(k, d);
      ASSERT_GE(l, 0.0) << "body " << k << " at day " << d;
      ASSERT_LE(l, 360.0) << "body " << k << " at day " << d;
    }
  }
}

TEST(ReduceRadiansTest, Examples) {
  // A whole negative turn must come out as exactly 0. For other inputs the result lies in [0,
  // 2pi): 7 becomes about 0.7168.
  EXPECT_EQ(ReduceRadians(-kTwoPi), 0.0);
  EXPECT_NEAR(ReduceRadians(7), 7 - kTwoPi, 1e-14);
  EXPECT_NEAR(ReduceRadians(-1), kTwoPi - 1, 1e-14);
  EXPECT_NEAR(ReduceRadians(1), 1, 1e-15);
}

TEST(SolveKeplerTest, CircularOrbitKeepsTheAnomaly) {
  for (double m : {0.0, 0.5, 2.0, 3.0, 4.5, 6.2}) EXPECT_NEAR(SolveKepler(m, 0), m, 1e-12) << "M=" << m;
}

TEST(SolveKeplerTest, SatisfiesKeplersEquation) {
  // Going back from the true anomaly to the mean anomaly must give M again.
  for (double e : {0.0167, 0.2056, 0.2488}) {
    for (double m : {0.1, 1.0, 2.5, 3.5, 5.9}) {
      const double v = SolveKepler(m, e);
      ASSERT_GE(v, 0.0);
      ASSERT_LT(v, kTwoPi);
      // Turns the true anomaly v back into the eccentric anomaly E, using tan(E/2) =
      // sqrt((1-e)/(1+e)) tan(v/2), then applies M = E - e sin E. atan returns E in (-pi, pi), so
      // for v past pi the mean anomaly comes out negative, and the next line adds a turn.
      const double ecc = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
      double back = ecc - e * std::sin(ecc);
      if (back < 0) back += 2 * std::numbers::pi;
      EXPECT_NEAR(back, m, 1e-9) << "e=" << e << " M=" << m;
    }
  }
}

TEST(MoonNodeTest, BelowOneDegreeIsStillPositive) {
  // Mean node at 0.5 degrees: 0.5 - 1 turns into +0.5.
  const double days = (125.1228 - 0.5) / 0.0529538083;
  EXPECT_NEAR(MoonNodeDegreesAt(days), 0.5, 1e-4);
}

TEST(MoonNodeTest, SouthNodeIsOpposite) {
  // The south node is the node plus 180, reduced by a turn: 244.3018 gives 64.3018. 180 gives 360,
  // not 0, so the upper end is kept.
  EXPECT_DOUBLE_EQ(SouthNodeDegrees(124.1225), 304.1225);
  EXPECT_DOUBLE_EQ(SouthNodeDegrees(244.3018), 64.3018);
  EXPECT_DOUBLE_EQ(SouthNodeDegrees(180), 360);
}

}  // namespace
}  // namespace rizu
