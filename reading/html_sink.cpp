/*
 * Writes reading text as HTML. AppendText adds each run of text to body_ as a colored span, with
 * optional bold and underline and with its characters escaped. Document wraps the gathered body in
 * a fixed page with a style sheet. Document only reads body_, so it can be called more than once.
 */
#include "reading/html_sink.h"

#include "reading/run_recorder.h"
#include "entry/ground/utf8_text.h"

namespace rizu {
namespace {

// Tab, line feed and carriage return are the only control characters an
// HTML text may carry.
bool IsDisallowedControl(char32_t cp) {
  // Besides the C0 controls, DEL and the C1 range 0x7F–0x9F are also replaced.
  return (cp < 0x20 && cp != U'\t' && cp != U'\n' && cp != U'\r') || (cp >= 0x7F && cp < 0xA0);
}

void AppendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // TakeCodePoint must shorten text on every call, or this loop never ends.
    const char32_t cp = TakeCodePoint(text);
    switch (cp) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      case U'\'': out += "&#39;"; break;
      // Any other code point is re-encoded as UTF-8, or as the replacement character when it is a
      // disallowed control.
      default: AppendUtf8(out, IsDisallowedControl(cp) ? kReplacementCharacter : cp);
    }
  }
}

}  // namespace

void HtmlSink::AppendText(bool bold, TextColor color, std::string_view text) {
  // Empty text writes nothing, not even an empty span.
  if (text.empty()) return;
  body_ += "<span style=\"color: " + ColorHex(color) + "\">";
  if (bold) body_ += "<b>";
  // underline_ is sink state rather than a parameter, so it applies to every run until it is
  // changed. The closing tags below come in reverse order so the tags nest.
  if (underline_) body_ += "<u>";
  AppendEscaped(body_, text);
  if (underline_) body_ += "</u>";
  if (bold) body_ += "</b>";
  body_ += "</span>";
}

// The trailer is placed after the reading div and inside body, as raw HTML without escaping.
std::string HtmlSink::Document(std::string_view trailer) const {
  return "<!DOCTYPE html>\r\n"
         "<html lang=\"en\">\r\n"
         "<head>\r\n"
         "<meta charset=\"utf-8\" />\r\n"
         "<title>Past Life Reading</title>\r\n"
         "<style>\r\n"
         "body { font-family: Verdana, sans-serif; font-size: 9.75pt; color: #000000; }\r\n"
         ".reading { white-space: pre-wrap; }\r\n"
         "</style>\r\n"
         "</head>\r\n"
         "<body>\r\n"
         "<div class=\"reading\">" +
         body_ +
         "</div>\r\n" +
         std::string(trailer) +
         "</body>\r\n"
         "</html>\r\n";
}

}  // namespace rizu
