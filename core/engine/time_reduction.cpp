/*
 * Reduces a birth record to the numbers the chart math uses. CenturiesSince1900 gives the century
 * count T that SiderealAngleRadians and ObliquityRadians take. UniversalMomentOf moves the
 * record's local moment to universal time, and the fields of its result match DaysSinceJ2000's
 * arguments, which turn a moment into a fractional day count.
 */
#include "core/engine/time_reduction.h"

#include <stdexcept>

#include "core/engine/angle_constants.h"
#include "core/engine/numeric_routines.h"
#include "core/engine/time_constants.h"
#include "core/ground/text_conversion.h"

namespace rizu {
namespace {

// Sidereal angle series (hours).
constexpr double kSiderealHours0 = 6.6460656;
constexpr double kSiderealHoursPerCentury = 2400.0513;
constexpr double kSiderealHoursPerCentury2 = 0.0000258;

// Day count of 2000 January 1.5 in the four-year-leap day formula.
constexpr double kJ2000DayCount = 730531.5;

}  // namespace

double CenturiesSince1900(double julianDay0, double universalHours) {
  // The -0.5 and the hours fraction cancel at noon: J0 = 2415020.0 with 12 universal hours gives
  // (0 + 0.5 - 0.5) / 36525 = 0 centuries.
  return ((julianDay0 - kJulianDay1900) + universalHours / 24.0 - 0.5) / kDaysPerCentury;
}

double SiderealAngleRadians(double universalHours, double centuriesT, double longitude) {
  // Multiplying the hour sum by 15 gives degrees. At T = 1 the century term alone gives 15 *
  // 2400.0513, about 36000.8 degrees, so the reduction below subtracts 360 about a hundred times.
  double s = 15.0 * (universalHours + kSiderealHours0 + kSiderealHoursPerCentury * centuriesT +
                     kSiderealHoursPerCentury2 * centuriesT * centuriesT) -
             longitude;
  RequireBounded(s);
  while (s >= 360.0) s -= 360.0;
  return s * kDegToRad;
}

double ObliquityRadians(double centuriesT) {
  return ObliquityDegrees(centuriesT) * kDegToRad;
}

LocalDateTime UniversalMomentOf(const BirthRecord& r) {
  // Validating first keeps impossible dates out of AddMinutes: DaysFromCivil would count February
  // 30 of a common year as March 2.
  if (!IsValidDate(r.Year, r.Month, r.Day) || !IsValidClockTime(r.Hour, r.Minute)) {
    throw std::invalid_argument("the birth date and time name no calendar moment");
  }
  const LocalDateTime local{r.Year, r.Month, r.Day, r.Hour, r.Minute};
  // The hour is widened to 64 bits before it is multiplied by 60. Adding the west-positive zone
  // gives universal time, so 19:30 at zone 5 becomes 00:30 on the next day.
  const LocalDateTime shifted = AddMinutes(local, 60 * static_cast<std::int64_t>(ToInteger16(r.ZoneHourText)));
  return AddMinutes(shifted, ToInteger16(r.ZoneMinuteText));
}

double DaysSinceJ2000(int year, int month, int day, int hour, int minute) {
  const double y = year;
  const double m = month;
  // The time of day enters as a fraction of a day, so 18:00 adds 0.75.
  return 367.0 * y - Int(7.0 * (y + Int((m + 9.0) / 12.0)) / 4.0) + Int(275.0 * m / 9.0) + day - kJ2000DayCount +
         (hour + minute / 60.0) / 24.0;
}

}  // namespace rizu
