/*
 * Runs RunCli in this process as if called from a shell, with a program name put first, and
 * captures what it writes by swapping the stream buffers of std::cout and std::cerr.
 */
#include "cli/cli_runner.h"

#include <iostream>
#include <sstream>

#include "cli/cli_app.h"

namespace rizu::cli {

CliResult RunTool(std::vector<std::string> args) {
  args.insert(args.begin(), "rizuzidi-cli");
  std::vector<const char*> argv;
  // argv holds pointers into the strings of args, so args must stay unchanged until RunCli
  // returns.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  CliResult r;
  r.status = RunCli(static_cast<int>(argv.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace rizu::cli
