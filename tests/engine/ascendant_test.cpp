/*
 * Checks AscendantDegrees against reference values at three latitudes for one known sidereal angle
 * and obliquity, to within 5e-5 degrees. It takes both angles in radians and the latitude in
 * degrees. AscendantFromHorizonPoint is checked on the x axis. A sweep over sidereal angles beyond
 * one turn and latitudes beyond ±90 requires every result to lie in [0, 360).
 */
#include "engine/ascendant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/angle_constants.h"

namespace rizu {
namespace {

struct AscendantCase {
  double latitude;
  double ascendant;
};

void PrintTo(const AscendantCase& c, std::ostream* os) { *os << "latitude " << c.latitude; }

class AscendantTest : public ::testing::TestWithParam<AscendantCase> {};

// Sidereal angle and obliquity of 2000-01-01 12:00 UT at longitude 0.
TEST_P(AscendantTest, NoonOfJ2000) {
  const double theta = 280.460871 * kDegToRad;
  const double epsilon = 23.4392815 * kDegToRad;
  EXPECT_NEAR(AscendantDegrees(theta, epsilon, GetParam().latitude), GetParam().ascendant, 5e-5)
      << "latitude " << GetParam().latitude;
}

INSTANTIATE_TEST_SUITE_P(Latitudes, AscendantTest,
                         ::testing::Values(AscendantCase{0, 11.3781}, AscendantCase{40, 17.7133},
                                           AscendantCase{-40, 8.3567}));

TEST(AscendantTest, PointOnTheNegativeXAxisGives180) {
  // Any point on the negative x axis gives 180, whatever its distance from the origin.
  EXPECT_NEAR(AscendantFromHorizonPoint(-1, 0), 180.0, 1e-12);
  EXPECT_NEAR(AscendantFromHorizonPoint(-0.25, 0), 180.0, 1e-12);
}

TEST(AscendantTest, PointOnThePositiveXAxisGivesZero) { EXPECT_EQ(AscendantFromHorizonPoint(1, 0), 0.0); }

TEST(AscendantTest, AlwaysBelow360) {
  const double epsilon = 23.4392815 * kDegToRad;
  for (double theta = -100; theta < 400; theta += 0.37) {
    for (double latitude : {-95.0, -66.0, 0.0, 51.5, 89.9, 90.0, 120.0}) {
      const double a = AscendantDegrees(theta * kDegToRad, epsilon, latitude);
      ASSERT_GE(a, 0.0) << "theta " << theta << " latitude " << latitude;
      ASSERT_LT(a, 360.0) << "theta " << theta << " latitude " << latitude;
    }
  }
  // At y = -1e-300 the angle falls below zero by less than a double can show next to 360. Adding a
  // full turn gives exactly 360, which this check would catch.
  EXPECT_LT(AscendantFromHorizonPoint(1, -1e-300), 360.0);
}

}  // namespace
}  // namespace rizu
