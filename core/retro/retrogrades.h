#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/retro/station_table.h"

namespace rizu {

// Module state of the retrograde test: the eight station tables, loaded
// once per planet on its first test. The test itself reads the rows as the
// numbers they were compiled into (StationRowsOf).
struct Retrogrades {
  std::array<StationTable, kPlanetCount> Tables;
  std::array<bool, kPlanetCount> Prepared{};
  // All eight planets at once: the days on which the set of retrograde
  // planets changes, in order, and the set from that day to the next change
  // (bit i for slot i). Built on the first RetrogradeSetOnDay call.
  std::vector<std::int32_t> ChangeDays;
  std::vector<std::uint8_t> ChangeSets;
  bool SetsPrepared = false;
};

// Whether the planet was retrograde on the calendar date of the birth: true
// when, for one listed period, date(retrograde station) < date(birth) <
// date(direct station). The birth is local civil time and is compared
// unchanged with the universal-time stations; its clock time takes no part.
// Throws std::invalid_argument for a name outside the eight or a birth date
// that is no real calendar day.
bool IsRetrograde(std::string_view planet, const LocalDateTime& birth, Retrogrades& state);

// The same test by reading-order slot (0 Mercury to 7 Pluto) and day number
// (DaysFromCivil). Throws std::out_of_range for a slot above 7.
bool IsRetrogradeOnDay(std::size_t slot, std::int64_t day, Retrogrades& state);

// The period of the planet in slot 0-7 that holds the day number, by the
// same strict test, read from the fixed rows alone; nothing when the planet
// was not retrograde on that day. Throws std::out_of_range for a slot above 7.
std::optional<std::size_t> PeriodHoldingDay(std::size_t slot, std::int64_t day);

// The same test for all eight planets on one day number (DaysFromCivil):
// bit i of the result is set when the planet in slot i was retrograde.
std::uint8_t RetrogradeSetOnDay(std::int64_t day, Retrogrades& state);

}  // namespace rizu
