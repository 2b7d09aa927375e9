/*
 * Prints the chart table that follows a reading: each body name fitted to nine characters, its
 * chart cell, then the two node texts.
 */
#include "cli/chart_json.h"

#include <string>

#include "core/engine/chart_table.h"

namespace rizu::cli {

void PrintChartTable(std::ostream& out, const CalculateCommand& command) {
  const PlanetPositionWestern& p = command.PlanetPosition();
  // CR LF breaks, like the reading text this follows.
  out << "\r\nChart\r\n";
  for (std::size_t row = 0; row < kBodyNames.size(); ++row) {
    std::string name(kBodyNames[row]);
    // Pads short names with spaces and cuts longer ones, so that every cell starts in the same
    // column.
    name.resize(9, ' ');
    out << name << p.ChartCells[row] << "\r\n";
  }
  out << "North node: " << p.NorthNodeText << "\r\n"
      << "South node: " << p.SouthNodeText << "\r\n";
}

}  // namespace rizu::cli
