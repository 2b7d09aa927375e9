/*
 * Parses a whole decimal int with std::from_chars, accepting it only when the number spans the
 * entire text.
 */
#include "core/ground/whole_number.h"

#include <charconv>

namespace rizu {

std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace rizu
