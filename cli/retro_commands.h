#pragma once

#include <CLI/CLI.hpp>

namespace rizu::cli {

// `stations` (the station tables, one period a line) and `retro` (the eight
// retrograde flags for each day of a date range).
void AddRetroCommands(CLI::App& app, int& exitStatus);

}  // namespace rizu::cli
