#pragma once

#include <string>
#include <string_view>

#include "core/reading/reading_sink.h"

namespace rizu {

// The reading as a complete UTF-8 HTML document in Verdana (sans-serif when
// Verdana is missing). Blanks and line breaks show as in the reading box;
// bold, underline and colour are kept per run. Markup characters in the text
// are escaped, malformed UTF-8 and control characters other than tab, CR and
// LF become U+FFFD. The markup is also well-formed XML.
class HtmlSink : public ReadingSink {
 public:
  void SetUnderline(bool on) override { underline_ = on; }
  void AppendText(bool bold, TextColor color, std::string_view text) override;

  // The whole document, from the doctype to </html>. `trailer` is markup
  // placed as it is after the reading, at the end of the body.
  std::string Document(std::string_view trailer = {}) const;

 private:
  bool underline_ = false;
  std::string body_;
};

}  // namespace rizu
