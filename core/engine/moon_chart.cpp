/*
 * Derives the Moon chart. The Moon's geocentric position comes from truncated lunar periodic
 * series, and its topocentric position from a parallax correction for the birth place. Each
 * position yields a sign text, a lunar mansion and its period lords. DeriveMoonChart drives the
 * steps in a fixed order, writing the EphemerisWestern fields as it goes, and compares the end of
 * the birth's first period under both positions. TopocentricMoon both reads and overwrites its
 * right ascension and declination parameters.
 */
#include "core/engine/moon_chart.h"

#include <array>
#include <cmath>

#include "core/engine/angle_constants.h"
#include "core/engine/numeric_routines.h"
#include "core/engine/period_lords.h"
#include "core/engine/sign_tables.h"
#include "core/engine/time_constants.h"

namespace rizu {
namespace {

// One periodic term of the lunar series: multiples of D, M, M' and F in the
// argument, the coefficient in degrees, and whether the Earth's eccentricity
// factor E multiplies it once.
struct SeriesTerm {
  // Multiples of the elongation D, the Sun's anomaly M, the Moon's anomaly M' and the latitude
  // argument F. Their weighted sum, in radians, is the term's argument.
  int d, m, mp, f;
  double coefficient;
  // True on every term here whose argument contains M, and false on the rest; the value is
  // multiplied by E once.
  bool timesE;
};

// Longitude terms (sines), degrees.
constexpr std::array<SeriesTerm, 25> kLongitudeTerms{{
    {0, 0, 1, 0, 6.288774, false},   {2, 0, -1, 0, 1.274027, false}, {2, 0, 0, 0, 0.658314, false},
    {0, 0, 2, 0, 0.213618, false},   {0, 1, 0, 0, -0.185116, true},  {0, 0, 0, 2, -0.114332, false},
    {2, 0, -2, 0, 0.058793, false},  {2, -1, -1, 0, 0.057066, true}, {2, 0, 1, 0, 0.053322, false},
    {2, -1, 0, 0, 0.045758, true},   {0, 1, -1, 0, -0.040923, true}, {1, 0, 0, 0, -0.034720, false},
    {0, 1, 1, 0, -0.030383, true},   {2, 0, 0, -2, 0.015327, false}, {0, 0, 1, 2, -0.012528, false},
    {0, 0, 1, -2, 0.010980, false},  {4, 0, -1, 0, 0.010675, false}, {0, 0, 3, 0, 0.010034, false},
    {4, 0, -2, 0, 0.008548, false},  {2, 1, -1, 0, -0.007888, true}, {2, 1, 0, 0, -0.006766, true},
    {1, 0, -1, 0, -0.005163, false}, {1, 1, 0, 0, 0.004987, true},   {2, -1, 1, 0, 0.004036, true},
    {2, 0, 2, 0, 0.003994, false},
}};

// Latitude terms (sines), degrees.
constexpr std::array<SeriesTerm, 24> kLatitudeTerms{{
    {0, 0, 0, 1, 5.128122, false},   {0, 0, 1, 1, 0.280602, false},  {0, 0, 1, -1, 0.277693, false},
    {2, 0, 0, -1, 0.173237, false},  {2, 0, -1, 1, 0.055413, false}, {2, 0, -1, -1, 0.046271, false},
    {2, 0, 0, 1, 0.032573, false},   {0, 0, 2, 1, 0.017198, false},  {2, 0, 1, -1, 0.009266, false},
    {0, 0, 2, -1, 0.008823, false},  {2, -1, 0, -1, 0.008247, true}, {2, 0, -2, -1, 0.004324, false},
    {2, 0, 1, 1, 0.004200, false},   {-2, -1, 0, 1, 0.003372, true}, {2, -1, -1, 1, 0.002472, true},
    {2, -1, 0, 1, 0.002222, true},   {2, -1, -1, -1, 0.002072, true}, {0, -1, 1, 1, 0.001877, true},
    {4, 0, -1, -1, 0.001828, false}, {0, 1, 0, 1, -0.001803, true},  {0, 0, 0, 3, -0.001750, false},
    {0, -1, 1, -1, 0.001570, true},  {1, 0, 0, 1, -0.001487, false}, {0, 1, 1, 1, -0.001481, true},
}};

// Parallax terms (cosines), degrees, added to kParallax0.
constexpr std::array<SeriesTerm, 19> kParallaxTerms{{
    {0, 0, 1, 0, 0.051818, false},  {2, 0, -1, 0, 0.009531, false},  {2, 0, 0, 0, 0.007843, false},
    {0, 0, 2, 0, 0.002824, false},  {2, 0, 1, 0, 0.000857, false},   {2, -1, 0, 0, 0.000533, true},
    {2, -1, -1, 0, 0.000401, true}, {0, -1, 1, 0, 0.000320, true},   {1, 0, 0, 0, -0.000271, false},
    {0, 1, 1, 0, -0.000264, true},  {0, 0, -1, 2, -0.000198, false}, {0, 0, 3, 0, 0.000173, false},
    {4, 0, -1, 0, 0.000167, false}, {0, 1, 0, 0, -0.000111, true},   {4, 0, -2, 0, 0.000103, false},
    {-2, 0, 2, 0, -0.000084, false}, {2, 1, 0, 0, -0.000083, true},  {2, 0, 2, 0, 0.000079, false},
    {4, 0, 0, 0, 0.000072, false},
}};

// Constant part of the horizontal parallax in degrees; MoonSeriesAt adds the cosine series to it.
constexpr double kParallax0 = 0.950724;

// Fundamental arguments: value at J2000.0 and rate per Julian century,
// degrees.
constexpr double kMeanLongitude0 = 218.3164591, kMeanLongitudeRate = 481267.88134236;
constexpr double kElongation0 = 297.8502042, kElongationRate = 445267.1115168;
constexpr double kSunAnomaly0 = 357.5291092, kSunAnomalyRate = 35999.0502909;
constexpr double kMoonAnomaly0 = 134.9634114, kMoonAnomalyRate = 477198.8676313;
constexpr double kLatitudeArgument0 = 93.2720993, kLatitudeArgumentRate = 483202.0175273;
// Coefficients of E = 1 − 0.002516 t − 0.0000074 t², with t in Julian centuries.
constexpr double kEccentricity1 = 0.002516, kEccentricity2 = 0.0000074;

// Greenwich sidereal time series, hours.
constexpr double kGmst0 = 6.697374558, kGmst1 = 2400.051336, kGmst2 = 0.000025862, kGmstPerUtHour = 1.002737909;

// Sidereal offset series: nutation node and solar longitude (degrees),
// amplitudes and precession (arc seconds).
constexpr double kOffsetNode0 = 125.044555, kOffsetNode1 = 1934.1361849, kOffsetNode2 = 0.0020762;
constexpr double kOffsetSun0 = 280.466449, kOffsetSun1 = 36000.7698231, kOffsetSun2 = 0.0003106;
constexpr double kOffsetNodeAmplitude = 17.23, kOffsetSunAmplitude = 1.27;
// Precession rate per century and its quadratic term, in arc seconds. The epoch constant is also
// in arc seconds and is subtracted whole.
constexpr double kPrecession1 = 5025.64, kPrecession2 = 1.11, kOffsetEpoch = 85886.27;

// Ratio of the Earth's polar to equatorial radius.
constexpr double kPolarRatio = 0.996647;

struct Arguments {
  double d, m, mp, f, e;
};

// Sums coefficient × wave(argument) over any of the term arrays; `wave` is the sine for longitude
// and latitude and the cosine for parallax. Example: term {2, 0, -1, 0, 1.274027} adds 1.274027 ·
// sin(2D − M').
double SumTerms(const auto& terms, const Arguments& a, double (*wave)(double)) {
  double sum = 0;
  for (const SeriesTerm& t : terms) {
    double value = t.coefficient * wave(t.d * a.d + t.m * a.m + t.mp * a.mp + t.f * a.f);
    if (t.timesE) value *= a.e;
    sum += value;
  }
  return sum;
}

double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }

// Adds the offset to a longitude and brings a negative result up once.
double WithSiderealOffset(double longitude, double offset) {
  double l = longitude + offset;
  // Only one 360 is added, so a result below -360 stays negative. With the offset at 0, as
  // DeriveMoonChart sets it, a non-negative longitude passes unchanged.
  if (l < 0) l += 360.0;
  return l;
}

// Julian day on which the birth's first major period ends: the birth lord's
// period, of which `remaining` is still ahead, counted from the birth day.
double FirstPeriodEnd(double julianDay, const LordShare& share) {
  // The lord's full period in years, times the share still ahead, in days. Example: a 20-year lord
  // with 0.25 remaining ends 5 × kDaysPerYear days after the birth day.
  return julianDay + kDaysPerYear * PeriodYearsOf(share.lord) * share.remaining;
}

// The next major period and the day it starts, "Ve/Ve  (M/D/Y) 3/5/1975",
// written over `text`; `text` is left as it was when it throws.
void WriteNextPeriodText(int lord, double firstEnd, std::string& text) {
  const std::string_view code = LordCode(NextLord(lord));
  // The date fails only for a day out of range, checked here before the
  // text is touched.
  RequireBounded(firstEnd);
  text.clear();
  // The next lord's code appears twice, on either side of the slash, followed by two blanks and
  // the date.
  text += code;
  text += '/';
  text += code;
  text += "  ";
  AppendCalendarDate(text, firstEnd);
}

// Half to the even neighbour, as the day difference has always been rounded.
double RoundHalfEven(double x) {
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction > 0.5) return lower + 1.0;
  if (fraction < 0.5) return lower;
  // An exact half keeps an even floor and raises an odd one: 4.5 gives 4 and 5.5 gives 6. For -3.5
  // the floor is -4 and fmod(-4, 2) is 0, so the result is -4.
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

double GreenwichSiderealHours(double t0, double ut) {
  // Sidereal hours from the century count t0 plus the UT hours scaled to the sidereal rate. The
  // loops then fold the value into range; exactly 24 is left as it is, since only values above 24
  // are reduced.
  double g = kGmst0 + kGmst1 * t0 + kGmst2 * t0 * t0 + kGmstPerUtHour * ut;
  RequireBounded(g);
  while (g < 0) g += 24.0;
  while (g > 24.0) g -= 24.0;
  return g;
}

double SiderealOffsetAt(double t) {
  // The nutation node's mean longitude, falling with time, and the Sun's mean longitude, both in
  // degrees.
  const double node = kOffsetNode0 - kOffsetNode1 * t + kOffsetNode2 * t * t;
  const double sun = kOffsetSun0 + kOffsetSun1 * t + kOffsetSun2 * t * t;
  const double nutation =
      kOffsetNodeAmplitude * std::sin(node * kDegToRad) + kOffsetSunAmplitude * std::sin(sun * kDegToRad);
  // The nutation terms, minus the accumulated precession and the epoch value, all in arc seconds;
  // dividing by 3600 gives degrees.
  return (nutation - t * (kPrecession1 + kPrecession2 * t) - kOffsetEpoch) / 3600.0;
}

MoonSeriesPosition MoonSeriesAt(double t) {
  // The mean longitude stays in degrees, while the four arguments below are turned into radians
  // for the series.
  const double meanLongitude = kMeanLongitude0 + kMeanLongitudeRate * t;
  Arguments a;
  a.d = (kElongation0 + kElongationRate * t) * kDegToRad;
  a.m = (kSunAnomaly0 + kSunAnomalyRate * t) * kDegToRad;
  a.mp = (kMoonAnomaly0 + kMoonAnomalyRate * t) * kDegToRad;
  a.f = (kLatitudeArgument0 + kLatitudeArgumentRate * t) * kDegToRad;
  a.e = 1.0 - kEccentricity1 * t - kEccentricity2 * t * t;

  MoonSeriesPosition p;
  p.latitude = SumTerms(kLatitudeTerms, a, Sine);
  p.parallax = kParallax0 + SumTerms(kParallaxTerms, a, Cosine);
  // Only the longitude is folded into 0..360; latitude and parallax stay as summed.
  double lambda = RequireBounded(meanLongitude + SumTerms(kLongitudeTerms, a, Sine));
  while (lambda < 0) lambda += 360.0;
  while (lambda > 360.0) lambda -= 360.0;
  p.longitude = lambda;
  return p;
}

void EclipticToEquatorial(double longitude, double latitude, double obliquity, double& declination,
                          double& rightAscension) {
  const double l = longitude * kDegToRad, b = latitude * kDegToRad, e = obliquity * kDegToRad;
  // Declination comes from the sine formula of the rotation by the obliquity, and right ascension
  // from the two-argument arctangent.
  declination = ArcSin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l)) * kRadToDeg;
  double a = ArcTan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) * kRadToDeg;
  if (a < 0) a += 360.0;
  // Degrees become hours at 15 degrees an hour, so 90 degrees gives 6 hours.
  rightAscension = a / 15.0;
}

double EquatorialToEcliptic(double rightAscension, double declination, double obliquity, double& longitude) {
  // The right ascension arrives in hours and is multiplied by 15 back to degrees before radians.
  const double a = 15.0 * rightAscension * kDegToRad, d = declination * kDegToRad, e = obliquity * kDegToRad;
  double l = ArcTan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a)) * kRadToDeg;
  if (l < 0) l += 360.0;
  longitude = l;
  // Returns the ecliptic latitude in degrees; the longitude goes out through the parameter.
  return ArcSin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a)) * kRadToDeg;
}

ObserverPlace ObserverAt(double longitude, double latitude, double greenwichSiderealHours) {
  ObserverPlace o;
  // A positive longitude lowers the local sidereal time, so longitudes are taken here as positive
  // west, at 15 degrees an hour.
  double lst = RequireBounded(-longitude / 15.0 + greenwichSiderealHours);
  while (lst < 0) lst += 24.0;
  while (lst > 24.0) lst -= 24.0;
  o.localSiderealHours = lst;
  // Reduced latitude u on the flattened Earth. With the observer at sea level, rho sin phi′ and
  // rho cos phi′ follow directly from u.
  const double u = std::atan(kPolarRatio * std::tan(latitude * kDegToRad));
  o.rhoSinPhi = kPolarRatio * std::sin(u);
  o.rhoCosPhi = std::cos(u);
  return o;
}

void TopocentricMoon(const ObserverPlace& o, double parallax, double& rightAscension, double& declination) {
  // Geocentric hour angle in degrees, from the local sidereal time and the incoming geocentric
  // right ascension, both in hours.
  const double hourAngle = 15.0 * (o.localSiderealHours - rightAscension);
  // The Moon's distance in Earth radii, as the reciprocal of the sine of the parallax.
  const double r = CheckedDivide(1.0, std::sin(parallax * kDegToRad));
  const double h = hourAngle * kDegToRad, d = declination * kDegToRad;
  const double shift =
      ArcTan2(o.rhoCosPhi * std::sin(h), r * std::cos(d) - o.rhoCosPhi * std::cos(h)) * kRadToDeg;
  const double shiftedHourAngle = (hourAngle + shift) * kDegToRad;
  // The right ascension is overwritten here. The declination below still uses the geocentric h and
  // d captured above, so this order must stay.
  rightAscension = rightAscension - shift / 15.0;
  const double ratio = CheckedDivide(r * std::sin(d) - o.rhoSinPhi, r * std::cos(d) * std::cos(h) - o.rhoCosPhi);
  // Both outputs are now topocentric.
  declination = std::atan(ratio * std::cos(shiftedHourAngle)) * kRadToDeg;
}

double PeriodOffsetDays(double julianDay, const LordShare& geo, const LordShare& topo) {
  // The two first-period ends are compared in days, and the gap is rounded half to even.
  double diff = RoundHalfEven(std::fabs(FirstPeriodEnd(julianDay, topo) - FirstPeriodEnd(julianDay, geo)));
  if (topo.lord != geo.lord) {
    // With different lords the ends fall in different periods, so the gap is corrected by a full
    // period. When the geocentric lord has the lower number, the topocentric lord's period is
    // used, unrounded. Otherwise the geocentric lord's period is used and the result is rounded
    // again.
    if (geo.lord < topo.lord) {
      diff = kDaysPerYear * PeriodYearsOf(topo.lord) - diff;
    } else {
      diff = RoundHalfEven(std::fabs(kDaysPerYear * PeriodYearsOf(geo.lord) - diff));
    }
  }
  return diff;
}

void DeriveMoonChart(const BirthRecord& record, const CivilDate& today, EphemerisWestern& s) {
  // Birth moment.
  const SignedBirth birth = ApplySignRules(record);
  // The Julian day is taken from the record's calendar date, while the clock hours come from the
  // sign rules.
  const double jd = JulianDayNumber(record.Year, record.Month, record.Day);
  const double ut = birth.universalHours;
  // t0 leaves the hours out and t adds ut/24 days; both subtract the same half day before dividing
  // by the century length.
  const double t0 = (jd - kJulianDay2000 - 0.5) / kDaysPerCentury;
  const double gmst = GreenwichSiderealHours(t0, ut);
  const double t = (ut / 24.0 + (jd - kJulianDay2000) - 0.5) / kDaysPerCentury;
  // The offset is evaluated and then set aside: positions stay tropical.
  s.SiderealOffset = SiderealOffsetAt(t);
  s.SiderealOffset = 0;
  const double obliquity = ObliquityDegrees(t);

  // Geocentric Moon.
  const MoonSeriesPosition moon = MoonSeriesAt(t);
  s.MoonLongitude = moon.longitude;
  // Writes the geocentric declination and right ascension into the state; TopocentricMoon then
  // turns these same fields topocentric.
  EclipticToEquatorial(s.MoonLongitude, moon.latitude, obliquity, s.MoonDeclination, s.MoonRightAscension);

  // Topocentric Moon, birth place at sea level.
  const ObserverPlace observer = ObserverAt(birth.longitude, birth.GeographicLatitude(), gmst);
  TopocentricMoon(observer, moon.parallax, s.MoonRightAscension, s.MoonDeclination);
  // The topocentric longitude is read from the converted fields, and the returned latitude is
  // dropped.
  EquatorialToEcliptic(s.MoonRightAscension, s.MoonDeclination, obliquity, s.TopoMoonLongitude);

  // Geocentric results.
  s.MoonLongitude = WithSiderealOffset(s.MoonLongitude, s.SiderealOffset);
  WriteLongPosition(s.MoonLongitude, s.MoonPositionText);
  s.MoonMansion = MansionNameOf(s.MoonLongitude);
  const LordShare geo = LordOf(s.MoonLongitude);
  // The sub and sub-sub lords come from the share still ahead of the birth lord.
  const int sub = SubPeriodLord(geo.remaining, geo.lord);
  const int subSub = SubSubPeriodLord(geo.remaining, geo.lord);
  const double firstEnd = FirstPeriodEnd(jd, geo);
  s.BirthPeriods = PeriodCodes(geo.lord, sub, subSub);
  // Every geocentric text is written before any topocentric one, so a throw here leaves the
  // topocentric texts from the previous run.
  WriteNextPeriodText(geo.lord, firstEnd, s.NextPeriodStart);

  // Topocentric results and their comparison.
  s.TopoMoonLongitude = WithSiderealOffset(s.TopoMoonLongitude, s.SiderealOffset);
  WriteLongPosition(s.TopoMoonLongitude, s.TopoMoonPositionText);
  s.TopoMoonMansion = MansionNameOf(s.TopoMoonLongitude);
  const LordShare topo = LordOf(s.TopoMoonLongitude);
  const int topoSub = SubPeriodLord(topo.remaining, topo.lord);
  const double topoFirstEnd = FirstPeriodEnd(jd, topo);
  // Computed from the unrounded period ends, and written out only after both next-period texts.
  const double diff = PeriodOffsetDays(jd, geo, topo);
  const int topoSubSub = SubSubPeriodLord(topo.remaining, topo.lord);
  s.TopoBirthPeriods = PeriodCodes(topo.lord, topoSub, topoSubSub);
  WriteNextPeriodText(topo.lord, topoFirstEnd, s.TopoNextPeriodStart);
  WritePeriodOffsetText(diff, s.PeriodOffsetText);

  // Periods running today: the cycle walked from the end of the birth's
  // first period starts with the lord after the birth lord.
  const double todayJd = JulianDayNumber(today.year, today.month, today.day);
  // Days elapsed since the first period ended, walked from the lord after the birth lord. A today
  // before that end gives a negative count, which is passed on as it is.
  s.CurrentPeriods = PeriodsAtDay(todayJd - firstEnd, NextLord(geo.lord));
  s.TopoCurrentPeriods = PeriodsAtDay(todayJd - topoFirstEnd, NextLord(topo.lord));

  // The sign name is taken from the geocentric position text, not from the topocentric one.
  UpdateSignName(s.MoonPositionText, s.MoonSignName);
}

}  // namespace rizu
