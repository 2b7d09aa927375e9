#pragma once

namespace rizu {

// Time constants of both engine modules.
inline constexpr double kDaysPerCentury = 36525.0;  // days of one Julian century
inline constexpr double kJulianDay1900 = 2415020.0;  // 1900 January 0.5
inline constexpr double kJulianDay2000 = 2451545.0;  // 2000 January 1.5 (J2000.0)

// Mean obliquity series: degrees at the epoch of the century count, and the
// decrease per Julian century.
inline constexpr double kObliquity0 = 23.452294;
inline constexpr double kObliquityPerCentury = 0.0130125;

// Mean obliquity of the ecliptic in degrees, T Julian centuries from the
// epoch the caller counts from.
constexpr double ObliquityDegrees(double centuriesT) { return kObliquity0 - kObliquityPerCentury * centuriesT; }

}  // namespace rizu
