#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ground/planet_names.h"

namespace rizu {

// One station moment in universal time as text: month, day, year, hour and
// minute, each a decimal number followed by a comma ("7,18,1900,0,53,").
using StationRow = std::string;

// A planet's retrograde periods: entry i of both lists belongs to period i.
// Each list has one slot more than the planet has periods; the last slot
// stays empty.
struct StationTable {
  std::vector<StationRow> RetrogradeStations;
  std::vector<StationRow> DirectStations;
  friend bool operator==(const StationTable&, const StationTable&) = default;
};

// The years the tables answer for: on every day from 1 January of the first
// to 31 December of the last each planet's state is known. Outside them an
// empty answer would be a guess, not a fact.
inline constexpr int kFirstStationYear = 1900;
inline constexpr int kLastStationYear = 2050;

// Reading-order slot (0 Mercury to 7 Pluto) of a planet name, compared with
// case. Throws std::invalid_argument for any other text.
std::size_t PlanetSlot(std::string_view planet);

// Writes the planet's fixed rows into both lists of the table, replacing
// whatever they held, and leaves the last slot of each empty. Throws
// std::invalid_argument for a name outside the eight.
void LoadStationTable(std::string_view planet, StationTable& table);

}  // namespace rizu
