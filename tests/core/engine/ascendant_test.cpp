#include "core/engine/ascendant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/engine/angle_constants.h"

namespace rizu {
namespace {

struct AscendantCase {
  double latitude;
  double ascendant;
};

void PrintTo(const AscendantCase& c, std::ostream* os) { *os << "latitude " << c.latitude; }

class AscendantTest : public ::testing::TestWithParam<AscendantCase> {};

// Sidereal angle and obliquity of 2000-01-01 12:00 UT at longitude 0; the
// routine's worked examples for latitudes 0, 40 (north) and -40 (south).
// The one at latitude 0 agrees with the equator rule below.
TEST_P(AscendantTest, NoonOfJ2000) {
  const double theta = 280.460871 * kDegToRad;
  const double epsilon = 23.4392815 * kDegToRad;
  EXPECT_NEAR(AscendantDegrees(theta, epsilon, GetParam().latitude), GetParam().ascendant, 5e-5)
      << "latitude " << GetParam().latitude;
}

INSTANTIATE_TEST_SUITE_P(Latitudes, AscendantTest,
                         ::testing::Values(AscendantCase{0, 11.3781}, AscendantCase{40, 17.7133},
                                           AscendantCase{-40, 8.3567}));

// On the equator the ascendant is the ecliptic point whose right ascension
// is the sidereal angle plus 90 degrees: tan(lambda) = tan(alpha) / cos(eps),
// worked out apart from this code. Sidereal angles on both sides of the
// meridian, the ones with a negative cosine among them.
struct EquatorCase {
  double siderealDegrees;
  double ascendant;
};

void PrintTo(const EquatorCase& c, std::ostream* os) { *os << "sidereal angle " << c.siderealDegrees; }

class AscendantOnTheEquatorTest : public ::testing::TestWithParam<EquatorCase> {};

TEST_P(AscendantOnTheEquatorTest, RisesNinetyDegreesOfRightAscensionAfterTheMeridian) {
  const double epsilon = 23.4392815 * kDegToRad;
  EXPECT_NEAR(AscendantDegrees(GetParam().siderealDegrees * kDegToRad, epsilon, 0), GetParam().ascendant, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(SiderealAngles, AscendantOnTheEquatorTest,
                         ::testing::Values(EquatorCase{100.46, 191.3772}, EquatorCase{150, 242.0894},
                                           EquatorCase{190, 279.1895}, EquatorCase{260, 349.1212},
                                           EquatorCase{280.460871, 11.3781}));

// Wherever the place, the ascendant lies on its horizon and on the eastern
// side of the meridian (the point setting in the west, half a turn away, is
// the descendant). Checked with the ecliptic point's own hour angle and
// altitude, for latitudes north (positive) and south and sidereal angles in
// all four quadrants.
TEST(AscendantTest, LiesOnTheEasternHorizon) {
  const double epsilon = 23.4392815 * kDegToRad;
  for (double theta : {10.0, 100.46, 190.0, 280.460871, 350.0}) {
    for (double latitude : {-60.0, -33.9, 0.0, 40.7, 64.1}) {
      const double lambda = AscendantDegrees(theta * kDegToRad, epsilon, latitude) * kDegToRad;
      const double declination = std::asin(std::sin(epsilon) * std::sin(lambda));
      const double rightAscension = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
      const double hourAngle = theta * kDegToRad - rightAscension;
      const double phi = latitude * kDegToRad;
      const double altitude = std::asin(std::sin(phi) * std::sin(declination) +
                                        std::cos(phi) * std::cos(declination) * std::cos(hourAngle));
      EXPECT_NEAR(altitude, 0.0, 1e-9) << "theta " << theta << " latitude " << latitude;
      EXPECT_LT(std::sin(hourAngle), 0.0) << "east of the meridian: theta " << theta << " latitude " << latitude;
    }
  }
}

TEST(AscendantTest, PointOnTheNegativeXAxisGives180) {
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
  EXPECT_LT(AscendantFromHorizonPoint(1, -1e-300), 360.0);
}

}  // namespace
}  // namespace rizu
