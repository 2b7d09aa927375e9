/*
 * Makes values and messages fit to print in error text. Both public functions share AppendEscaped,
 * which decodes code points with TakeCodePoint and escapes control characters and stray bytes.
 * After `limit` code points it stops writing but keeps counting, so the whole length can be
 * reported.
 */
#include "core/ground/message_text.h"

#include <cstdio>

#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;

void AppendHex(std::string& out, const char* format, unsigned value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, format, value);
  out += buf;
}

// Appends the escaped form of the text's code points; returns how many
// there were in all, shown or not.
std::size_t AppendEscaped(std::string& out, std::string_view text, std::size_t limit, bool quoted, bool& cut) {
  std::size_t count = 0;
  cut = false;
  while (!text.empty()) {
    const auto firstByte = static_cast<unsigned char>(text.front());
    const std::size_t before = text.size();
    const char32_t cp = TakeCodePoint(text);
    ++count;
    // Past the limit, the loop still decodes each code point so that the count covers the whole
    // input.
    if (count > limit) {
      cut = true;
      continue;
    }
    // U+FFFD from a single byte marks a malformed byte. A real U+FFFD in the text takes three
    // bytes and is kept as itself.
    const bool malformed = cp == kReplacementCharacter && before - text.size() == 1;
    if (malformed) {
      AppendHex(out, "\\x%02X", firstByte);
    } else if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (quoted && (cp == '"' || cp == '\\')) {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp < kFirstPrintable || cp == kDelete) {
      AppendHex(out, "\\x%02X", static_cast<unsigned>(cp));
    } else if (cp > kDelete && cp <= kLastC1Control) {
      AppendHex(out, "\\u%04X", static_cast<unsigned>(cp));
    } else {
      AppendUtf8(out, cp);
    }
  }
  return count;
}

void AppendLength(std::string& out, std::size_t count) {
  out += "... (" + std::to_string(count) + " characters)";
}

}  // namespace

std::string QuotedForMessage(std::string_view value, std::size_t limit) {
  std::string out = "\"";
  bool cut = false;
  const std::size_t count = AppendEscaped(out, value, limit, true, cut);
  if (cut) {
    // The ellipsis goes inside the quotes: 100 a's at limit 64 give 64 a's, then ...", then (100
    // characters).
    out += "...\" (" + std::to_string(count) + " characters)";
  } else {
    out += '"';
  }
  return out;
}

std::string EscapedForMessage(std::string_view message, std::size_t limit) {
  std::string out;
  bool cut = false;
  const std::size_t count = AppendEscaped(out, message, limit, false, cut);
  if (cut) AppendLength(out, count);
  return out;
}

}  // namespace rizu
