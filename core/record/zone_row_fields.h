#pragma once

#include <string>

#include "core/record/time_zone_table.h"

namespace rizu {

// The zone name of a row: its first comma field without surrounding blanks
// ("Central Daylight Time"); empty for an empty or unknown slot.
std::string ZoneRowName(const TimeZoneTable& table, int slot);

// The abbreviation of a zone row: its second comma field without blanks
// ("CDT", "IST" for "Indian Time, IST, +5.3"); empty for an empty or
// unknown slot.
std::string ZoneRowAbbreviation(const TimeZoneTable& table, int slot);

}  // namespace rizu
