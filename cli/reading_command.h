#pragma once

#include <CLI/CLI.hpp>

namespace rizu::cli {

// `reading`: one calculation from options that stand for the entry window's
// controls.
void AddReadingCommand(CLI::App& app, int& exitStatus);

// `zones`: the zone table, one slot a line.
void AddZonesCommand(CLI::App& app);

}  // namespace rizu::cli
