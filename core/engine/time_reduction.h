#pragma once

#include "core/record/birth_record.h"
#include "core/ground/civil_date.h"

namespace rizu {

// Chart-angle clock.

// Julian centuries since Julian date 2415020.0 (1900 January 0.5).
// Given: J0, the Julian day number of the local birth date, and universal
//   hours (not reduced to 0..24). Returns: centuries.
double CenturiesSince1900(double julianDay0, double universalHours);

// Local sidereal angle.
// Given: universal hours, centuries since 1900 and the signed longitude in
//   degrees (positive west). Returns: radians; reduced only from above, so
//   a negative angle stays negative.
double SiderealAngleRadians(double universalHours, double centuriesT, double longitude);

// Mean obliquity of the ecliptic. Given: centuries since 1900.
// Returns: radians.
double ObliquityRadians(double centuriesT);

// Chart-table clock.

// The birth moment moved to universal time by the zone's signed texts alone
// (west-positive whole hours, then whole minutes, with calendar carry);
// daylight saving plays no part on this clock.
// Throws when the record's date and time name no real moment or a zone text
// holds no whole number.
LocalDateTime UniversalMomentOf(const BirthRecord& record);

// Days from Julian date 2451545.0 (2000 January 1, 12:00) to a moment.
// Given: year, month, day, hour, minute. Returns: days with the time of day
// as a fraction. Every fourth year counts as a leap year, so the count agrees
// with the calendar from 1900-03-01 to 2100-02-28 only.
double DaysSinceJ2000(int year, int month, int day, int hour, int minute);

}  // namespace rizu
