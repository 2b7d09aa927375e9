#pragma once

#include <string>
#include <string_view>

#include "entry/ground/civil_date.h"

namespace rizu {

// Reads a station row, five decimal numbers each followed by a comma
// ("4,14,1900,6,2,"): month, day, year, hour, minute.
// Given:    the row text
// Returns:  the moment it names, universal time to the minute
// Throws std::invalid_argument when the text is not of that form or names no
// real calendar day or clock time.
LocalDateTime ParseStationRow(std::string_view row);

// Writes a moment as a station row, without leading zeros.
std::string FormatStationRow(const LocalDateTime& moment);

}  // namespace rizu
