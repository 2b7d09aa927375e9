// Writes core/retro/station_data.cpp from the Swiss Ephemeris files.
//
// Usage: station_generator --ephe DIR OUTPUT

#include <iostream>
#include <string>
#include <vector>

#include "tools/station_search.h"

namespace rizu::tools {
namespace {

// The source of the table; each carried row far from its computed moment is
// noted on standard error.
std::string StationSource() {
  std::vector<std::string> notes;
  std::string source = RenderStationSource(BuildStationRows(notes));
  for (const std::string& note : notes) std::cerr << "note: " << note << "\n";
  return source;
}

}  // namespace
}  // namespace rizu::tools

int main(int argc, char** argv) {
  return rizu::tools::RunGenerator(argc, argv, "station_generator", rizu::tools::StationSource);
}
