/*
 * Builds an HTML page from the reading's runs. Each AppendText wraps escaped text in a coloured
 * span, with bold and underline tags as needed. Document places the gathered body inside a
 * pre-wrap div, so blanks and CR LF breaks keep their layout.
 */
#include "core/reading/html_sink.h"

#include "core/reading/run_recorder.h"
#include "core/ground/markup_text.h"

namespace rizu {

void HtmlSink::AppendText(bool bold, TextColor color, std::string_view text) {
  // Empty text adds nothing, not even an empty span.
  if (text.empty()) return;
  body_ += "<span style=\"color: " + ColorHex(color) + "\">";
  // Tags open in the order span, b, u and close in reverse, which keeps the nesting well-formed.
  // Underline is taken from the state at append time.
  if (bold) body_ += "<b>";
  if (underline_) body_ += "<u>";
  AppendMarkupEscaped(body_, text);
  if (underline_) body_ += "</u>";
  if (bold) body_ += "</b>";
  body_ += "</span>";
}

// The trailer is placed unescaped after the reading div and before </body>.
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
