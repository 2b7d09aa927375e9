#pragma once

#include <CLI/CLI.hpp>

namespace rizu::cli {

// `places QUERY [--date YYYY-MM-DD --time HH:MM]`: the offline atlas's
// matches for a place phrase, best first, one tab-separated line each.
void AddPlacesCommand(CLI::App& app, int& exitStatus);

}  // namespace rizu::cli
