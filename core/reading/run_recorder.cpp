/*
 * Stores every sink call as a run and renders run colours as hex text for the report.
 */
#include "core/reading/run_recorder.h"

namespace rizu {

std::string ColorHex(TextColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "#";
  for (const std::uint8_t part : {color.red, color.green, color.blue}) {
    // The high nibble comes before the low one, so a red of 200 (0xC8) writes "C8".
    hex += kDigits[part >> 4];
    hex += kDigits[part & 0x0F];
  }
  return hex;
}

void RunRecorder::AppendText(bool bold, TextColor color, std::string_view text) {
  runs_.push_back(ReadingRun{std::string(text), bold, underline_, color});
}

std::string RunRecorder::Text() const {
  std::string all;
  for (const ReadingRun& run : runs_) all += run.text;
  return all;
}

}  // namespace rizu
