#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli_support.h"

namespace rizu::cli {
namespace {

// The tool itself, its output on a full device or closed.
int RunBinary(const std::string& args, const std::string& redirect, std::string& err) {
  const std::string errFile = ::testing::TempDir() + "rizuzidi_cli_err.txt";
  const std::string command = std::string("'") + RIZU_CLI_PATH + "' " + args + " " + redirect + " 2>'" + errFile + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  err.assign(std::istreambuf_iterator<char>(in), {});
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(OutputFailure, FullDeviceAndClosedOutputGiveStatus74) {
  const std::vector<std::string> commands{
      "zones",
      "stations",
      "retro --from 1900-01-01 --to 1900-01-31",
      "--help",
      "reading --name A --day 5 --month 3 --year 1975 --lat-deg 40 --lat-min 43 --lon-deg 74 --lon-min 0 "
      "--city C --state S --country D --today 2026-12-12 --format html",
      "reading --name A --day 5 --month 3 --year 1975 --lat-deg 40 --lat-min 43 --lon-deg 74 --lon-min 0 "
      "--city C --state S --country D --today 2026-12-12 --format rtf"};
  for (const std::string& redirect : {std::string(">/dev/full"), std::string(">&-")}) {
    for (const std::string& args : commands) {
      std::string err;
      EXPECT_EQ(RunBinary(args, redirect, err), kExitCantWrite) << args << " " << redirect;
      EXPECT_EQ(err.rfind("rizuzidi-cli: cannot write the output", 0), 0u) << args << " " << redirect << ": " << err;
    }
  }
  std::string err;
  EXPECT_EQ(RunBinary("zones", ">/dev/null", err), 0) << err;
}

}  // namespace
}  // namespace rizu::cli
