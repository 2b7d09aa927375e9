#pragma once

#include <string>
#include <vector>

namespace rizu::cli {

struct CliResult {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs the tool in this process with standard output and error captured.
CliResult RunTool(std::vector<std::string> args);

}  // namespace rizu::cli
