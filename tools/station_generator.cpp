// Writes retro/station_data.cpp from the Swiss Ephemeris files.
//
// Usage: station_generator --ephe DIR OUTPUT

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/station_search.h"

namespace rizu::tools {
namespace {

constexpr int kExitUsage = 64;

int Run(int argc, char** argv) {
  if (argc != 4 || std::string_view(argv[1]) != "--ephe") {
    std::cerr << "usage: station_generator --ephe DIR OUTPUT\n";
    return kExitUsage;
  }
  const std::filesystem::path output = argv[3];
  UseEphemerisFiles(argv[2]);
  std::vector<std::string> notes;
  const std::string source = RenderStationSource(BuildStationRows(notes));
  CloseEphemerisFiles();
  for (const std::string& note : notes) std::cerr << "note: " << note << "\n";
  ReplaceFile(output, source);
  return 0;
}

}  // namespace
}  // namespace rizu::tools

int main(int argc, char** argv) {
  try {
    return rizu::tools::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "station_generator: " << e.what() << "\n";
    return 1;
  }
}
