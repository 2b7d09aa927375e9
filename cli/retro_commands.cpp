/*
 * Adds the `stations` and `retro` subcommands, which share one RetroOptions that CLI11 fills while
 * parsing and the callbacks read. `stations` prints station table rows for every planet, or the
 * one --planet names, tab-separated. `retro` walks each day of an inclusive date range and prints
 * comma-separated 0/1 retrograde flags. Both build the whole output before writing it, print a
 * header only when TerminalColumns is positive, and set exitStatus to kExitOk once printing
 * finishes.
 */
#include "cli/retro_commands.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "cli/cli_support.h"
#include "cli/platform_edge.h"
#include "cli/value_forms.h"
#include "core/retro/retrogrades.h"
#include "core/retro/station_table.h"

namespace rizu::cli {
namespace {

struct RetroOptions {
  std::string planet;
  std::string from;
  std::string to;
};

// A planet by its name in any case ("mars", "MARS"), as --month takes
// month names.
std::size_t ChoosePlanet(const std::string& name) {
  // Names are tried case-blind first; anything else goes to PlanetSlot, whose invalid_argument
  // becomes a UsageError naming --planet.
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    if (SameLetters(name, kPlanetNames[slot])) return slot;
  }
  try {
    return PlanetSlot(name);
  } catch (const std::invalid_argument& e) {
    throw UsageError(std::string("--planet: ") + e.what());
  }
}

void PrintStations(const RetroOptions& o, const CLI::App& sub) {
  std::size_t first = 0, last = kPlanetCount;
  // The count, not an empty string, tells whether --planet was given.
  if (sub.count("--planet") > 0) {
    first = ChoosePlanet(o.planet);
    last = first + 1;
  }
  // A header for a person at a terminal; scripts reading a file or a pipe
  // get the rows alone, as always.
  std::string out = TerminalColumns() > 0 ? "planet\tindex\tretrograde station\tdirect station\n" : "";
  for (std::size_t slot = first; slot < last; ++slot) {
    StationTable table;
    LoadStationTable(kPlanetNames[slot], table);
    // Every row but the last of RetrogradeStations is printed, paired with DirectStations at the
    // same index; the i + 1 form keeps an empty table from underflowing.
    for (std::size_t i = 0; i + 1 < table.RetrogradeStations.size(); ++i) {
      out.append(kPlanetNames[slot]).append("\t").append(std::to_string(i)).append("\t");
      out.append(table.RetrogradeStations[i]).append("\t").append(table.DirectStations[i]).append("\n");
    }
  }
  std::cout << out;
}

void PrintRetroDays(const RetroOptions& o) {
  const CivilDate from = ParseStationTableDate(o.from, "--from");
  const CivilDate to = ParseStationTableDate(o.to, "--to");
  const std::int64_t first = DaysFromCivil(from.year, from.month, from.day);
  const std::int64_t last = DaysFromCivil(to.year, to.month, to.day);
  // Both ends are inclusive: equal dates print one row.
  if (first > last) throw UsageError("--from " + o.from + " is after --to " + o.to);
  // One Retrogrades is handed to every day's call, in ascending day order.
  Retrogrades state;
  std::string out;
  if (TerminalColumns() > 0) {
    out = "date";
    for (const std::string_view name : kPlanetNames) out.append(",").append(name);
    out += '\n';
  }
  for (std::int64_t day = first; day <= last; ++day) {
    out += IsoDateText(CivilFromDays(day)).View();
    const std::uint8_t set = RetrogradeSetOnDay(day, state);
    // Bit `slot` of the set is the planet in that slot: a set of 5 prints 1 for slots 0 and 2 and
    // 0 for the rest.
    for (std::size_t slot = 0; slot < kPlanetCount; ++slot) out += ((set >> slot) & 1u) != 0 ? ",1" : ",0";
    out += '\n';
  }
  std::cout << out;
}

}  // namespace

void AddRetroCommands(CLI::App& app, int& exitStatus) {
  // Shared so the callbacks keep the options alive after this returns; exitStatus is captured by
  // reference and must outlive the parse.
  auto opts = std::make_shared<RetroOptions>();

  CLI::App* stations = app.add_subcommand(
      "stations", "List the station tables: planet, index, retrograde row, direct row (tab-separated)");
  stations->add_option("--planet", opts->planet, "Only this planet: Mercury, Venus, ..., Pluto (any case)");
  stations->callback([opts, stations, &exitStatus] {
    PrintStations(*opts, *stations);
    exitStatus = kExitOk;
  });

  CLI::App* retro = app.add_subcommand(
      "retro", "For each day of a range: the date, then the retrograde flags 0/1 of Mercury to Pluto");
  retro->add_option("--from", opts->from, "First day, YYYY-MM-DD")->required();
  retro->add_option("--to", opts->to, "Last day, YYYY-MM-DD")->required();
  retro->callback([opts, &exitStatus] {
    PrintRetroDays(*opts);
    exitStatus = kExitOk;
  });
}

}  // namespace rizu::cli
