#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rizu::cli {

// Breaks every line of a text that is longer than `width` characters at
// blanks, so that no line is longer unless one word is. A broken line goes
// on under its own text: under the description of an option line
// ("  --zone TEXT    Time zone: ..."), else under its first character.
// Characters are counted as UTF-8 code points; line ends stay as they are.
std::string WrapLines(std::string_view text, std::size_t width);

// The same for running text such as the reading's paragraphs, whose lines
// go on under their first character whatever blanks they hold.
std::string WrapParagraphs(std::string_view text, std::size_t width);

}  // namespace rizu::cli
