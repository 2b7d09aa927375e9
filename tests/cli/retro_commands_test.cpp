/*
 * Runs the command-line tool in-process through RunTool and checks the exact text of its stations
 * and retro commands and the JSON of a reading. Each test reads the status, standard output and
 * standard error captured in the returned CliResult, and tests that split output go through Lines.
 * Usage errors are checked as one family: status 64, nothing on standard output, and a message
 * with the tool's prefix on standard error. The reading test builds the expected retro line from
 * its own JSON flags, so the two commands must agree.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace rizu::cli {
namespace {

// Splits with getline, so a final newline adds no empty element and an empty text gives an empty
// vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(StationsCommand, ListsEveryPeriodOfEveryPlanet) {
  const CliResult r = RunTool({"stations"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // One row per period for every planet together; the checks below pin the first rows, Mercury
  // first, and the last row, Pluto.
  ASSERT_EQ(lines.size(), 1378u);
  // Tab-separated columns: planet, period index from zero, then the retrograde and the direct
  // station, each as comma-separated month, day, year, hour and minute.
  EXPECT_EQ(lines.front(), "Mercury\t0\t3,15,1900,13,19,\t4,7,1900,18,42,");
  EXPECT_EQ(lines[1], "Mercury\t1\t7,18,1900,0,53,\t8,11,1900,14,58,");
  // Pluto's last index is 150, so its table has 151 rows, one more than Neptune's 150 below.
  EXPECT_EQ(lines.back(), "Pluto\t150\t6,10,2050,3,49,\t11,21,2050,16,16,");
}

TEST(StationsCommand, PlanetOptionSelectsOneTable) {
  const CliResult r = RunTool({"stations", "--planet", "Neptune"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 150u);
  EXPECT_EQ(lines.front(), "Neptune\t0\t10,2,1900,13,58,\t3,8,1901,0,45,");
  EXPECT_EQ(lines[99], "Neptune\t99\t5,8,2000,7,37,\t10,15,2000,9,38,");
  EXPECT_EQ(lines.back(), "Neptune\t149\t8,31,2050,13,52,\t2,4,2051,10,41,");
}

TEST(RetroCommand, PrintsTheDateAndEightFlagsPerDay) {
  const CliResult r = RunTool({"retro", "--from", "1900-03-14", "--to", "1900-03-17"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The stations listing puts Mercury's first retrograde station on 1900-03-15, yet that day
  // prints 0: the station day itself is not flagged, and the 16th is the first 1.
  EXPECT_EQ(r.out,
            "1900-03-14,0,0,0,0,0,0,0,0\n"
            "1900-03-15,0,0,0,0,0,0,0,0\n"
            "1900-03-16,1,0,0,0,0,0,0,0\n"
            "1900-03-17,1,0,0,0,0,0,0,0\n");
  const CliResult newYear = RunTool({"retro", "--from", "1900-01-01", "--to", "1900-01-01"});
  // The eighth flag is already set on the tables' first day, for a period that began before it.
  EXPECT_EQ(newYear.out, "1900-01-01,0,0,0,0,0,0,0,1\n");
}

TEST(RetroCommand, CoversEveryDayOfTheRange) {
  const CliResult r = RunTool({"retro", "--from", "1900-01-01", "--to", "2050-12-31"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // 151 years of 365 days is 55115, plus 37 leap days (every fourth year from 1904 to 2048, 2000
  // included, 1900 not), gives 55152, so both ends of the range are printed.
  ASSERT_EQ(lines.size(), 55152u);
  EXPECT_EQ(lines.back().substr(0, 11), "2050-12-31,");
  // Index 59 is the sixtieth day: the 31 days of January and 28 of February come first.
  EXPECT_EQ(lines[59], "1900-03-01,0,0,0,0,0,0,0,0");  // 1900 has no 29 February
}

class RetroUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(RetroUsage, IsRefusedWithStatus64AndAMessage) {
  const CliResult r = RunTool(GetParam());
  // Streaming r.out shows any output printed by a run that was not refused.
  EXPECT_EQ(r.status, 64) << r.out;
  // A refused run prints nothing to standard output, not even a partial listing.
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("rizuzidi-cli: "), std::string::npos) << r.err;
}

// A planet's name is taken in any case, as a month's is.
TEST(RetroCommands, PlanetNamesInAnyCase) {
  const CliResult mixed = RunTool({"stations", "--planet", "Mars"});
  ASSERT_EQ(mixed.status, 0) << mixed.err;
  // Each spelling must give exactly the table that "Mars" gives, not merely succeed.
  for (const char* name : {"mars", "MARS", "mArS"}) {
    const CliResult r = RunTool({"stations", "--planet", name});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.out, mixed.out) << name;
  }
}

// Each vector is a whole argument list: an unknown planet, a name with a trailing blank, an empty
// name, a date that does not exist, a month without its leading zero, a word for a date, a
// reversed range, and a range missing either end.
INSTANTIATE_TEST_SUITE_P(
    BadValues, RetroUsage,
    ::testing::Values(std::vector<std::string>{"stations", "--planet", "Earth"},
                      std::vector<std::string>{"stations", "--planet", "Mercury "},
                      std::vector<std::string>{"stations", "--planet", ""},
                      std::vector<std::string>{"retro", "--from", "1900-02-29", "--to", "1900-03-01"},
                      std::vector<std::string>{"retro", "--from", "1900-3-1", "--to", "1900-03-02"},
                      std::vector<std::string>{"retro", "--from", "2000-01-01", "--to", "tomorrow"},
                      std::vector<std::string>{"retro", "--from", "2000-01-02", "--to", "2000-01-01"},
                      std::vector<std::string>{"retro", "--from", "2000-01-01"},
                      std::vector<std::string>{"retro", "--to", "2000-01-01"}));

TEST(RetroCommand, BadPlanetMessageNamesIt) {
  const CliResult r = RunTool({"stations", "--planet", "Vulcan"});
  // The quotes around the name are part of the checked text.
  EXPECT_NE(r.err.find("\"Vulcan\""), std::string::npos) << r.err;
}

// Builds a full reading command for a fixed person and place with JSON output and a fixed --today
// value; only the birth day, month, year and hour vary.
std::vector<std::string> Birth(const char* day, const char* month, const char* year, const char* hour) {
  return {"reading", "--name",    "Ann Lee", "--day",   day,        "--month", month,   "--year",
          year,      "--hour",    hour,      "--minute", "0",       "--zone",  "27",    "--lat-deg",
          "40",      "--lat-min", "43",      "--north", "--lon-deg", "74",     "--lon-min", "0",
          "--west",  "--city",    "New York", "--state", "NY",      "--country", "USA", "--format",
          "json",    "--today",   "2026-12-12"};
}

// Mercury stationed retrograde on 21 February 2000 (UT). A birth at 23:00
// local time that day in New York is already the 22nd in UT, but the local
// date counts, so it is not retrograde; the next day is.
TEST(ReadingJson, RetroFlagsUseTheLocalBirthDate) {
  const CliResult onStation = RunTool(Birth("21", "2", "2000", "23"));
  ASSERT_EQ(onStation.status, 0) << onStation.err;
  // at throws if the RetroFlags key is missing, so the test fails there instead of reading a null
  // value.
  const auto flags = nlohmann::json::parse(onStation.out).at("RetroFlags");
  ASSERT_EQ(flags.size(), 8u);
  EXPECT_EQ(flags[0], false);

  const CliResult after = RunTool(Birth("22", "2", "2000", "0"));
  ASSERT_EQ(after.status, 0) << after.err;
  const auto next = nlohmann::json::parse(after.out).at("RetroFlags");
  EXPECT_EQ(next[0], true);

  // The same eight flags as the day listing, Mercury first.
  const CliResult day = RunTool({"retro", "--from", "2000-02-22", "--to", "2000-02-22"});
  std::string expected = "2000-02-22";
  // Appends the reading's flags in their JSON order, so the retro listing must match it flag for
  // flag.
  for (const auto& f : next) expected += f.get<bool>() ? ",1" : ",0";
  EXPECT_EQ(day.out, expected + "\n");
}

// A day the station tables do not cover has no known state: the tool
// refuses it and names the span rather than print zeros.
TEST(RetroCommand, RefusesDaysOutsideTheTables) {
  // The ranges lie wholly after the tables, wholly before them, far beyond both ends, or cross one
  // table end by a single day.
  const std::vector<std::pair<std::string, std::string>> ranges{{"2055-06-01", "2055-06-02"},
                                                                {"1850-01-01", "1850-01-02"},
                                                                {"0001-01-01", "9999-12-31"},
                                                                {"1899-12-31", "1900-01-01"},
                                                                {"2050-12-31", "2051-01-01"}};
  for (const auto& [from, to] : ranges) {
    const CliResult r = RunTool({"retro", "--from", from, "--to", to});
    EXPECT_EQ(r.status, 64) << from << " " << to;
    EXPECT_EQ(r.out, "");
    // The refusal must name the covered span exactly as written here.
    EXPECT_NE(r.err.find("1900-01-01 to 2050-12-31"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace rizu::cli
