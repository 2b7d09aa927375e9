/*
 * Splits a zone row on commas and trims spaces to read its name or abbreviation fields.
 */
#include "core/record/zone_row_fields.h"

#include <cstddef>
#include <string_view>

namespace rizu {
namespace {

std::string RowField(const TimeZoneTable& table, int slot, int index) {
  if (slot < 0 || slot >= ZoneSlotCount) return {};
  std::string_view row = table.ZoneRowText[static_cast<std::size_t>(slot)];
  // Each pass skips one comma; a row with fewer than `index` commas gives an empty field.
  for (int i = 0; i < index; ++i) {
    const auto comma = row.find(',');
    if (comma == std::string_view::npos) return {};
    row.remove_prefix(comma + 1);
  }
  // With no further comma the field runs to the row's end: in "Indian Time, IST, +5.3" field 1 is
  // " IST" before trimming. Only spaces are trimmed, not tabs.
  std::string_view field = row.substr(0, row.find(','));
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

}  // namespace

std::string ZoneRowName(const TimeZoneTable& table, int slot) { return RowField(table, slot, 0); }

std::string ZoneRowAbbreviation(const TimeZoneTable& table, int slot) { return RowField(table, slot, 1); }

}  // namespace rizu
