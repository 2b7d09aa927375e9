#pragma once

#include <string_view>

#include "core/reading/rizu_zidi_zorivuvav.h"

namespace rizu {

// The paragraph that opens the reading of a chart without retrograde planets.
extern const std::string_view IntroText;

// The planet's name as the retrograde test expects it ("Mercury" ... "Pluto").
// Given: a slot 0-7. Throws std::out_of_range for any other slot.
std::string_view ReadingPlanetName(ReadingSlot slot);

// Writes the fixed title and the four paragraphs of every planet into slots
// 0-7 of the five reading lists: titles first, then present life, past life,
// effects and suggestions. Slot 8 of each list is left as it is. Idempotent.
void LoadReadingTexts(RizuZidiZorivuvav& state);

}  // namespace rizu
