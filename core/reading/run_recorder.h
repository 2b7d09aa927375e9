#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/reading/reading_sink.h"

namespace rizu {

// One AppendText as it reached the sink, with the underline state of that moment.
struct ReadingRun {
  std::string text;
  bool bold = false;
  bool underline = false;
  TextColor color = kBlack;
  friend bool operator==(const ReadingRun&, const ReadingRun&) = default;
};

// "#RRGGBB", upper-case hex digits.
std::string ColorHex(TextColor color);

// Keeps the reading as the list of its runs, in order: one run for every
// AppendText, an empty text included. Underline starts off.
class RunRecorder : public ReadingSink {
 public:
  void SetUnderline(bool on) override { underline_ = on; }
  void AppendText(bool bold, TextColor color, std::string_view text) override;

  const std::vector<ReadingRun>& Runs() const { return runs_; }
  // The texts of all runs joined: the reading's characters.
  std::string Text() const;

 private:
  bool underline_ = false;
  std::vector<ReadingRun> runs_;
};

}  // namespace rizu
