#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/reading/reading_sink.h"

namespace rizu {

// The reading as an RTF 1.x document: a font table with Verdana (a Swiss,
// that is sans-serif, face), a colour table of the colours the runs use in
// order of first use, and one group per run with its bold, underline and
// colour. Each line break becomes a paragraph mark; every character outside
// printable ASCII is written as a \u escape with "?" as its fallback
// (characters above U+FFFF as two escapes, one per UTF-16 unit). Malformed
// UTF-8 and control characters other than tab and line breaks become U+FFFD.
class RtfSink : public ReadingSink {
 public:
  void SetUnderline(bool on) override { underline_ = on; }
  void AppendText(bool bold, TextColor color, std::string_view text) override;

  // The whole document, from "{\rtf1" to its closing brace.
  std::string Document() const;

 private:
  // Index of the colour in the colour table (1 for the first colour used).
  std::size_t ColorIndex(TextColor color);

  bool underline_ = false;
  std::vector<TextColor> colors_;
  std::string body_;
};

}  // namespace rizu
