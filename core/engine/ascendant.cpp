/*
 * Computes the ascendant's ecliptic longitude from the sidereal angle, obliquity and latitude,
 * through a point of the horizon construction.
 */
#include "core/engine/ascendant.h"

#include <cmath>

#include "core/engine/angle_constants.h"
#include "core/engine/numeric_routines.h"

namespace rizu {

double AscendantFromHorizonPoint(double x, double y) {
  double a = TwoArgArctan(x, y);
  // A negative angle is raised by pi, then a negative y adds another pi, placing the angle on the
  // side that y points to before conversion to degrees.
  if (a < 0) a += kPi;
  if (y < 0) a += kPi;
  double degrees = RequireBounded(a * kRadToDeg);
  while (degrees >= 360.0) degrees -= 360.0;
  return degrees;
}

double AscendantDegrees(double siderealAngle, double obliquity, double latitude) {
  const double y = std::cos(siderealAngle);
  const double x = -std::sin(siderealAngle) * std::cos(obliquity) - std::sin(obliquity) * std::tan(latitude * kDegToRad);
  return AscendantFromHorizonPoint(x, y);
}

}  // namespace rizu
