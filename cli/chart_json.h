#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "entry/command/calculate_command.h"

namespace rizu::cli {

// Adds the chart engine's values to a report: "Chart" (time reduction,
// longitudes, ascendant, chart table) and "MoonChart" (Moon derivations).
void AddChartJson(nlohmann::ordered_json& report, const CalculateCommand& command);

// The chart table for a person: one row per body with its compact cell,
// then the two node texts.
void PrintChartTable(std::ostream& out, const CalculateCommand& command);

}  // namespace rizu::cli
