/*
 * Walks UTF-8 text one code point at a time with TakeCodePoint, writes the five markup characters
 * as references and writes everything else back with AppendUtf8.
 */
#include "core/ground/markup_text.h"

#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

bool IsDisallowedControl(char32_t cp) {
  // This covers the C0 controls other than tab, LF and CR, plus DEL and the C1 range 0x80-0x9F.
  return (cp < 0x20 && cp != U'\t' && cp != U'\n' && cp != U'\r') || (cp >= 0x7F && cp < 0xA0);
}

}  // namespace

void AppendMarkupEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const char32_t cp = TakeCodePoint(text);
    switch (cp) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      case U'\'': out += "&#39;"; break;
      default: AppendUtf8(out, IsDisallowedControl(cp) ? kReplacementCharacter : cp);
    }
  }
}

}  // namespace rizu
