/*
 * Gives geocentric ecliptic longitudes of the planets and the Sun from mean Keplerian elements
 * that change linearly with time, and the Moon's mean node. LookUpElements evaluates one table row
 * at a date, ReduceRadians brings the mean anomaly into one turn, and SolveKepler turns it into
 * the true anomaly. EarthAt and PlanetLongitude then place bodies on their conics around the Sun
 * and take the angle of body minus Earth. The overload that takes an EarthPlace lets a whole chart
 * solve the Earth's orbit once.
 */
#include "core/engine/planet_longitudes.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/engine/angle_constants.h"
#include "core/engine/numeric_routines.h"
#include "core/engine/time_constants.h"

namespace rizu {
namespace {

// Base value at Julian date 2451545.0 and rate per Julian century of one
// element. a and e rates are in their own units; the angle bases are in
// degrees and their rates in arcseconds.
struct ElementRate {
  double base;
  double rate;
};

struct ElementRow {
  // One row per body, indexed by the PlanetIndex value that LookUpElements receives.
  ElementRate a, e, i, node, perihelion, meanLongitude;
};

// Keplerian elements for approximate positions of the major planets, mean
// ecliptic and equinox of J2000.
constexpr std::array<ElementRow, kPlanetIndexCount> kElementTable{{
    {{0.38709893, 0.00000066}, {0.20563069, 0.00002527}, {7.00487, -23.51}, {48.33167, -446.30},
     {77.45645, 573.57}, {252.25084, 538101628.29}},
    {{0.72333199, 0.00000092}, {0.00677323, -0.00004938}, {3.39471, -2.86}, {76.68069, -996.89},
     {131.53298, -108.80}, {181.97973, 210664136.06}},
    {{1.00000011, -0.00000005}, {0.01671022, -0.00003804}, {0.00005, -46.94}, {-11.26064, -18228.25},
     {102.94719, 1198.28}, {100.46435, 129597740.63}},
    {{1.52366231, -0.00007221}, {0.09341233, 0.00011902}, {1.85061, -25.47}, {49.57854, -1020.19},
     {336.04084, 1560.78}, {355.45332, 68905103.78}},
    {{5.20336301, 0.00060737}, {0.04839266, -0.00012880}, {1.30530, -4.15}, {100.55615, 1217.17},
     {14.75385, 839.93}, {34.40438, 10925078.35}},
    {{9.53707032, -0.00301530}, {0.05415060, -0.00036762}, {2.48446, 6.11}, {113.71504, -1591.05},
     {92.43194, -1948.89}, {49.94432, 4401052.95}},
    {{19.19126393, 0.00152025}, {0.04716771, -0.00019150}, {0.76986, -2.09}, {74.22988, -1681.40},
     {170.96424, 1312.56}, {313.23218, 1542547.79}},
    {{30.06896348, -0.00125196}, {0.00858587, 0.00002510}, {1.76917, -3.64}, {131.72169, -151.25},
     {44.97135, -844.43}, {304.88003, 786449.21}},
    {{39.48168677, -0.00076912}, {0.24880766, 0.00006465}, {17.14175, 11.07}, {110.30347, -37.33},
     {224.06676, -132.25}, {238.92881, 522747.90}},
}};

constexpr double kArcsecondsPerDegree = 3600.0;
// Newton rounds beyond which Kepler's equation is taken as unsolvable; the
// table's eccentricities settle in well under ten.
constexpr int kKeplerRoundLimit = 1000;

// Mean node series (degrees, degrees per day) and the coarse pi that the
// node conversion has always used.
constexpr double kNode0 = 125.1228;
constexpr double kNodePerDay = 0.0529538083;
constexpr double kNodePi = 3.1416;

// Rates are arcseconds per century, so they are divided by 3600 before adding to the degree base;
// e.g. Mercury's inclination at t = 1 is 7.00487 - 23.51/3600 = 6.99834 degrees.
double AngleAt(const ElementRate& r, double centuries) {
  return (r.base + r.rate * centuries / kArcsecondsPerDegree) * kDegToRad;
}

}  // namespace

OrbitalElements LookUpElements(int index, double daysSinceJ2000) {
  // at() throws std::out_of_range for an index outside 0-8.
  const ElementRow& row = kElementTable.at(static_cast<std::size_t>(index));
  const double t = daysSinceJ2000 / kDaysPerCentury;
  OrbitalElements el;
  // a and e rates are in the element's own units per century, with no arcsecond conversion.
  el.a = row.a.base + row.a.rate * t;
  el.e = row.e.base + row.e.rate * t;
  el.i = AngleAt(row.i, t);
  el.node = AngleAt(row.node, t);
  el.perihelion = AngleAt(row.perihelion, t);
  el.meanLongitude = AngleAt(row.meanLongitude, t);
  return el;
}

double ReduceRadians(double x) {
  const double q = x / kTwoPi;
  // trunc keeps the sign of q, so a negative x leaves a negative remainder that the next step
  // lifts; e.g. x = -1 gives r = -1, then about 5.283.
  const double f = std::trunc(q);
  double r = (q - f) * kTwoPi;
  if (r < 0) r += kTwoPi;
  return r;
}

double SolveKepler(double meanAnomaly, double e) {
  const double m = meanAnomaly;
  // A second-order starting guess for the eccentric anomaly, close enough for Newton's method at
  // the table's small eccentricities.
  double ecc = m + e * std::sin(m) * (1.0 + e * std::cos(m));
  for (int round = 0;; ++round) {
    // Checked before each Newton step, so a non-finite starting guess or 1000 steps without
    // settling throws.
    if (round >= kKeplerRoundLimit || !std::isfinite(ecc)) throw std::domain_error("Kepler's equation did not settle");
    const double previous = ecc;
    ecc = previous - (previous - e * std::sin(previous) - m) / (1.0 - e * std::cos(previous));
    if (!(std::fabs(ecc - previous) > kKeplerTolerance)) break;
  }
  // Half-angle form tan(v/2) = sqrt((1+e)/(1-e)) tan(E/2); atan gives -pi..pi, so a negative v is
  // moved up one turn.
  double v = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(ecc / 2.0));
  if (v < 0) v += kTwoPi;
  return v;
}

EarthPlace EarthAt(double daysSinceJ2000) {
  const OrbitalElements earth = LookUpElements(static_cast<int>(PlanetIndex::Earth), RequireBounded(daysSinceJ2000));
  const double v = SolveKepler(ReduceRadians(earth.meanLongitude - earth.perihelion), earth.e);
  // Distance from the Sun on the conic: a(1 - e^2) / (1 + e cos v).
  const double r = earth.a * (1.0 - earth.e * earth.e) / (1.0 + earth.e * std::cos(v));
  // The angle is measured from perihelion alone, ignoring node and inclination, so the Earth lies
  // in the ecliptic plane.
  return {r * std::cos(v + earth.perihelion), r * std::sin(v + earth.perihelion)};
}

double PlanetLongitude(int index, double daysSinceJ2000) {
  return PlanetLongitude(index, daysSinceJ2000, EarthAt(daysSinceJ2000));
}

double PlanetLongitude(int index, double daysSinceJ2000, const EarthPlace& earth) {
  const OrbitalElements body = LookUpElements(index, RequireBounded(daysSinceJ2000));
  // The Sun is the Earth's own entry seen from the Earth: the origin.
  double x = 0, y = 0;
  if (index != static_cast<int>(PlanetIndex::Earth)) {
    const double v = SolveKepler(ReduceRadians(body.meanLongitude - body.perihelion), body.e);
    const double r = body.a * (1.0 - body.e * body.e) / (1.0 + body.e * std::cos(v));
    // Argument of latitude; the two lines below rotate the orbit by node and inclination into the
    // ecliptic, and the height above it is dropped.
    const double u = v + body.perihelion - body.node;
    x = r * (std::cos(body.node) * std::cos(u) - std::sin(body.node) * std::sin(u) * std::cos(body.i));
    y = r * (std::sin(body.node) * std::cos(u) + std::cos(body.node) * std::sin(u) * std::cos(body.i));
  }

  // For the Earth's own index this is origin minus Earth, the Sun's direction. TwoArgArctan gives
  // -180..180 degrees, so only the upward loop acts: -90 becomes 270.
  double lambda = TwoArgArctan(x - earth.x, y - earth.y) * 180.0 / kPi;
  while (lambda > 360.0) lambda -= 360.0;
  while (lambda < 0.0) lambda += 360.0;
  return lambda;
}

double MoonNodeDegreesAt(double daysSinceJ2000) {
  // The node moves backwards at 0.0529538083 degrees a day from 125.1228 at day 0.
  const double n = ReduceRadians((kNode0 - kNodePerDay * RequireBounded(daysSinceJ2000)) * kDegToRad);
  return std::fabs(n * 180.0 / kNodePi - 1.0);
}

double SouthNodeDegrees(double northNodeDegrees) {
  // e.g. 250 gives 430, reduced to 70; 180 gives 360, which is kept.
  double south = RequireBounded(northNodeDegrees) + 180.0;
  while (south > 360.0) south -= 360.0;
  return south;
}

}  // namespace rizu
