#pragma once

#include <string>

namespace rizu {

// State of the Moon chart derivations: the Moon's geocentric and
// topocentric positions and what is derived from them. Each run overwrites
// the values in the order they are declared here (the working positions
// first); a run that fails part-way leaves the rest as the previous run left
// them.
struct EphemerisWestern {
  // Offset added to longitudes before they are named; fixed at 0, so every
  // position is tropical.
  double SiderealOffset = 0;
  double MoonLongitude = 0;       // geocentric ecliptic longitude, degrees 0..360
  double MoonRightAscension = 0;  // hours 0..24; topocentric once the run is through
  double MoonDeclination = 0;     // degrees; topocentric once the run is through
  double TopoMoonLongitude = 0;   // topocentric ecliptic longitude, degrees 0..360

  std::string MoonPositionText;
  std::string MoonMansion;
  std::string BirthPeriods;
  std::string NextPeriodStart;
  std::string TopoMoonPositionText;
  std::string TopoMoonMansion;
  std::string TopoBirthPeriods;
  std::string TopoNextPeriodStart;
  std::string PeriodOffsetText;
  std::string CurrentPeriods;
  std::string TopoCurrentPeriods;
  std::string MoonSignName;

  friend bool operator==(const EphemerisWestern&, const EphemerisWestern&) = default;
};

}  // namespace rizu
