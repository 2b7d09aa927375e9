#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_support.h"
#include "cli/output_stream.h"

namespace rizu::cli {
namespace {

// An output whose every write fails, as on a full disk.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// An output that takes the text but fails when flushed, as a buffered file
// does on a full disk.
class FailingFlushBuffer : public std::stringbuf {
 protected:
  int sync() override { return -1; }
};

TEST(FinishOutput, ReportsAStreamThatFailed) {
  std::ostringstream good, err;
  good << "text";
  EXPECT_TRUE(FinishOutput(good, err));
  EXPECT_EQ(err.str(), "");

  std::ostream bad(nullptr);
  bad.setstate(std::ios::badbit);
  EXPECT_FALSE(FinishOutput(bad, err));
  EXPECT_EQ(err.str(), "rizuzidi-cli: cannot write the output\n");

  FailingFlushBuffer flushFails;
  std::ostream late(&flushFails);
  late << "text";
  std::ostringstream lateErr;
  EXPECT_FALSE(FinishOutput(late, lateErr));
  EXPECT_EQ(lateErr.str().rfind("rizuzidi-cli: cannot write the output", 0), 0u) << lateErr.str();
}

std::vector<std::string> Birth(const char* format) {
  return {"reading",   "--name",    "Ann Lee",  "--day",     "5",       "--month",   "March",    "--year",
          "1975",      "--hour",    "14",       "--minute",  "30",      "--zone",    "27",       "--lat-deg",
          "40",        "--lat-min", "43",       "--lon-deg", "74",      "--lon-min", "0",        "--west",
          "--city",    "New York",  "--state",  "New York",  "--country", "USA",     "--today",  "2026-12-12",
          "--format",  format};
}

std::vector<std::vector<std::string>> EveryOutput() {
  return {Birth("text"),
          Birth("html"),
          Birth("rtf"),
          Birth("json"),
          {"zones"},
          {"stations"},
          {"stations", "--planet", "Pluto"},
          {"retro", "--from", "1975-01-01", "--to", "1975-12-31"},
          {"--help"},
          {"reading", "--help"},
          {"--version"}};
}

// Runs the tool in this process with its standard output replaced.
int RunWithOutput(std::streambuf* out, std::vector<std::string> args, std::string& err) {
  args.insert(args.begin(), "rizuzidi-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream errStream;
  auto* oldOut = std::cout.rdbuf(out);
  auto* oldErr = std::cerr.rdbuf(errStream.rdbuf());
  const int status = RunCli(static_cast<int>(argv.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::cout.clear();
  err = errStream.str();
  return status;
}

// Every subcommand and form, help and version included, reports a write
// that failed instead of success.
TEST(OutputFailure, EverySubcommandExitsWithItsOwnStatus) {
  for (const auto& args : EveryOutput()) {
    FullBuffer full;
    std::string err;
    EXPECT_EQ(RunWithOutput(&full, args, err), kExitCantWrite) << args[0] << " " << args.back();
    EXPECT_NE(err.find("rizuzidi-cli: cannot write the output"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace rizu::cli
