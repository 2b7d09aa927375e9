#pragma once

#include <array>
#include <string>

namespace rizu {

inline constexpr int ZoneSlotCount = 72;  // slots 0-71; slot 71 stays empty
inline constexpr int kZoneRowsUsed = 71;

// The named time zones the user picks the birth zone from: three parallel
// text columns by slot. Hour and minute texts are west-positive ("5" for
// Eastern Standard Time, "-10" and "-30" for +10.5).
struct TimeZoneTable {
  std::array<std::string, ZoneSlotCount> ZoneRowText;
  std::array<std::string, ZoneSlotCount> ZoneHourText;
  std::array<std::string, ZoneSlotCount> ZoneMinuteText;

  friend bool operator==(const TimeZoneTable&, const TimeZoneTable&) = default;
};

// Writes slots 0-70 of all three columns; slot 71 is not touched.
void LoadTimeZoneTable(TimeZoneTable& table);

// The table as LoadTimeZoneTable writes it, loaded once for the whole run,
// for readers that only look rows up.
const TimeZoneTable& FixedTimeZoneTable();

}  // namespace rizu
