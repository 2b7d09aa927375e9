#pragma once

#include <CLI/CLI.hpp>

namespace rizu::cli {

// `calendar`: the retrograde periods over a range of days (--from, --to) or
// around one birth date (--date), as text, JSON or an SVG picture.
void AddCalendarCommand(CLI::App& app, int& exitStatus);

}  // namespace rizu::cli
