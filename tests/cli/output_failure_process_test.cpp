/*
 * Runs the built tool as a separate process through the shell, so the tests can give it an output
 * that cannot be written and send it a termination signal. RunBinary builds a shell command with
 * the chosen redirection and standard error sent to a temporary file, then returns the exit status
 * and the error text. BatchFile writes a CSV of identical rows for the batch runs. One test runs
 * every listed command against a full device and against a closed standard output; the other
 * interrupts a long batch and checks that the output file holds only whole JSON lines.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_support.h"

namespace rizu::cli {
namespace {

// The tool itself, its output on a full device or closed.
int RunBinary(const std::string& args, const std::string& redirect, std::string& err) {
  const std::string errFile = ::testing::TempDir() + "rizuzidi_cli_err.txt";
  // The binary path and the error file are single-quoted for the shell; args and redirect go in as
  // given, so they may hold shell syntax such as ">&-".
  const std::string command = std::string("'") + RIZU_CLI_PATH + "' " + args + " " + redirect + " 2>'" + errFile + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  err.assign(std::istreambuf_iterator<char>(in), {});
  // Anything other than a normal exit, such as death by a signal, gives -1, which matches no
  // expected status.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A batch of `rows` copies of one birth, in a file of its own.
std::string BatchFile(const std::string& name, int rows) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream f(path, std::ios::binary);
  f << "name,date,time,zone,lat,lon,city,state,country\n";
  for (int i = 0; i < rows; ++i) f << "Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA\n";
  return path;
}

// Every subcommand, whatever the size of what it writes, names the cause
// when the device is full.
TEST(OutputFailure, FullDeviceAndClosedOutputGiveStatus74) {
  const std::string batch = BatchFile("output_failure_batch.csv", 2000);
  const std::vector<std::string> commands{
      "calendar --date 1967-10-23 --format json",
      "reading --batch '" + batch + "' --today 2026-12-12",
      "reading --batch '" + batch + "' --today 2026-12-12 --format csv --jobs 2",
      "reading --name A --day 5 --month 3 --year 1975 --lat-deg 40 --lat-min 43 --lon-deg 74 --lon-min 0 "
      "--city C --state S --country D --today 2026-12-12 --format json",
      "zones",
      "stations",
      "retro --from 1900-01-01 --to 1900-01-31",
      "--help",
      "reading --name A --day 5 --month 3 --year 1975 --lat-deg 40 --lat-min 43 --lon-deg 74 --lon-min 0 "
      "--city C --state S --country D --today 2026-12-12 --format html",
      "reading --name A --day 5 --month 3 --year 1975 --lat-deg 40 --lat-min 43 --lon-deg 74 --lon-min 0 "
      "--city C --state S --country D --today 2026-12-12 --format rtf"};
  // On /dev/full every write fails for lack of space; ">&-" closes standard output. Only the
  // /dev/full case checks the reason text.
  for (const std::string& redirect : {std::string(">/dev/full"), std::string(">&-")}) {
    for (const std::string& args : commands) {
      std::string err;
      EXPECT_EQ(RunBinary(args, redirect, err), kExitCantWrite) << args << " " << redirect;
      // rfind with position 0 tests whether err starts with the prefix.
      EXPECT_EQ(err.rfind("rizuzidi-cli: cannot write the output", 0), 0u) << args << " " << redirect << ": " << err;
      if (redirect == ">/dev/full") {
        EXPECT_EQ(err, "rizuzidi-cli: cannot write the output: No space left on device\n") << args;
      }
    }
  }
  std::string err;
  // With an output that can be written the same command gives 0, so the status 74 above comes from
  // the output and not from the command.
  EXPECT_EQ(RunBinary("zones", ">/dev/null", err), 0) << err;
  std::remove(batch.c_str());
}

// A request to end in the middle of a batch written to a file: the file
// holds whole answer lines only, and the status is 143.
TEST(OutputFailure, TerminatedBatchLeavesWholeLines) {
  // Enough rows that the batch is still running when the signal arrives.
  constexpr int kRows = 200000;
  const std::string batch = BatchFile("terminated_batch.csv", kRows);
  const std::string out = ::testing::TempDir() + "terminated_batch.jsonl";
  const std::string statusFile = ::testing::TempDir() + "terminated_batch.status";
  std::remove(out.c_str());
  // Starts the tool in the background, waits until the output file is non-empty, sends SIGTERM,
  // waits for it, and writes its exit status to a file; 143 is 128 plus SIGTERM's number 15.
  const std::string script = "'" + std::string(RIZU_CLI_PATH) + "' reading --batch '" + batch +
                             "' --today 2026-12-12 >'" + out + "' 2>/dev/null & pid=$!; " +
                             "while [ ! -s '" + out + "' ]; do sleep 0.01; done; kill -TERM $pid; wait $pid; " +
                             "echo $? >'" + statusFile + "'";
  ASSERT_EQ(std::system(script.c_str()), 0);
  std::ifstream status(statusFile);
  int code = -1;
  status >> code;
  EXPECT_EQ(code, 143);
  std::ifstream written(out, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(written), {});
  ASSERT_FALSE(text.empty());
  // A final newline means no answer line was cut short.
  EXPECT_EQ(text.back(), '\n');
  std::istringstream lines(text);
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line);) {
    ++count;
    EXPECT_TRUE(nlohmann::json::accept(line)) << "line " << count;
  }
  // Fewer lines than rows shows that the run was stopped before it finished.
  EXPECT_LT(count, static_cast<std::size_t>(kRows));
  std::remove(batch.c_str());
  std::remove(out.c_str());
  std::remove(statusFile.c_str());
}

}  // namespace
}  // namespace rizu::cli
