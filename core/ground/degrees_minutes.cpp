#include "core/ground/degrees_minutes.h"

#include <cmath>
#include <stdexcept>

namespace rizu {
namespace {

constexpr long long kWholeMinutesPerDegree = 60;
constexpr double kMinutesPerDegree = 60.0;
constexpr double kLargestAngle = 360.0;
// Atlas values carry about seven decimals; first rounding to a millionth of a
// minute removes the binary noise of x * 60 (659.4999999 for 10.991666...)
// before the nearest minute is chosen.
constexpr double kMinuteNoiseScale = 1000000.0;

}  // namespace

DegreesMinutes ToDegreesMinutes(double decimalDegrees) {
  if (!(std::fabs(decimalDegrees) <= kLargestAngle)) {
    throw std::invalid_argument("angle is not a number of degrees within 360");
  }
  const double cleanMinutes =
      std::round(std::fabs(decimalDegrees) * kMinutesPerDegree * kMinuteNoiseScale) / kMinuteNoiseScale;
  const long long totalMinutes = std::llround(cleanMinutes);
  DegreesMinutes out;
  out.degrees = static_cast<int>(totalMinutes / kWholeMinutesPerDegree);
  out.minutes = static_cast<int>(totalMinutes % kWholeMinutesPerDegree);
  out.positive = totalMinutes == 0 || decimalDegrees > 0;
  return out;
}

}  // namespace rizu
