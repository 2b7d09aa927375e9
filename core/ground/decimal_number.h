#pragma once

#include <string_view>
#include <system_error>

namespace rizu {

// Whether a whole text is a plain decimal number: an optional sign, digits
// with an optional fraction ("12", "12.5", ".5", "5.") and an optional
// exponent ("e-3", "E+07"). Nothing else: no blanks, no hex, no "inf" or
// "nan", no thousands separators.
bool IsPlainDecimal(std::string_view text);

// A decimal number read into a double, reported the way std::from_chars
// reports it.
struct DecimalReading {
  double value = 0;                         // 0 unless ec is std::errc()
  std::errc ec = std::errc::invalid_argument;
};

// Reads a whole text that IsPlainDecimal accepts as the nearest double, a
// tie to the one with the even last digit: the very value std::from_chars
// gives, whatever the C and C++ global locales are. ec is
//   std::errc()                     for a number that a double holds (a
//                                   subnormal included),
//   std::errc::result_out_of_range  for one beyond a double either way: it
//                                   would round to an infinity, or to zero
//                                   while not zero itself,
//   std::errc::invalid_argument     for a text IsPlainDecimal rejects.
DecimalReading ReadDecimal(std::string_view text);

}  // namespace rizu
