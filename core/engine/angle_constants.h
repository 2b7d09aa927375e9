#pragma once

namespace rizu {

// Angle constants of both engine modules. They are decimal values, not the
// full double-precision pi: results are meant to match the chart engine's
// established figures to the last printed digit, so keep them as they are.
inline constexpr double kDegToRad = 0.0174532925199433;  // radians per degree
inline constexpr double kRadToDeg = 57.2957795130823;    // degrees per radian
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.5707963267949;  // arc sine of 1

}  // namespace rizu
