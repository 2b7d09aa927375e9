#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace rizu {

// The fixed station rows of one planet, in time order; entry i of both
// spans belongs to the same retrograde period.
struct PlanetStationRows {
  std::span<const std::string_view> Retrograde;
  std::span<const std::string_view> Direct;
};

// Rows of the planet in reading-order slot 0 (Mercury) to 7 (Pluto). The
// definition is generated (retro/station_data.cpp); throws std::out_of_range
// for a slot above 7.
const PlanetStationRows& StationRowsOf(std::size_t slot);

}  // namespace rizu
