/*
 * Picks the row of a loaded zone table, and whether to tick its daylight-saving box, so that the
 * row reproduces the offset a tz zone reading gives. ZoneRows reads each used row's offset,
 * abbreviation and daylight-or-summer name once. BestRow then ranks the rows that have one given
 * offset. SuggestZoneRow first tries the offset in force with the box unticked. When daylight
 * saving is in force, it then tries the row one hour behind with the box ticked.
 */
#include "core/places/zone_suggestion.h"

#include <string_view>
#include <tuple>

#include "core/ground/whole_number.h"
#include "core/record/zone_row_fields.h"

namespace rizu {
namespace {

constexpr int kMinutesPerHour = 60;

// The name test is case-sensitive. A row counts as daylight when its name contains "Daylight" or
// "Summer" anywhere in it.
bool IsDaylightRow(const TimeZoneTable& table, int slot) {
  const std::string name = ZoneRowName(table, slot);
  return name.find("Daylight") != std::string::npos || name.find("Summer") != std::string::npos;
}

// Returns the lowest slot among the best-keyed rows whose offset equals offsetMinutes, or nullopt
// when none has it.
std::optional<int> BestRow(const ZoneRows& rows, int offsetMinutes, const ZoneClockState& state) {
  std::optional<int> best;
  std::tuple<bool, bool> bestKey{};
  // Only the first kZoneRowsUsed rows are considered. ZoneRowOffsetMinutes itself accepts any slot
  // below ZoneSlotCount.
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    const ZoneRows::Row& row = rows.Rows()[static_cast<std::size_t>(slot)];
    // offsetMinutes is an optional, so an empty or unreadable row (nullopt) never equals an int
    // and is skipped here.
    if (row.offsetMinutes != offsetMinutes) continue;
    // Tuples compare lexicographically, so an abbreviation match outranks a daylight match. For a
    // reading of -240 "EDT" in daylight saving, a -240 row named "... Daylight Time" with "EDT"
    // keys (true, true) and beats a -240 standard row with "AST", which keys (false, false).
    const std::tuple<bool, bool> key{row.abbreviation == state.abbreviation, row.daylight == state.daylightSaving};
    // The comparison is strict, so a later row with an equal key never replaces an earlier one.
    // Ties therefore go to the lower slot.
    if (!best || key > bestKey) {
      best = slot;
      bestKey = key;
    }
  }
  return best;
}

}  // namespace

std::optional<int> ZoneRowOffsetMinutes(const TimeZoneTable& table, int slot) {
  // A slot outside 0..ZoneSlotCount-1 gives nullopt instead of reading past the text arrays.
  if (slot < 0 || slot >= ZoneSlotCount) return std::nullopt;
  const auto hours = ParseWholeNumber(table.ZoneHourText[static_cast<std::size_t>(slot)]);
  const auto minutes = ParseWholeNumber(table.ZoneMinuteText[static_cast<std::size_t>(slot)]);
  // If either text fails to parse, the row has no offset. BestRow never matches such a row.
  if (!hours || !minutes) return std::nullopt;
  // The texts count west of Greenwich; the result counts east.
  return -(*hours * kMinutesPerHour + *minutes);
}

// All text parsing for a table happens here, once. Suggestions made from the same ZoneRows only
// compare stored values.
ZoneRows::ZoneRows(const TimeZoneTable& table) {
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    Row& row = rows_[static_cast<std::size_t>(slot)];
    row.offsetMinutes = ZoneRowOffsetMinutes(table, slot);
    row.abbreviation = ZoneRowAbbreviation(table, slot);
    row.daylight = IsDaylightRow(table, slot);
  }
}

std::optional<ZoneSuggestion> SuggestZoneRow(const TimeZoneTable& table, const ZoneClockState& state) {
  // Builds a fresh ZoneRows on every call. To make several suggestions against one table, build
  // ZoneRows once and use the other overload.
  return SuggestZoneRow(ZoneRows(table), state);
}

std::optional<ZoneSuggestion> SuggestZoneRow(const ZoneRows& rows, const ZoneClockState& state) {
  if (const auto slot = BestRow(rows, state.utcOffsetMinutes, state)) return ZoneSuggestion{*slot, false};
  // The fallback applies only in daylight saving. A standard-time reading with no row at its
  // offset gets nullopt.
  if (state.daylightSaving) {
    ZoneClockState standard = state;
    // Clearing the flag makes BestRow prefer a standard row one hour behind, because the ticked
    // box supplies the extra hour. The abbreviation is still compared against the tz one. For
    // example, a reading of -240 "EDT" with no -240 row looks for a -300 row and returns it with
    // the box ticked.
    standard.daylightSaving = false;
    if (const auto slot = BestRow(rows, state.utcOffsetMinutes - kMinutesPerHour, standard)) {
      return ZoneSuggestion{*slot, true};
    }
  }
  return std::nullopt;
}

}  // namespace rizu
