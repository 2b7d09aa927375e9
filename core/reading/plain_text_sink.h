#pragma once

#include <string>
#include <string_view>

#include "core/reading/reading_sink.h"

namespace rizu {

// The reading as plain text: exactly the characters of the reading box, CR LF
// line breaks included; formatting is dropped.
class PlainTextSink : public ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, TextColor, std::string_view text) override { text_ += text; }

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace rizu
