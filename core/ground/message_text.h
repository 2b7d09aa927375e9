#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rizu {

// Code points of a value that an error message shows before cutting it.
inline constexpr std::size_t kShownValueLimit = 64;

// A value as an error message quotes it: in double quotes, with every
// control character, the quote and the backslash escaped (\n, \t, \x1B,
// \u0085, \", \\) and every byte that is not UTF-8 shown as \xC3, so that
// nothing of the value can act on the terminal. A value of more than
// `limit` code points is cut after `limit` of them and followed by its
// length: "aaaa..." (100000 characters).
std::string QuotedForMessage(std::string_view value, std::size_t limit = kShownValueLimit);

// A whole message built elsewhere with its values in it: the same escapes
// of control characters and stray bytes (quotes and backslashes stay as
// they are); cut after `limit` code points with its length.
std::string EscapedForMessage(std::string_view message, std::size_t limit);

}  // namespace rizu
