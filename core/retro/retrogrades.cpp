#include "core/retro/retrogrades.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/retro/station_data.h"

namespace rizu {
namespace {

// Loads the planet's table, as the test does before it reads a planet, and
// checks once that its periods are in time order by calendar date, since
// the binary searches rely on it. Throws std::runtime_error otherwise.
void Prepare(std::size_t slot, Retrogrades& state) {
  LoadStationTable(kPlanetNames[slot], state.Tables[slot]);
  const PlanetStationRows& rows = StationRowsOf(slot);
  if (rows.RetrogradeDays.size() != rows.DirectDays.size()) {
    throw std::runtime_error("station lists differ in length");
  }
  for (std::size_t i = 0; i < rows.RetrogradeDays.size(); ++i) {
    const std::int32_t retrograde = rows.RetrogradeDays[i];
    if (rows.DirectDays[i] < retrograde || (i > 0 && retrograde < rows.DirectDays[i - 1])) {
      throw std::runtime_error(std::string(kPlanetNames[slot]) + " stations out of time order at period " +
                               std::to_string(i));
    }
  }
  state.Prepared[slot] = true;
}

// Sweeps the periods of all eight planets into the days on which the set of
// retrograde planets changes. A planet counts from the day after its
// retrograde station's date up to the day before its direct station's.
void PrepareSets(Retrogrades& state) {
  struct Change {
    std::int32_t day;
    std::uint8_t bit;
    bool on;
  };
  std::vector<Change> changes;
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    if (!state.Prepared[slot]) Prepare(slot, state);
    const auto bit = static_cast<std::uint8_t>(1u << slot);
    const PlanetStationRows& rows = StationRowsOf(slot);
    for (std::size_t i = 0; i < rows.RetrogradeDays.size(); ++i) {
      const std::int32_t firstInside = rows.RetrogradeDays[i] + 1;
      const std::int32_t end = rows.DirectDays[i];
      if (firstInside >= end) continue;
      changes.push_back({firstInside, bit, true});
      changes.push_back({end, bit, false});
    }
  }
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.day < b.day; });
  std::vector<std::int32_t> days;
  std::vector<std::uint8_t> sets;
  std::uint8_t current = 0;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const Change& c = changes[i];
    current = c.on ? static_cast<std::uint8_t>(current | c.bit) : static_cast<std::uint8_t>(current & ~c.bit);
    if (i + 1 == changes.size() || changes[i + 1].day != c.day) {
      days.push_back(c.day);
      sets.push_back(current);
    }
  }
  state.ChangeDays = std::move(days);
  state.ChangeSets = std::move(sets);
  state.SetsPrepared = true;
}

}  // namespace

std::uint8_t RetrogradeSetOnDay(std::int64_t day, Retrogrades& state) {
  if (!state.SetsPrepared) PrepareSets(state);
  const std::vector<std::int32_t>& days = state.ChangeDays;
  const auto after = std::upper_bound(days.begin(), days.end(), day,
                                      [](std::int64_t d, std::int32_t change) { return d < change; });
  if (after == days.begin()) return 0;
  return state.ChangeSets[static_cast<std::size_t>(after - days.begin()) - 1];
}

std::optional<std::size_t> PeriodHoldingDay(std::size_t slot, std::int64_t day) {
  if (slot >= kPlanetCount) throw std::out_of_range("planet slot " + std::to_string(slot));
  const PlanetStationRows& rows = StationRowsOf(slot);
  // The only period that can hold the day is the last one that starts on an
  // earlier date: every period before it ends on or before that start.
  const auto after = std::lower_bound(rows.RetrogradeDays.begin(), rows.RetrogradeDays.end(), day, std::less<>{});
  if (after == rows.RetrogradeDays.begin()) return std::nullopt;
  const auto i = static_cast<std::size_t>(after - rows.RetrogradeDays.begin()) - 1;
  if (day < rows.DirectDays[i]) return i;
  return std::nullopt;
}

bool IsRetrogradeOnDay(std::size_t slot, std::int64_t day, Retrogrades& state) {
  if (slot >= kPlanetCount) throw std::out_of_range("planet slot " + std::to_string(slot));
  if (!state.Prepared[slot]) Prepare(slot, state);
  return PeriodHoldingDay(slot, day).has_value();
}

bool IsRetrograde(std::string_view planet, const LocalDateTime& birth, Retrogrades& state) {
  const std::size_t slot = PlanetSlot(planet);
  if (!IsValidDate(birth.year, birth.month, birth.day)) {
    throw std::invalid_argument("birth date " + std::to_string(birth.year) + "-" + std::to_string(birth.month) + "-" +
                                std::to_string(birth.day) + " is not a calendar day");
  }
  return IsRetrogradeOnDay(slot, DaysFromCivil(birth.year, birth.month, birth.day), state);
}

}  // namespace rizu
