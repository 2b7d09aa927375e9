#pragma once

#include <ostream>

#include "cli/json_writer.h"
#include "core/command/calculate_command.h"

namespace rizu::cli {

// Writes the chart engine's values as two members of the open report
// object: "Chart" (time reduction, longitudes, ascendant, chart table) and
// "MoonChart" (Moon derivations).
void WriteChartJson(JsonWriter& json, const CalculateCommand& command);

// The chart table for a person: one row per body with its compact cell,
// then the two node texts.
void PrintChartTable(std::ostream& out, const CalculateCommand& command);

}  // namespace rizu::cli
