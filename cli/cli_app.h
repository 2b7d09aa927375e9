#pragma once

namespace rizu::cli {

// The whole command-line tool: parses the arguments, runs the subcommand,
// writes to standard output and error, returns the exit status.
int RunCli(int argc, const char* const* argv);

}  // namespace rizu::cli
