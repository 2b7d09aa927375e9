/*
 * Drops each CR that directly precedes an LF and writes every LF as the chosen break; a lone CR is
 * copied unchanged.
 */
#include "cli/line_endings.h"

namespace rizu::cli {

std::string WithLineEndings(std::string_view text, bool crlf) {
  std::string out;
  // Leaves room for about one added CR per 16 characters.
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF writes the break
    if (text[i] == '\n') {
      out += crlf ? "\r\n" : "\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace rizu::cli
