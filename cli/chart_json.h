#pragma once

#include <ostream>

#include "core/command/calculate_command.h"

namespace rizu::cli {

// The chart table for a person: one row per body with its compact cell,
// then the two node texts.
void PrintChartTable(std::ostream& out, const CalculateCommand& command);

}  // namespace rizu::cli
