#pragma once

#include "core/engine/ephemeris_western.h"
#include "core/engine/period_lords.h"
#include "core/ground/civil_date.h"
#include "core/record/birth_record.h"

namespace rizu {

// Greenwich mean sidereal time.
// Given: T0, Julian centuries from J2000.0 to 0 h UT of the date, and UT in
//   hours. Returns: hours, 0..24 (24 itself is kept).
double GreenwichSiderealHours(double centuriesT0, double universalHours);

// Sidereal offset (ayanamsa-style correction).
// Given: Julian centuries from J2000.0. Returns: degrees, about -23.854 at
//   J2000.0.
double SiderealOffsetAt(double centuriesT);

// Geocentric Moon from the truncated lunar series.
struct MoonSeriesPosition {
  double longitude = 0;  // degrees, 0..360 (360 itself is kept)
  double latitude = 0;   // degrees
  double parallax = 0;   // equatorial horizontal parallax, degrees
};

// Given: Julian centuries from J2000.0 (universal time).
// Returns: longitude, latitude and parallax of the Moon.
MoonSeriesPosition MoonSeriesAt(double centuriesT);

// Ecliptic to equatorial coordinates.
// Given: longitude, latitude and obliquity, all degrees.
// Writes: declination (degrees), then right ascension (hours, 0..24).
// Throws std::domain_error through ArcSin for an impossible latitude.
void EclipticToEquatorial(double longitude, double latitude, double obliquity, double& declination,
                          double& rightAscension);

// Equatorial to ecliptic coordinates.
// Given: right ascension (hours), declination and obliquity (degrees).
// Writes: longitude (degrees, 0..360). Returns: the ecliptic latitude in
//   degrees, computed after the longitude is written.
double EquatorialToEcliptic(double rightAscension, double declination, double obliquity, double& longitude);

// Observer's place for the topocentric correction.
struct ObserverPlace {
  double localSiderealHours = 0;  // 0..24
  double rhoSinPhi = 0;           // rho sin(phi'), Earth radii
  double rhoCosPhi = 0;           // rho cos(phi'), Earth radii
};

// Given: signed longitude (degrees, positive west), geographic latitude
//   (degrees, positive north) and Greenwich sidereal time (hours).
// Returns: local sidereal time and the place on the flattened Earth at sea
//   level.
ObserverPlace ObserverAt(double longitude, double latitude, double greenwichSiderealHours);

// Topocentric correction of the Moon's equatorial place.
// Given: the observer, the parallax (degrees), and the geocentric right
//   ascension (hours) and declination (degrees) in the two out-arguments.
// Writes: the topocentric right ascension, then the topocentric
//   declination. Throws std::domain_error on a zero denominator, after the
//   right ascension is written.
void TopocentricMoon(const ObserverPlace& observer, double parallax, double& rightAscension, double& declination);

// Days between the ends of the birth's first major period as the geocentric
// and as the topocentric Moon give them, rounded half to even. When the two
// Moons fall under different lords the difference is taken against the
// later lord's whole period: the topocentric one's when its lord comes later
// in the cycle (not rounded again), the geocentric one's otherwise.
// Given: the Julian day number of the birth date and the two lord shares.
double PeriodOffsetDays(double julianDay, const LordShare& geo, const LordShare& topo);

// The Moon chart of a birth: geocentric Moon from a truncated lunar series,
// its topocentric correction for the birth place, mansions, period lords of
// the birth, the next period's start, and the periods running on `today`.
// Throws, after keeping what it already wrote, when a step cannot be
// computed (an arc sine of a value outside -1..1 for absurd places).
void DeriveMoonChart(const BirthRecord& record, const CivilDate& today, EphemerisWestern& state);

}  // namespace rizu
