#include "core/engine/numeric_routines.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/engine/angle_constants.h"

namespace rizu {

double CheckedDivide(double numerator, double denominator) {
  if (denominator == 0.0) throw std::domain_error("division by zero");
  return numerator / denominator;
}

void ThrowValueOutOfRange() { throw std::domain_error("value out of range"); }

double JulianDayNumber(int year, int month, int day) {
  const double m = 12.0 * (year + 4800.0) + month - 3.0;
  const double k = m - 12.0 * Int(m / 12.0);
  double n = day + Int((365.0 * m + 2.0 * k + 7.0) / 12.0) + Int(m / 48.0) - 32083.0;
  if (n > 2299171.0) n = n + Int(m / 4800.0) - Int(m / 1200.0) + 38.0;
  return n;
}

std::string FormatCalendarDate(double julianDay) {
  std::string text;
  AppendCalendarDate(text, julianDay);
  return text;
}

void AppendCalendarDate(std::string& out, double julianDay) {
  double l = Int(RequireBounded(julianDay) + 0.5) + 68569.0;
  const double n = Int(4.0 * l / 146097.0);
  l = l - Int((146097.0 * n + 3.0) / 4.0);
  const double i = Int(4000.0 * (l + 1.0) / 1461001.0);
  l = l - Int(1461.0 * i / 4.0) + 31.0;
  const double j = Int(80.0 * l / 2447.0);
  const double day = l - Int(2447.0 * j / 80.0);
  l = Int(j / 11.0);
  const double month = j + 2.0 - 12.0 * l;
  const double year = 100.0 * (n - 49.0) + i + l;
  // A bounded day gives month, day and year far inside the bound, so the
  // appends below cannot fail.
  out += "(M/D/Y) ";
  AppendWholeNumber(out, month);
  out += '/';
  AppendWholeNumber(out, day);
  out += '/';
  AppendWholeNumber(out, year);
}

double TwoArgArctan(double x, double y) {
  const double sign = y > 0 ? 1.0 : (y < 0 ? -1.0 : 0.0);
  if (x > 0) return std::atan(y / x);
  if (x == 0) return y == 0 ? 0.0 : sign * kPi / 2.0;
  // x < 0: a point on the negative x-axis lies at pi, not at 0.
  if (y == 0) return kPi;
  return (kPi - std::atan(std::fabs(y / x))) * sign;
}

double ArcTan2(double y, double x) { return TwoArgArctan(x, y); }

double ArcSin(double x) {
  if (std::fabs(x) > 1.0 || std::isnan(x)) throw std::domain_error("arc sine of a value outside -1..1");
  if (std::fabs(x) == 1.0) return x > 0 ? kHalfPi : -kHalfPi;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

std::string WholeNumberText(double wholeNumber) {
  std::string text;
  AppendWholeNumber(text, wholeNumber);
  return text;
}

void AppendWholeNumber(std::string& out, double wholeNumber) {
  // Within the bound a long long holds the value exactly; to_chars writes it
  // as std::to_string would, without a string of its own.
  char digits[24];
  const long long value = static_cast<long long>(RequireBounded(wholeNumber));
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace rizu
