/*
 * Turns the runs a reading sink receives into one RTF document. AppendText escapes each run and
 * wraps it in a group carrying its colour index, bold and the current underline state. Colours
 * join the colour table on first use. Document later wraps the body in the header, font table and
 * that colour table, so it reflects only the runs appended before it is called.
 */
#include "core/reading/rtf_sink.h"

#include <algorithm>
#include <cstdint>

#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

// Font size of the reading box, in RTF half-points: 9.75 pt rounded to the
// nearest whole half-point (10 pt).
constexpr int kFontHalfPoints = 20;

// Code points below 0x20 and the single code point 0x7F fall outside printable ASCII; everything
// from 0x10000 up is split into a UTF-16 surrogate pair.
constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kSupplementaryBase = 0x10000;
constexpr char32_t kHighSurrogateBase = 0xD800;
constexpr char32_t kLowSurrogateBase = 0xDC00;

// A \u escape carries a signed 16-bit decimal number.
void AppendUnicodeEscape(std::string& out, char32_t unit) {
  const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(unit));
  out += "\\u" + std::to_string(value) + "?";
}

void AppendCodePoint(std::string& out, char32_t cp) {
  // Backslash and both braces are RTF syntax, so each is written after an escaping backslash.
  if (cp == U'\\' || cp == U'{' || cp == U'}') {
    out += '\\';
    out += static_cast<char>(cp);
  } else if (cp == U'\t') {
    out += "\\tab ";
  } else if (cp >= kFirstPrintable && cp < kDelete) {
    out += static_cast<char>(cp);
  } else if (cp < kFirstNonAscii) {
    // Only control characters other than tab, and 0x7F, reach this branch, since CR and LF never
    // get here.
    AppendUnicodeEscape(out, kReplacementCharacter);
  } else if (cp <= kLastBmpCodePoint) {
    AppendUnicodeEscape(out, cp);
  } else {
    // For U+1F600 the offset is 0xF600, giving the high unit 0xD800 + 0x3D = 0xD83D and the low
    // unit 0xDC00 + 0x200 = 0xDE00.
    const char32_t offset = cp - kSupplementaryBase;
    AppendUnicodeEscape(out, kHighSurrogateBase + (offset >> 10));
    AppendUnicodeEscape(out, kLowSurrogateBase + (offset & 0x3FF));
  }
}

void AppendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // CR LF, a lone CR and a lone LF each end one paragraph.
    if (text.front() == '\r' || text.front() == '\n') {
      // A CR LF pair is consumed together so that it yields one paragraph mark, not two.
      const bool pair = text.size() > 1 && text[0] == '\r' && text[1] == '\n';
      text.remove_prefix(pair ? 2 : 1);
      out += "\\par\r\n";
      continue;
    }
    AppendCodePoint(out, TakeCodePoint(text));
  }
}

}  // namespace

// The returned position is 1-based because entry 0 of the table is the empty entry that Document
// writes first.
std::size_t RtfSink::ColorIndex(TextColor color) {
  auto it = std::find(colors_.begin(), colors_.end(), color);
  if (it == colors_.end()) it = colors_.insert(colors_.end(), color);
  return static_cast<std::size_t>(it - colors_.begin()) + 1;
}

void RtfSink::AppendText(bool bold, TextColor color, std::string_view text) {
  // An empty run writes no group and does not add its colour to the table.
  if (text.empty()) return;
  body_ += "{\\cf" + std::to_string(ColorIndex(color));
  if (bold) body_ += "\\b";
  // Underline comes from the last SetUnderline call, not from the arguments.
  if (underline_) body_ += "\\ul";
  // The space ends the last control word so that text starting with a letter or digit is not read
  // as part of it.
  body_ += ' ';
  AppendEscaped(body_, text);
  body_ += "}";
}

std::string RtfSink::Document() const {
  std::string doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n";
  doc += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}\r\n";
  doc += "{\\colortbl;";
  for (const TextColor& c : colors_) {
    doc += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" + std::to_string(c.blue) +
           ";";
  }
  doc += "}\r\n";
  doc += "\\pard\\plain\\f0\\fs" + std::to_string(kFontHalfPoints) + "\r\n";
  doc += body_;
  doc += "}\r\n";
  return doc;
}

}  // namespace rizu
