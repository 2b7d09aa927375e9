#pragma once

#include <cmath>
#include <string>

namespace rizu {

// The engines' Int: the integer part rounded towards minus infinity.
// Given: any finite x. Returns: the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }

// Quotient that fails loudly instead of producing an infinity or NaN.
// Given: numerator and denominator. Returns: their quotient.
// Throws std::domain_error when the denominator is zero.
double CheckedDivide(double numerator, double denominator);

// The failure of RequireBounded, kept out of line: the check itself runs
// many times in every calculation and is inlined.
[[noreturn]] void ThrowValueOutOfRange();

// Stops a calculation whose value left the finite range, so that no later
// "while" reduction can run forever. Returns x unchanged when it is finite
// and below 1e9 in size; throws std::domain_error otherwise.
inline double RequireBounded(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9) ThrowValueOutOfRange();
  return x;
}

// Julian day number of a civil date, at noon.
// Given: year, month (1-12) and day as whole numbers; a day beyond the end
//        of its month counts on into the next month.
// Returns: the Julian day number (2451545 for 2000-01-01), a whole number.
// Dates above day 2299171 are Gregorian, those below Julian.
double JulianDayNumber(int year, int month, int day);

// Civil date of a Julian day, as text.
// Given: a Julian day, possibly with a fraction (0.5 or more moves to the
//        next day). Returns: "(M/D/Y) " followed by month/day/year, for
//        example "(M/D/Y) 1/1/2000" for 2451545.
std::string FormatCalendarDate(double julianDay);

// The same text appended to `out`. Throws std::domain_error, before
// appending anything, when julianDay is not finite or beyond 1e9 in size.
void AppendCalendarDate(std::string& out, double julianDay);

// Angle of the point (x, y).
// Given: coordinates x and y. Returns: radians in -pi < angle <= pi; 0 at
// the origin; pi for a point on the negative x-axis.
double TwoArgArctan(double x, double y);

// The same angle with the arguments in (y, x) order.
double ArcTan2(double y, double x);

// Arc sine. Given: x in -1..1. Returns: radians in -pi/2..pi/2, exactly
// +-1.5707963267949 at +-1. Throws std::domain_error for |x| > 1.
double ArcSin(double x);

// A whole-number double written in plain decimal form, no leading zeros and
// no fraction ("-3", "0", "2051").
std::string WholeNumberText(double wholeNumber);

// The same text appended to `out`; `out` is left as it was when it throws.
void AppendWholeNumber(std::string& out, double wholeNumber);

}  // namespace rizu
