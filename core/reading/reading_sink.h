#pragma once

#include <cstdint>
#include <string_view>

namespace rizu {

struct TextColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const TextColor&, const TextColor&) = default;
};

inline constexpr TextColor kBlack{0, 0, 0};
inline constexpr TextColor kDarkRed{128, 0, 0};

// Where the composed reading is written: the desktop reading box, or one of
// the document forms of the command-line tool. Text is UTF-8 and carries
// CR LF line breaks.
class ReadingSink {
 public:
  virtual ~ReadingSink() = default;
  // Switches underline on or off for text inserted from now on.
  virtual void SetUnderline(bool on) = 0;
  // Sets bold and colour for new text at the insertion point, then inserts
  // the text there; the insertion point ends after it.
  virtual void AppendText(bool bold, TextColor color, std::string_view text) = 0;
};

}  // namespace rizu
