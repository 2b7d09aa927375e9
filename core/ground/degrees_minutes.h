#pragma once

namespace rizu {

// A latitude or longitude as the entry window's boxes and option pairs hold
// it: whole degrees, whole minutes, and the direction.
struct DegreesMinutes {
  int degrees = 0;
  int minutes = 0;         // 0-59
  bool positive = true;    // North for a latitude, East for a longitude
  friend bool operator==(const DegreesMinutes&, const DegreesMinutes&) = default;
};

// Splits a signed decimal angle into degrees and minutes, rounded to the
// nearest minute; half a minute rounds up, so 10° 59.5' gives 11° 0'.
// Given:    angle in decimal degrees, positive North or East, within ±360
// Returns:  its size in whole degrees and minutes, and its direction; an
//           angle that rounds to 0° 0' counts as North or East
// Throws:   std::invalid_argument for a value outside ±360 or not finite
DegreesMinutes ToDegreesMinutes(double decimalDegrees);

}  // namespace rizu
