/*
 * Checks the `calendar` subcommand through `RunTool`, whose result carries the exit status,
 * standard output and error text. It covers the plain listing of a range and the usage errors for
 * dates outside the station tables or unclear flag sets. For SVG it checks the title and
 * description, and well-formedness through xmllint where the machine has it. It also checks the
 * JSON windows and that the reading's HTML and JSON exports embed the same calendar as `calendar
 * --date 2000-03-01`. `Reading` builds a full reading command line, and `XmlProblems` feeds a
 * document to xmllint through one shared temporary file.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "core/command/calculate_command.h"
#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu::cli {
namespace {

// The birth falls on 1 March 2000, so the reading's calendar must match `calendar --date
// 2000-03-01`; only the output format varies between callers.
std::vector<std::string> Reading(const std::string& format) {
  return {"reading", "--name", "Ann", "--day", "1", "--month", "March", "--year", "2000", "--hour", "23", "--minute",
          "2", "--zone", "0", "--lat-deg", "10", "--lat-min", "0", "--lon-deg", "10", "--lon-min", "0", "--city", "X",
          "--state", "Y", "--country", "Z", "--format", format};
}

// The XML checker of the machine (libxml2-utils); empty where there is none
// (Windows among others), and then the checks that need it are skipped.
constexpr const char* kXmlLint = RIZU_XMLLINT;

// xmllint's verdict on a document; empty when it is well-formed XML.
std::string XmlProblems(const std::string& document) {
  // The name is fixed, so each call overwrites the same file and removes it afterwards; two calls
  // running at once would clash.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "rizu_calendar_check.svg";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before xmllint opens it.
  std::ofstream(file, std::ios::binary) << document;
  // Both paths are single-quoted for the shell, and `2>&1` routes xmllint's messages into the pipe
  // so they land in `out`.
  const std::string command = std::string("'") + kXmlLint + "' --noout '" + file.string() + "' 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "xmllint did not start";
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  const int status = pclose(pipe);
  std::filesystem::remove(file);
  // A nonzero exit with no output still yields text, so an empty result means xmllint exited with
  // 0 and printed nothing.
  if (status != 0 && out.empty()) out = "xmllint failed with status " + std::to_string(status);
  return out;
}

TEST(CalendarCommand, ListsThePeriodsOfARangePlanetByPlanet) {
  // Only planets whose retrograde periods overlap the range are listed. Saturn's period began
  // before the range, and each row gives both stations in UT and the length, e.g. Jupiter
  // 2000-09-29 to 2001-01-25 is 119 days.
  const CliResult r = RunTool({"calendar", "--from", "2000-09-29", "--to", "2000-09-30"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out,
            "Jupiter  retrograde 2000-09-29 00:45 UT  direct 2001-01-25 14:49 UT  119 days\n"
            "Saturn   retrograde 2000-09-12 10:33 UT  direct 2001-01-24 23:10 UT  135 days\n"
            "Uranus   retrograde 2000-05-25 04:59 UT  direct 2000-10-26 11:34 UT  154 days\n"
            "Neptune  retrograde 2000-05-08 07:37 UT  direct 2000-10-15 09:38 UT  160 days\n");
}

TEST(CalendarCommand, RefusesDatesTheTablesDoNotCoverAndUnclearRequests) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"calendar", "--date", "1899-12-31"}, "--date: 1899-12-31 is outside the station tables, which cover 1900-01-01 to 2050-12-31"},
      {{"calendar", "--from", "2050-12-01", "--to", "2051-01-01"}, "--to: 2051-01-01 is outside the station tables"},
      {{"calendar", "--from", "2000-03-02", "--to", "2000-03-01"}, "--from 2000-03-02 is after --to 2000-03-01"},
      {{"calendar", "--from", "2000-03-02"}, "give both --from and --to"},
      {{"calendar", "--date", "2000-03-02", "--from", "2000-03-01", "--to", "2000-03-04"}, "give either --date"},
      {{"calendar"}, "give either --date"},
      {{"calendar", "--date", "1900-02-29"}, "--date"},
      {{"calendar", "--date", "2000-03-01", "--format", "png"}, "--format"},
  };
  // Every case must exit with `kExitUsage`, leave standard output empty and put its message
  // somewhere in the error text. Short messages such as "--date" only check which flag is blamed;
  // 1900 is not a leap year, so 1900-02-29 is rejected.
  for (const auto& c : cases) {
    const CliResult r = RunTool(c.args);
    EXPECT_EQ(r.status, kExitUsage) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.message;
  }
}

// Covers both edges of the station tables and the widest range they allow.
std::vector<std::vector<std::string>> PictureRequests() {
  return {{"calendar", "--date", "2000-03-01", "--format", "svg"},
          {"calendar", "--date", "1900-01-01", "--format", "svg"},
          {"calendar", "--date", "2050-12-31", "--format", "svg"},
          {"calendar", "--from", "1900-01-01", "--to", "2050-12-31", "--format", "svg"}};
}

TEST(CalendarCommand, DrawsPicturesWithTitleAndDescription) {
  for (const std::vector<std::string>& args : PictureRequests()) {
    const CliResult r = RunTool(args);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("<title id=\"calendar-title\">Retrograde calendar "), std::string::npos) << args[2];
    EXPECT_NE(r.out.find("<desc id=\"calendar-desc\">"), std::string::npos) << args[2];
  }
}

TEST(CalendarCommand, DrawsWellFormedPictures) {
  if (std::string(kXmlLint).empty()) GTEST_SKIP() << "needs xmllint (libxml2-utils), which this system lacks";
  for (const std::vector<std::string>& args : PictureRequests()) {
    const CliResult r = RunTool(args);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(XmlProblems(r.out), "") << args[2];
  }
}

// For 2000-03-01 the window runs from 1999-09-01 to 2000-09-01.
TEST(CalendarCommand, JsonHoldsTheFlagAndTheNearestPeriods) {
  const CliResult r = RunTool({"calendar", "--date", "2000-03-01", "--format", "json"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(j["From"], "1999-09-01");
  EXPECT_EQ(j["To"], "2000-09-01");
  const auto& mercury = j["Planets"]["Mercury"];
  EXPECT_EQ(mercury["Retrograde"], true);
  // Mercury is retrograde on the date, so `During` holds the enclosing period from 21 February to
  // 14 March, counted as 23 days.
  EXPECT_EQ(mercury["During"], (nlohmann::ordered_json{{"Index", 315},
                                                       {"RetrogradeStation", "2000-02-21 00:39"},
                                                       {"DirectStation", "2000-03-14 20:28"},
                                                       {"Days", 23}}));
  EXPECT_EQ(mercury["Periods"].size(), 3U);
  const auto& saturn = j["Planets"]["Saturn"];
  EXPECT_EQ(saturn["Retrograde"], false);
  // Saturn is direct on the date: `During` is null, and `Before` and `After` hold the stations on
  // either side.
  EXPECT_EQ(saturn["During"], nullptr);
  EXPECT_EQ(saturn["Before"]["DirectStation"], "2000-01-12 03:58");
  EXPECT_EQ(saturn["After"]["RetrogradeStation"], "2000-09-12 10:33");
}

// The reading's exports carry the same calendar as `calendar --date`; the
// HTML reading keeps its runs and ends with the picture.
TEST(CalendarCommand, ReadingExportsCarryTheSameCalendar) {
  const CliResult svg = RunTool({"calendar", "--date", "2000-03-01", "--format", "svg"});
  // The command's SVG must equal, byte for byte, the picture drawn directly from the birth
  // calendar of that date.
  EXPECT_EQ(svg.out, CalendarSvg(BirthCalendar({2000, 3, 1})));
  const CliResult html = RunTool(Reading("html"));
  ASSERT_EQ(html.status, kExitOk) << html.err;
  const std::size_t reading = html.out.find("Mercury Past Life");
  const std::size_t picture = html.out.find(svg.out);
  ASSERT_NE(picture, std::string::npos);
  EXPECT_LT(reading, picture);
  // After the picture only the closing tags remain, with CRLF line ends.
  EXPECT_EQ(html.out.substr(picture + svg.out.size()), "</body>\r\n</html>\r\n");

  const CliResult calendar = RunTool({"calendar", "--date", "2000-03-01", "--format", "json"});
  const CliResult json = RunTool(Reading("json"));
  ASSERT_EQ(json.status, kExitOk) << json.err;
  // The reading's `Calendar` member must equal the whole JSON document of the calendar command.
  EXPECT_EQ(nlohmann::ordered_json::parse(json.out)["Calendar"], nlohmann::ordered_json::parse(calendar.out));
}

// A record without a real calendar date (no calculation yet, or a step
// that failed) has no calendar rather than a made-up one.
TEST(CalendarCommand, ReadingWithoutACalendarDateHasNoCalendar) {
  const CalculateCommand command;
  // A command that never ran, with no failures, reports a null `Calendar`.
  EXPECT_EQ(nlohmann::ordered_json::parse(JsonReportText(command, {})).at("Calendar"), nullptr);
}

}  // namespace
}  // namespace rizu::cli
