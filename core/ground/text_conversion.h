#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rizu {

// A text that cannot become the number a field needs.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Removes leading and trailing blanks (spaces only; tabs and other white
// space are part of the text).
std::string TrimBlanks(std::string_view text);

// The same trimmed text as a view into `text`, for readers that need no copy.
std::string_view TrimBlanksView(std::string_view text);

// Converts a text to a 16-bit signed integer the way the entry window's
// fields are read: surrounding blanks ignored, an optional sign, digits with
// an optional fraction and exponent; a fraction is rounded to the nearest
// integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Throws ConversionError for an empty or non-numeric text and for a value
// outside -32768..32767.
std::int16_t ToInteger16(std::string_view text);

}  // namespace rizu
