/*
 * Picks the time-zone table row that best matches a clock's UTC offset, abbreviation and
 * daylight-saving flag. A row's offset comes from its hour and minute texts, and its abbreviation
 * from the second comma field of its row text. Its daylight flag comes from the zone name in the
 * first field. SuggestZoneRow tries the exact offset first. For a clock on daylight saving it then
 * tries one hour less against standard rows and marks that result.
 */
#include "entry/places/zone_suggestion.h"

#include <string_view>
#include <tuple>

#include "entry/ground/whole_number.h"

namespace rizu {
namespace {

constexpr int kMinutesPerHour = 60;

// With "Zone Name, ABC", index 1 gives " ABC"; an index past the last comma gives an empty field.
std::string_view CommaField(std::string_view row, int index) {
  for (int i = 0; i < index; ++i) {
    const auto comma = row.find(',');
    if (comma == std::string_view::npos) return {};
    row.remove_prefix(comma + 1);
  }
  return row.substr(0, row.find(','));
}

bool IsDaylightRow(const TimeZoneTable& table, int slot) {
  const std::string_view name = CommaField(table.ZoneRowText[static_cast<std::size_t>(slot)], 0);
  return name.find("Daylight") != std::string_view::npos || name.find("Summer") != std::string_view::npos;
}

std::optional<int> BestRow(const TimeZoneTable& table, int offsetMinutes, const ZoneClockState& state) {
  std::optional<int> best;
  // The tuple compares the abbreviation match first and the daylight match second. The strict >
  // keeps the earliest slot on a tie, and an offset match with neither flag is still taken.
  std::tuple<bool, bool> bestKey{};
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    // A row whose texts do not parse gives nullopt, which never equals the offset, so that row is
    // skipped.
    if (ZoneRowOffsetMinutes(table, slot) != offsetMinutes) continue;
    const std::tuple<bool, bool> key{ZoneRowAbbreviation(table, slot) == state.abbreviation,
                                     IsDaylightRow(table, slot) == state.daylightSaving};
    if (!best || key > bestKey) {
      best = slot;
      bestKey = key;
    }
  }
  return best;
}

}  // namespace

std::optional<int> ZoneRowOffsetMinutes(const TimeZoneTable& table, int slot) {
  if (slot < 0 || slot >= ZoneSlotCount) return std::nullopt;
  const auto hours = ParseWholeNumber(table.ZoneHourText[static_cast<std::size_t>(slot)]);
  const auto minutes = ParseWholeNumber(table.ZoneMinuteText[static_cast<std::size_t>(slot)]);
  if (!hours || !minutes) return std::nullopt;
  // The texts count west of Greenwich; the result counts east.
  return -(*hours * kMinutesPerHour + *minutes);
}

std::string ZoneRowAbbreviation(const TimeZoneTable& table, int slot) {
  if (slot < 0 || slot >= ZoneSlotCount) return {};
  std::string_view field = CommaField(table.ZoneRowText[static_cast<std::size_t>(slot)], 1);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

std::optional<ZoneSuggestion> SuggestZoneRow(const TimeZoneTable& table, const ZoneClockState& state) {
  if (const auto slot = BestRow(table, state.utcOffsetMinutes, state)) return ZoneSuggestion{*slot, false};
  if (state.daylightSaving) {
    ZoneClockState standard = state;
    standard.daylightSaving = false;
    // A clock at +60 on daylight saving looks here for standard rows at offset 0, and true records
    // that shift.
    if (const auto slot = BestRow(table, state.utcOffsetMinutes - kMinutesPerHour, standard)) {
      return ZoneSuggestion{*slot, true};
    }
  }
  return std::nullopt;
}

}  // namespace rizu
