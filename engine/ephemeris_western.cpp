#include "engine/ephemeris_western.h"

#include <cmath>

#include "engine/moon_chart.h"
#include "engine/numeric_routines.h"
#include "engine/period_lords.h"
#include "engine/sign_tables.h"

namespace rizu {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kObliquity0 = 23.452294, kObliquityPerCentury = 0.0130125;

// Adds the offset to a longitude and brings a negative result up once.
double WithSiderealOffset(double longitude, double offset) {
  double l = longitude + offset;
  if (l < 0) l += 360.0;
  return l;
}

// Julian day on which the birth's first major period ends: the birth lord's
// period, of which `remaining` is still ahead, counted from the birth day.
double FirstPeriodEnd(double julianDay, const LordShare& share) {
  return julianDay + kDaysPerYear * PeriodYearsOf(share.lord) * share.remaining;
}

std::string NextPeriodText(int lord, double firstEnd) {
  const std::string_view code = LordCode(NextLord(lord));
  std::string text(code);
  text += '/';
  text += code;
  text += "  ";
  text += FormatCalendarDate(firstEnd);
  return text;
}

// Half to the even neighbour, as the day difference has always been rounded.
double RoundHalfEven(double x) {
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction > 0.5) return lower + 1.0;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

void DeriveMoonChart(const BirthRecord& record, const CivilDate& today, EphemerisWestern& s) {
  // Birth moment.
  const SignedBirth birth = ApplySignRules(record);
  const double jd = JulianDayNumber(record.Year, record.Month, record.Day);
  const double ut = birth.universalHours;
  const double t0 = (jd - kJ2000 - 0.5) / kDaysPerCentury;
  const double gmst = GreenwichSiderealHours(t0, ut);
  const double t = (ut / 24.0 + (jd - kJ2000) - 0.5) / kDaysPerCentury;
  // The offset is evaluated and then set aside: positions stay tropical.
  s.SiderealOffset = SiderealOffsetAt(t);
  s.SiderealOffset = 0;
  const double obliquity = kObliquity0 - kObliquityPerCentury * t;

  // Geocentric Moon.
  const MoonSeriesPosition moon = MoonSeriesAt(t);
  s.MoonLongitude = moon.longitude;
  EclipticToEquatorial(s.MoonLongitude, moon.latitude, obliquity, s.MoonDeclination, s.MoonRightAscension);

  // Topocentric Moon, birth place at sea level.
  const ObserverPlace observer = ObserverAt(birth.longitude, birth.latitude, gmst);
  TopocentricMoon(observer, moon.parallax, s.MoonRightAscension, s.MoonDeclination);
  EquatorialToEcliptic(s.MoonRightAscension, s.MoonDeclination, obliquity, s.TopoMoonLongitude);

  // Geocentric results.
  s.MoonLongitude = WithSiderealOffset(s.MoonLongitude, s.SiderealOffset);
  s.MoonPositionText = FormatLongPosition(s.MoonLongitude);
  s.MoonMansion = MansionNameOf(s.MoonLongitude);
  const LordShare geo = LordOf(s.MoonLongitude);
  const int sub = SubPeriodLord(geo.remaining, geo.lord);
  const int subSub = SubSubPeriodLord(geo.remaining, geo.lord);
  const double firstEnd = FirstPeriodEnd(jd, geo);
  s.BirthPeriods = PeriodCodes(geo.lord, sub, subSub);
  s.NextPeriodStart = NextPeriodText(geo.lord, firstEnd);

  // Topocentric results and their comparison.
  s.TopoMoonLongitude = WithSiderealOffset(s.TopoMoonLongitude, s.SiderealOffset);
  s.TopoMoonPositionText = FormatLongPosition(s.TopoMoonLongitude);
  s.TopoMoonMansion = MansionNameOf(s.TopoMoonLongitude);
  const LordShare topo = LordOf(s.TopoMoonLongitude);
  const int topoSub = SubPeriodLord(topo.remaining, topo.lord);
  const double topoFirstEnd = FirstPeriodEnd(jd, topo);
  double diff = RoundHalfEven(std::fabs(topoFirstEnd - firstEnd));
  if (topo.lord != geo.lord) {
    if (geo.lord < topo.lord) {
      diff = kDaysPerYear * PeriodYearsOf(topo.lord) - diff;
    } else {
      diff = RoundHalfEven(std::fabs(kDaysPerYear * PeriodYearsOf(geo.lord) - diff));
    }
  }
  const int topoSubSub = SubSubPeriodLord(topo.remaining, topo.lord);
  s.TopoBirthPeriods = PeriodCodes(topo.lord, topoSub, topoSubSub);
  s.TopoNextPeriodStart = NextPeriodText(topo.lord, topoFirstEnd);
  s.PeriodOffsetText = PeriodOffsetText(diff);

  // Periods running today: the cycle walked from the end of the birth's
  // first period starts with the lord after the birth lord.
  const double todayJd = JulianDayNumber(today.year, today.month, today.day);
  s.CurrentPeriods = PeriodsAtDay(todayJd - firstEnd, NextLord(geo.lord));
  s.TopoCurrentPeriods = PeriodsAtDay(todayJd - topoFirstEnd, NextLord(topo.lord));

  if (auto name = SignNameOf(s.MoonPositionText)) s.MoonSignName = *name;
}

}  // namespace rizu
