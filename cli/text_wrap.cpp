#include "cli/text_wrap.h"

#include <algorithm>

namespace rizu::cli {
namespace {

// Code points in a UTF-8 text: every byte but the continuation bytes.
std::size_t Columns(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Where a broken line goes on: under an option's description (two or more
// blanks after the option's name), else under its first character.
std::size_t HangingIndent(std::string_view line, bool optionColumns) {
  const std::size_t lead = line.find_first_not_of(' ');
  if (lead == std::string_view::npos) return 0;
  if (!optionColumns) return lead;
  const std::size_t gap = line.find("  ", lead);
  if (gap != std::string_view::npos) {
    const std::size_t text = line.find_first_not_of(' ', gap);
    if (text != std::string_view::npos) return Columns(line.substr(0, text));
  }
  return lead;
}

// Ends the line being written at the blanks it ends with.
void BreakLine(std::string& out, const std::string& indent) {
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += '\n';
  out += indent;
}

void WrapLine(std::string_view line, std::size_t width, bool optionColumns, std::string& out) {
  if (Columns(line) <= width) {
    out.append(line);
    return;
  }
  const std::string indent(std::min(HangingIndent(line, optionColumns), width / 2), ' ');
  std::size_t column = 0;
  bool first = true;
  std::size_t at = 0;
  // The blanks that lead the line are kept; words follow one blank apart.
  const std::size_t lead = line.find_first_not_of(' ');
  out.append(line.substr(0, lead));
  column = lead;
  at = lead;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view word = line.substr(at, end - at);
    std::size_t blanks = 0;
    std::size_t next = end;
    while (next < line.size() && line[next] == ' ') ++next, ++blanks;
    if (!word.empty()) {
      if (!first && column + Columns(word) > width) {
        BreakLine(out, indent);
        column = indent.size();
      }
      out.append(word);
      column += Columns(word);
      first = false;
    }
    // Blanks inside the line stay, unless the line breaks at them.
    if (next < line.size() && column + blanks < width) {
      out.append(blanks, ' ');
      column += blanks;
    } else if (next < line.size()) {
      BreakLine(out, indent);
      column = indent.size();
      first = true;
    }
    at = next;
  }
}

std::string Wrap(std::string_view text, std::size_t width, bool optionColumns) {
  std::string out;
  out.reserve(text.size() + text.size() / width + 1);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    WrapLine(text.substr(0, end), width, optionColumns, out);
    if (end == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace

std::string WrapLines(std::string_view text, std::size_t width) { return Wrap(text, width, true); }

std::string WrapParagraphs(std::string_view text, std::size_t width) { return Wrap(text, width, false); }

}  // namespace rizu::cli
