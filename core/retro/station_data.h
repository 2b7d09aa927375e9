#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/retro/station_row.h"

namespace rizu {

// The fixed station rows of one planet, in time order; entry i of both
// lists belongs to the same retrograde period. The moments and the day
// numbers of their dates are the same rows read into numbers when the data
// is compiled.
struct PlanetStationRows {
  std::span<const std::string_view> Retrograde;
  std::span<const std::string_view> Direct;
  std::span<const LocalDateTime> RetrogradeMoments;
  std::span<const LocalDateTime> DirectMoments;
  std::span<const std::int32_t> RetrogradeDays;
  std::span<const std::int32_t> DirectDays;
};

// Rows of the planet in reading-order slot 0 (Mercury) to 7 (Pluto). The
// definition is generated (core/retro/station_data.cpp); throws std::out_of_range
// for a slot above 7.
const PlanetStationRows& StationRowsOf(std::size_t slot);

}  // namespace rizu
