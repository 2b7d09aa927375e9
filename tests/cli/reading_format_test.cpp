#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "core/command/calculate_command.h"
#include "core/reading/compose_reading.h"
#include "core/reading/html_sink.h"
#include "core/reading/plain_text_sink.h"
#include "core/reading/rtf_sink.h"
#include "core/reading/reading_texts.h"
#include "core/reading/run_recorder.h"
#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu::cli {
namespace {

std::vector<std::string> Birth(const std::string& format) {
  return {"reading", "--name", "Ann", "--day", "3", "--month", "May", "--year", "1980", "--hour", "1", "--minute",
          "2", "--zone", "0", "--lat-deg", "10", "--lat-min", "0", "--lon-deg", "10", "--lon-min", "0", "--city", "X",
          "--state", "Y", "--country", "Z", "--format", format};
}

// The JSON form carries the reading, its flags and an empty list of failed
// steps.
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
  const auto j = nlohmann::ordered_json::parse(JsonReportText(command, {}, runs.Runs())).at("Reading");
  EXPECT_EQ(j.at("text"), runs.Text());
  ASSERT_EQ(j.at("runs").size(), 9U);
  EXPECT_EQ(j.at("runs")[0], (nlohmann::ordered_json{
                                 {"text", "Pluto Past Life\r\n\r\n"}, {"bold", true}, {"underline", true}, {"color", "#800000"}}));
  EXPECT_EQ(j.at("runs")[8].at("text"), state.SuggestionTexts[7] + "\r\n\r\n\r\n");
  EXPECT_EQ(j.at("runs")[8].at("bold"), false);
  EXPECT_EQ(j.at("runs")[8].at("color"), "#000000");
}

// The reading of Birth() as each form writes it, composed from the flags the
// JSON form reports for that birth.
std::string ExpectedDocument(const std::string& format) {
  const auto flags = nlohmann::ordered_json::parse(RunTool(Birth("json")).out).at("RetroFlags");
  RizuZidiZorivuvav state;
  LoadReadingTexts(state);
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) {
    state.RetroFlags[k] = flags.at(k).get<bool>() ? kRetrogradeFlag : kDirectFlag;
  }
  if (format == "html") {
    // The reading's runs, then the calendar of the birth (3 May 1980).
    HtmlSink html;
    ComposeReadingFromFlags(state, html);
    return html.Document(CalendarSvg(BirthCalendar({1980, 5, 3})));
  }
  if (format == "rtf") {
    RtfSink rtf;
    ComposeReadingFromFlags(state, rtf);
    return rtf.Document();
  }
  PlainTextSink text;
  ComposeReadingFromFlags(state, text);
  return text.Text();
}

class ReadingForm : public ::testing::TestWithParam<const char*> {};

std::string WithLf(std::string text) {
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;) text.erase(at, 1);
  return text;
}

// Each --format value prints its own form of the reading. The text form
// (also the default) is the reading box's characters, which the chart table
// follows after an empty line, with LF line ends; --crlf keeps the box's
// CR LF, on the chart table's lines too.
TEST_P(ReadingForm, PrintsThatFormOfTheReading) {
  const std::string format = GetParam();
  const bool crlf = format == "crlf";
  const bool text = format == "default" || format == "text" || crlf;
  std::vector<std::string> args = Birth(text ? "text" : format);
  if (format == "default") args.resize(args.size() - 2);
  if (crlf) args.push_back("--crlf");
  const CliResult r = RunTool(args);
  ASSERT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  if (!text) {
    EXPECT_EQ(r.out, ExpectedDocument(format));
    return;
  }
  const std::string expected = crlf ? ExpectedDocument("text") : WithLf(ExpectedDocument("text"));
  ASSERT_GE(r.out.size(), expected.size());
  EXPECT_EQ(r.out.substr(0, expected.size()), expected);
  const std::string table = r.out.substr(expected.size());
  EXPECT_EQ(table.substr(0, crlf ? 9 : 7), crlf ? "\r\nChart\r\n" : "\nChart\n");
  if (crlf) {
    const auto lineFeeds = static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n'));
    EXPECT_EQ(r.out.size() - WithLf(r.out).size(), lineFeeds) << "every line ends with CR LF";
  } else {
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadingForm, ::testing::Values("default", "text", "crlf", "html", "rtf"));

// --crlf is a text-form choice: with another form it is refused rather than
// silently ignored.
TEST(ReadingFormat, CrlfWithAnotherFormIsAUsageError) {
  std::vector<std::string> args = Birth("html");
  args.push_back("--crlf");
  const CliResult r = RunTool(args);
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_NE(r.err.find("--crlf"), std::string::npos) << r.err;
}

TEST(ReadingFormat, UnknownFormatIsAUsageError) {
  const CliResult r = RunTool(Birth("pdf"));
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_NE(r.err.find("--format"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace rizu::cli
