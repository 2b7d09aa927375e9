#pragma once

#include "core/reading/reading_sink.h"

class QTextEdit;

namespace rizu {

// Writes the reading into a rich-text box at its end: bold, underline and
// colour per piece; the box's own font face and size. Each CR LF (or a lone
// CR or LF) starts a new paragraph.
class TextEditReadingSink final : public ReadingSink {
 public:
  explicit TextEditReadingSink(QTextEdit& box) : box_(box) {}

  void SetUnderline(bool on) override { underline_ = on; }
  void AppendText(bool bold, TextColor color, std::string_view text) override;

 private:
  QTextEdit& box_;
  bool underline_ = false;
};

}  // namespace rizu
