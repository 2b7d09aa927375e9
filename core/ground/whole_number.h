#pragma once

#include <optional>
#include <string_view>

namespace rizu {

// A whole decimal number that is the entire text.
// Given:    text such as "42" or "-7"; no blanks, no '+', no decimal point
// Returns:  its value, or nothing for an empty text, any other character,
//           or a value outside int
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace rizu
