#include "core/ground/text_conversion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ground/decimal_number.h"

namespace rizu {

std::string_view TrimBlanksView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string TrimBlanks(std::string_view text) { return std::string(TrimBlanksView(text)); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent of a number's first significant digit, its exponent part
// included: 2 for "123", -3 for "0.001", 399 for "1e399".
// Given:    a text IsPlainDecimal accepts, not zero
// Returns:  the exponent; an exponent part is read up to kExponentSaturation,
//           far beyond any double, so that no length of digits overflows it
std::int64_t DecimalMagnitude(std::string_view s) {
  constexpr std::int64_t kExponentSaturation = 1'000'000'000;
  std::size_t i = (s.front() == '+' || s.front() == '-') ? 1 : 0;
  bool significant = false;
  std::int64_t integerDigits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    if (significant || s[i] != '0') significant = true, ++integerDigits;
  }
  std::int64_t magnitude = significant ? integerDigits - 1 : 0;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      if (!significant) --magnitude, significant = s[i] != '0';
    }
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::int64_t exponent = 0;
    for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), kExponentSaturation);
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

// An optional minus sign and one to nine digits, nothing else: what the
// fields nearly always hold. Read without the floating-point parser; nine
// digits fit an int, and a double holds the value exactly, as the parser
// would give it.
std::optional<int> ShortWholeNumber(std::string_view s) {
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty() || s.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// A whole number as a 16-bit integer; `text` names it in the failure.
std::int16_t InRange16(double rounded, std::string_view text) {
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
    throw ConversionError("number out of the 16-bit range: \"" + std::string(text) + "\"");
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace

std::int16_t ToInteger16(std::string_view text) {
  const std::string_view trimmed = TrimBlanksView(text);
  if (!IsPlainDecimal(trimmed)) throw ConversionError("not a number: \"" + std::string(trimmed) + "\"");
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (const std::optional<int> whole = ShortWholeNumber(digits)) return InRange16(*whole, trimmed);
  const DecimalReading reading = ReadDecimal(digits);
  double value = reading.value;
  if (reading.ec == std::errc::result_out_of_range) {
    // Beyond a double either way: a tiny value rounds to 0, a huge one is out
    // of range.
    if (DecimalMagnitude(digits) > 0) throw ConversionError("number too large: \"" + std::string(trimmed) + "\"");
    value = 0;
  } else if (reading.ec != std::errc()) {
    throw ConversionError("not a number: \"" + std::string(trimmed) + "\"");
  }
  return InRange16(std::nearbyint(value), trimmed);  // default rounding: half to even
}

}  // namespace rizu
