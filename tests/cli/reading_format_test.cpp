#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "entry/calculate_command.h"
#include "reading/compose_reading.h"
#include "reading/reading_texts.h"
#include "reading/run_recorder.h"

namespace rizu::cli {
namespace {

std::vector<std::string> Birth(const std::string& format) {
  return {"reading", "--name", "Ann", "--day", "3", "--month", "May", "--year", "1980", "--hour", "1", "--minute",
          "2", "--zone", "0", "--lat-deg", "10", "--lat-min", "0", "--lon-deg", "10", "--lon-min", "0", "--city", "X",
          "--state", "Y", "--country", "Z", "--format", format};
}

// The tool on its own has no station tables: the reading step fails, the
// tool names it on stderr and in "StageFailures", and the JSON keeps its shape.
TEST(ReadingFormat, JsonCarriesReadingAndFlags) {
  const CliResult r = RunTool(Birth("json"));
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, "");
  const auto j = nlohmann::ordered_json::parse(r.out);
  ASSERT_TRUE(j.contains("Reading")) << r.out;
  const std::string text = j["Reading"]["text"];
  EXPECT_EQ(text.rfind("Saturn Past Life\r\n\r\n", 0), 0U) << text.substr(0, 40);
  EXPECT_NE(text.find("Pluto Past Life"), std::string::npos);
  EXPECT_EQ(j["RetroFlags"], nlohmann::ordered_json::array({false, false, false, false, true, true, true, true}));
  EXPECT_EQ(j["StageFailures"], nlohmann::ordered_json::array());
}

// "Reading" holds one run per AppendText, in order, and the joined text.
TEST(ReadingFormat, JsonRunsFollowTheReadingInOrder) {
  RizuZidiZorivuvav state;
  LoadReadingTexts(state);
  state.RetroFlags[7] = kRetrogradeFlag;
  RunRecorder runs;
  ComposeReadingFromFlags(state, runs);
  const CalculateCommand command;
  const auto j = BuildJsonReport(command, {}, runs.Runs()).at("Reading");
  EXPECT_EQ(j.at("text"), runs.Text());
  ASSERT_EQ(j.at("runs").size(), 9U);
  EXPECT_EQ(j.at("runs")[0], (nlohmann::ordered_json{
                                 {"text", "Pluto Past Life\r\n\r\n"}, {"bold", true}, {"underline", true}, {"color", "#800000"}}));
  EXPECT_EQ(j.at("runs")[8].at("text"), state.SuggestionTexts[7] + "\r\n\r\n\r\n");
  EXPECT_EQ(j.at("runs")[8].at("bold"), false);
  EXPECT_EQ(j.at("runs")[8].at("color"), "#000000");
}

TEST(ReadingFormat, UnknownFormatIsAUsageError) {
  const CliResult r = RunTool(Birth("pdf"));
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_NE(r.err.find("--format"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace rizu::cli
