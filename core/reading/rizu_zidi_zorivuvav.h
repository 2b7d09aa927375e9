#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rizu {

// Index of a planet in every reading list and in RetroFlags:
// 0 Mercury, 1 Venus, 2 Mars, 3 Jupiter, 4 Saturn, 5 Uranus, 6 Neptune, 7 Pluto.
using ReadingSlot = std::size_t;

// Planets that take part in the reading (slots 0 to 7).
inline constexpr std::size_t kReadingPlanetCount = 8;
// Every reading list has one slot more than it fills; the last stays empty.
inline constexpr std::size_t kReadingSlotCount = 9;

// Values of a RetroFlags slot.
inline constexpr std::int16_t kRetrogradeFlag = -1;
inline constexpr std::int16_t kDirectFlag = 0;

using ReadingList = std::array<std::string, kReadingSlotCount>;

// State of the reading module: the fixed texts, put in place by the
// calculation's load step, and the retrograde answers of the last composed
// reading.
struct RizuZidiZorivuvav {
  ReadingList ReadingTitles;
  ReadingList PresentLifeTexts;
  ReadingList PastLifeTexts;
  ReadingList EffectsTexts;
  ReadingList SuggestionTexts;
  // kRetrogradeFlag (-1) or kDirectFlag (0) per ReadingSlot; slot 8 stays 0.
  std::array<std::int16_t, kReadingSlotCount> RetroFlags{};

  friend bool operator==(const RizuZidiZorivuvav&, const RizuZidiZorivuvav&) = default;
};

}  // namespace rizu
