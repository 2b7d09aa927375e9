#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/engine/ephemeris_western.h"
#include "core/engine/planet_position_western.h"
#include "core/record/birth_record.h"

namespace rizu {

// Row names of the chart table, parallel to its cells.
inline constexpr std::array<std::string_view, 11> kBodyNames{
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Asc"};

// Compact cell from a long-form position text.
// Given: a text such as 10° 22' 46" Cap. Returns: two-digit degrees, a
//   blank, the sign abbreviation, a blank, two-digit minutes: "10 Cap 22".
// Throws std::invalid_argument when the text has no degree sign, or no
//   minute mark after it (an empty Moon position, for one).
std::string FormatChartCell(std::string_view longText);

// The same cell written over `cell`, whose storage is reused; `cell` is left
// as it was when it throws. `longText` must not lie in `cell`.
void WriteChartCell(std::string_view longText, std::string& cell);

// The ascendant's angle for its long-form text: below 0 gets 360 added,
// above 360 gets 360 taken off, once each.
double GuardedAscendant(double ascendant);

// Chart-table clock, planet longitudes, the Moon's nodes and the chart
// table. Needs the ascendant of ComputeChartAngles and the Moon position
// text of DeriveMoonChart. Throws, after keeping what it already wrote, when
// the record names no calendar moment or a position text cannot be read.
void BuildChartTable(const BirthRecord& record, const EphemerisWestern& ephemeris, PlanetPositionWestern& state);

}  // namespace rizu
