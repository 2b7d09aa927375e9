/*
 * Maps planet names to reading-order slots and copies a planet's compiled station rows into the
 * text lists of a StationTable. The slot found for the name picks the compiled rows.
 */
#include "core/retro/station_table.h"

#include <stdexcept>

#include "core/retro/station_data.h"

namespace rizu {

std::size_t PlanetSlot(std::string_view planet) {
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    if (kPlanetNames[slot] == planet) return slot;
  }
  throw std::invalid_argument("unknown planet \"" + std::string(planet) +
                              "\"; expected Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune or Pluto");
}

void LoadStationTable(std::string_view planet, StationTable& table) {
  const PlanetStationRows& rows = StationRowsOf(PlanetSlot(planet));
  const auto fill = [](std::vector<StationRow>& list, std::span<const std::string_view> source) {
    // One element past the row count, so the last slot stays an empty string; assign also discards
    // whatever the list held before.
    list.assign(source.size() + 1, StationRow{});
    for (std::size_t i = 0; i < source.size(); ++i) list[i] = source[i];
  };
  fill(table.RetrogradeStations, rows.Retrograde);
  fill(table.DirectStations, rows.Direct);
}

}  // namespace rizu
