#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/reading/rizu_zidi_zorivuvav.h"
#include "core/reading/run_recorder.h"

namespace rizu {

// Lets GoogleTest print a run when two run lists differ.
inline void PrintTo(const ReadingRun& run, std::ostream* os) {
  std::string shown;
  for (const char c : run.text) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else {
      shown += c;
    }
  }
  *os << "{\"" << shown << "\", " << (run.bold ? "bold" : "plain") << ", "
      << (run.underline ? "underlined" : "not underlined") << ", " << ColorHex(run.color) << "}";
}

namespace testing_support {

inline const TextColor kExpectedBlack{0, 0, 0};
inline const TextColor kExpectedDarkRed{128, 0, 0};

// The nine runs of one retrograde planet, written out from the layout of a
// planet block: an underlined dark-red title, then four bold headings each
// followed on the same line by its plain paragraph.
inline std::vector<ReadingRun> ExpectedPlanetBlock(const RizuZidiZorivuvav& s, ReadingSlot k) {
  return {
      {s.ReadingTitles[k] + "\r\n\r\n", true, true, kExpectedDarkRed},
      {"Features In Present Life : ", true, false, kExpectedBlack},
      {s.PresentLifeTexts[k] + "\r\n\r\n", false, false, kExpectedBlack},
      {"Past Life Experiences : ", true, false, kExpectedBlack},
      {s.PastLifeTexts[k] + "\r\n\r\n", false, false, kExpectedBlack},
      {"Effects On Present Life : ", true, false, kExpectedBlack},
      {s.EffectsTexts[k] + "\r\n\r\n", false, false, kExpectedBlack},
      {"Suggestion : ", true, false, kExpectedBlack},
      {s.SuggestionTexts[k] + "\r\n\r\n\r\n", false, false, kExpectedBlack},
  };
}

// The three runs of a chart without retrograde planets.
inline std::vector<ReadingRun> ExpectedEmptyChart(const std::string& intro) {
  return {
      {intro + "\r\n\r\n", false, false, kExpectedBlack},
      {"You do not have any planets in retrograde motion in your chart.\r\n\r\n", true, false, kExpectedBlack},
      {"This Past Life Reading is not applicable for you.", true, false, kExpectedBlack},
  };
}

}  // namespace testing_support
}  // namespace rizu
