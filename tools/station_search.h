#pragma once

// The station search behind the generated table: the retrograde and direct
// stations of Mercury to Pluto from mid-1899 to 2051, from the Swiss
// Ephemeris files.
//
// Convention: geometric positions (no light-time, aberration or deflection)
// on the mean ecliptic and equinox of date, seen from the Earth-Moon
// barycentre, moments in universal time through the library's Delta T. It
// places the rows the program has always carried within minutes; apparent
// geocentric positions put several of them hours away.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/generated_file.h"

namespace rizu::tools {

// One planet's rows, entry i of both lists belonging to period i.
struct PlanetRows {
  std::vector<std::string> retrograde;
  std::vector<std::string> direct;
};

// Points the library at its data files. Throws GeneratorError when the
// planet or Moon file for 1800-2399 is missing: the library would otherwise
// fall back silently to a less accurate built-in theory.
void UseEphemerisFiles(const std::filesystem::path& dir);
void CloseEphemerisFiles();

// The whole run of a program that writes one file from the ephemeris,
// `name --ephe DIR OUTPUT`: `make` builds the text while the ephemeris files
// are open, and the output is replaced only when it succeeds. Returns the
// exit status: 64 for another command line, 1 with the reason on standard
// error for a failure.
int RunGenerator(int argc, char** argv, std::string_view name, const std::function<std::string()>& make);

// The station rows of the eight planets, reading order, with the covered
// periods only, the carried rows in their slots, counts and order checked.
// Throws GeneratorError on any failed check. Appends to notes each carried
// row that lies more than half an hour from the computed moment.
std::vector<PlanetRows> BuildStationRows(std::vector<std::string>& notes);

// The C++ source of core/retro/station_data.cpp for these rows.
std::string RenderStationSource(const std::vector<PlanetRows>& rows);

}  // namespace rizu::tools
