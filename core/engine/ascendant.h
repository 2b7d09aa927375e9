#pragma once

namespace rizu {

// Ecliptic longitude of the point (x, y) of the horizon construction.
// Given: x and y = cos(sidereal angle). Returns: degrees, 0 <= value < 360.
double AscendantFromHorizonPoint(double x, double y);

// Ascendant, the ecliptic longitude rising in the east.
// Given: sidereal angle and obliquity in radians, geographic latitude in
//   degrees (positive north; not limited to -90..90). Returns: degrees,
//   0..<360.
double AscendantDegrees(double siderealAngle, double obliquity, double latitude);

}  // namespace rizu
