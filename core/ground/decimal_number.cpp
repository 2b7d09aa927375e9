#include "core/ground/decimal_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <version>

namespace rizu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

#if defined(__cpp_lib_to_chars)

// The standard library reads floating-point text itself, locale-free and
// correctly rounded.
// Given:    a text IsPlainDecimal accepts, without a plus sign
DecimalReading Convert(std::string_view s) {
  DecimalReading reading;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  reading.ec = end == s.data() + s.size() ? ec : std::errc::invalid_argument;
  if (reading.ec == std::errc()) reading.value = value;
  return reading;
}

#else

// Whether the digits before the exponent are all zero.
bool IsZeroMantissa(std::string_view s) {
  for (const char c : s) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return false;
  }
  return true;
}

// A standard library without the floating-point std::from_chars (LLVM's
// libc++ 14, for one) still reads numbers through a stream; in the classic
// locale the stream is correctly rounded too and owes nothing to the global
// locales. Its report of a number beyond a double differs between the
// libraries, so the value decides: an overflow leaves an infinity (or the
// largest double with failbit), an underflow zero for digits that are not
// all zero. A subnormal may come with failbit and is kept, as
// std::from_chars keeps it.
// Given:    a text IsPlainDecimal accepts, without a plus sign
DecimalReading Convert(std::string_view s) {
  std::istringstream in{std::string(s)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  DecimalReading reading;
  const bool overflow =
      std::isinf(value) || (in.fail() && std::fabs(value) == std::numeric_limits<double>::max());
  if (overflow || (value == 0 && !IsZeroMantissa(s))) {
    reading.ec = std::errc::result_out_of_range;
  } else if (!in.eof() || (in.fail() && value == 0)) {
    reading.ec = std::errc::invalid_argument;  // not read to the end, or not at all
  } else {
    reading.value = value;
    reading.ec = std::errc();
  }
  return reading;
}

#endif

}  // namespace

bool IsPlainDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

DecimalReading ReadDecimal(std::string_view text) {
  if (!IsPlainDecimal(text)) return {};
  if (text.front() == '+') text.remove_prefix(1);
  return Convert(text);
}

}  // namespace rizu
