/*
 * Drives the command-line tool through RunTool, which runs it in-process and returns its status,
 * standard output and standard error, and checks each against exact text or exit codes. FullBirth
 * is a complete `reading` invocation that most tests extend by appending options; appending an
 * option FullBirth already holds replaces its value, as the JSON test's second --zone shows. The
 * validation-table suite turns each shared ValidationCase the tool can express into arguments and
 * checks acceptance or the window's refusal message. The other suites cover malformed values,
 * repeated options, randomised hostile input, how the degree boxes count their length, and how
 * refused values are escaped and cut.
 */
#include "cli/cli_app.h"
#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "validation_options.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rizu::cli {
namespace {

// A complete birth that the other tests alter one option at a time; --today is fixed, so every run
// gets the same arguments.
std::vector<std::string> FullBirth() {
  return {"reading",  "--name",    "Ann Lee", "--day",     "5",        "--month",  "March",   "--year",
          "1975",     "--hour",    "14",      "--minute",  "30",       "--zone",   "27",      "--lat-deg",
          "40",       "--lat-min", "43",      "--north",   "--lon-deg", "74",      "--lon-min", "0",
          "--west",   "--city",    "New York", "--state",  "New York", "--country", "USA",    "--today",
          "2026-12-12"};
}

// The expected text is the data file with empty lines and lines starting with '#' dropped, and
// each kept line ending in one newline; the subcommand must print exactly that.
TEST(Cli, ZonesPrintsTheSeventyOneRowsExactly) {
  std::ifstream data(RIZU_TEST_DATA_DIR "/zones/zones.tsv");
  ASSERT_TRUE(data) << "missing zones.tsv";
  std::string expected, line;
  while (std::getline(data, line)) {
    if (!line.empty() && line[0] != '#') expected += line + "\n";
  }
  const CliResult r = RunTool({"zones"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected);
}

// Exactly one line on standard output, trailing newline included.
TEST(Cli, VersionNamesTheProduct) {
  const CliResult r = RunTool({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "rizuzidi-cli 1.20\n");
}

using testing::OptionOf;
using testing::OptionsNamed;
using testing::ValidationCase;

// The arguments of a case of the validation table: FullBirth() (or no birth
// option at all, for the start state) changed as the case says. A box left
// empty is its option left out, which keeps the window's start state.
std::vector<std::string> ArgsOf(const ValidationCase& c) {
  // A start-state case begins from a bare `reading` with only --today, so every birth option it
  // does not set keeps the window's start state.
  std::vector<std::string> args =
      c.startState ? std::vector<std::string>{"reading", "--today", "2026-12-12"} : FullBirth();
  // Replaces an option: erases its first occurrence together with the token after it, then appends
  // the new pair unless the value is empty. For example, give("--day", "") on FullBirth removes
  // "--day" "5" and adds nothing, so the day is left out.
  const auto give = [&args](const std::string& option, const std::string& value) {
    const auto at = std::find(args.begin(), args.end(), option);
    if (at != args.end()) args.erase(at, at + 2);
    if (!value.empty()) args.insert(args.end(), {option, value});
  };
  // Each box maps to its option through OptionOf, and the box's text replaces the base value.
  for (const auto& [box, text] : c.boxes) give("--" + OptionOf(box), text);
  // A case's date overrides all three date options with numbers, so the month goes in as "3" where
  // FullBirth gives "March".
  if (c.date) {
    give("--day", std::to_string(c.date->day));
    give("--month", std::to_string(c.date->month));
    give("--year", std::to_string(c.date->year));
  }
  return args;
}

// Filters the shared table through ToolCanType; a case it rejects gets no test in this suite.
std::vector<ValidationCase> CasesTheToolCanType() {
  std::vector<ValidationCase> cases;
  for (const ValidationCase& c : rizu::testing::ValidationCases()) {
    if (testing::ToolCanType(c)) cases.push_back(c);
  }
  return cases;
}

class ValidationTable : public ::testing::TestWithParam<ValidationCase> {};

// Each option of `reading` stands for a control of the entry window, and
// the window's rules decide: a refused birth is one line on standard error
// naming the options and the window's message, with status 2 and nothing
// written.
TEST_P(ValidationTable, TheWindowsRulesDecide) {
  const ValidationCase& c = GetParam();
  const CliResult r = RunTool(ArgsOf(c));
  // An accepted birth must exit with kExitOk and write something; standard error is printed when
  // the status differs, to show why.
  if (!c.failure) {
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out, "");
    return;
  }
  EXPECT_EQ(r.status, kExitInvalidInput);
  // Standard error must be this single line: the program prefix, the options OptionsNamed gives
  // for the failure, then the window's message.
  EXPECT_EQ(r.err, "rizuzidi-cli: " + OptionsNamed(*c.failure) + ": " + c.failure->message + "\n");
  EXPECT_EQ(r.out, "");
}

// Each test is named by TestNameOf from its case, so names follow the table rather than index
// numbers.
INSTANTIATE_TEST_SUITE_P(Table, ValidationTable, ::testing::ValuesIn(CasesTheToolCanType()),
                         [](const auto& param) { return rizu::testing::TestNameOf(param.param); });

TEST(Cli, JsonReportHoldsTheRecord) {
  std::vector<std::string> args = FullBirth();
  // The second --zone replaces FullBirth's 27 with a named zone; the record holds its offset as 5
  // hours and 30 minutes, while the text fields carry "-5" and "-30". FullBirth's --west and
  // --north show as EastSelected false and NorthSelected true, and --dst sets DaylightSaving.
  args.insert(args.end(), {"--format", "json", "--zone", "Indian Time, IST, +5.3", "--dst"});
  const CliResult r = RunTool(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  const auto& rec = j.at("BirthRecord");
  EXPECT_EQ(rec.at("Name"), "Ann Lee");
  EXPECT_EQ(rec.at("Month"), 3);
  EXPECT_EQ(rec.at("ZoneHours"), 5);
  EXPECT_EQ(rec.at("ZoneMinutes"), 30);
  EXPECT_EQ(rec.at("ZoneHourText"), "-5");
  EXPECT_EQ(rec.at("ZoneMinuteText"), "-30");
  EXPECT_EQ(rec.at("EastSelected"), false);
  EXPECT_EQ(rec.at("NorthSelected"), true);
  EXPECT_EQ(rec.at("DaylightSaving"), true);
  // Fixes the record at exactly 20 fields, so a field added or removed fails here.
  EXPECT_EQ(rec.size(), 20u);
  EXPECT_TRUE(j.at("StageFailures").is_array());
}


// A failed step is named on stderr and in the JSON, each with its reason;
// the reading is still written and the status tells a script.
TEST(Cli, FailedStepIsReportedWithItsReason) {
  std::vector<std::string> args = FullBirth();
  // "4x" fits the degree box, unlike "1000" in MalformedValue, so it passes option parsing and
  // fails only its step: the JSON is still written and the status is kExitStepFailed.
  args.insert(args.end(), {"--format", "json", "--lat-deg", "4x"});
  const CliResult r = RunTool(args);
  EXPECT_EQ(r.status, kExitStepFailed);
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j.at("StageFailures"), nlohmann::json::array({"LatDegrees"}));
  // The reason quotes the raw text as given.
  EXPECT_EQ(j.at("StageFailureReasons"), (nlohmann::json{{"LatDegrees", "not a number: \"4x\""}}));
  EXPECT_NE(r.err.find("steps that failed: LatDegrees\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("LatDegrees: not a number: \"4x\"\n"), std::string::npos) << r.err;
}

class MalformedValue : public ::testing::TestWithParam<std::vector<std::string>> {};

// Each parameter is appended to FullBirth, where the last value counts, so it replaces a valid
// value. Every one must give status 64 and a message on standard error that points to --help.
TEST_P(MalformedValue, IsAUsageErrorWithStatus64) {
  std::vector<std::string> args = FullBirth();
  for (const std::string& a : GetParam()) args.push_back(a);
  const CliResult r = RunTool(args);
  EXPECT_EQ(r.status, 64) << r.out;
  EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
}

// Values out of range (--day 32, --year 1899, --minute 60), of the wrong form (--day 1.5, --month
// Smarch), a second hemisphere flag beside FullBirth's --north or --west, a format that is unknown
// or empty, an impossible --today date and an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Values, MalformedValue,
    ::testing::Values(std::vector<std::string>{"--day", "32"}, std::vector<std::string>{"--day", "1.5"},
                      std::vector<std::string>{"--month", "Smarch"}, std::vector<std::string>{"--month", "13"},
                      std::vector<std::string>{"--year", "1899"}, std::vector<std::string>{"--year", "99999999999"},
                      std::vector<std::string>{"--hour", "-1"}, std::vector<std::string>{"--minute", "60"},
                      std::vector<std::string>{"--zone", "71"}, std::vector<std::string>{"--zone", "Mars Time"},
                      std::vector<std::string>{"--lat-deg", "1000"}, std::vector<std::string>{"--south"},
                      std::vector<std::string>{"--east"}, std::vector<std::string>{"--format", "pdf"},
                      std::vector<std::string>{"--format", ""}, std::vector<std::string>{"--lat-deg", "12\xC3\xA9x"},
                      std::vector<std::string>{"--today", "2026-02-30"}, std::vector<std::string>{"--bogus"}));

// Two argument lists that must give identical results.
struct RepeatCase {
  const char* label;
  std::vector<std::string> repeated;  // an option given twice
  std::vector<std::string> lastOnly;  // the same with only its last value
};

// Lets gtest print a case by its label rather than by its raw fields.
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.label; }

class RepeatedOption : public ::testing::TestWithParam<RepeatCase> {};

// In every subcommand a repeated option counts with its last value.
TEST_P(RepeatedOption, TakesTheLastValue) {
  // Status, standard output and standard error must all match exactly, so the earlier value leaves
  // no trace, not even a warning.
  const CliResult repeated = RunTool(GetParam().repeated);
  const CliResult lastOnly = RunTool(GetParam().lastOnly);
  EXPECT_EQ(repeated.status, lastOnly.status) << repeated.err;
  EXPECT_EQ(repeated.out, lastOnly.out);
  EXPECT_EQ(repeated.err, lastOnly.err);
}

// FullBirth with extra arguments at the end, where they override FullBirth's own values.
std::vector<std::string> FullBirthWith(std::vector<std::string> extra) {
  std::vector<std::string> args = FullBirth();
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The retro cases repeat each end of the range with a first value that would widen it, so a test
// that used the first value would see a longer range.
INSTANTIATE_TEST_SUITE_P(
    Subcommands, RepeatedOption,
    ::testing::Values(
        RepeatCase{"stations planet", {"stations", "--planet", "Venus", "--planet", "Mars"},
                   {"stations", "--planet", "Mars"}},
        RepeatCase{"retro from",
                   {"retro", "--from", "1900-01-01", "--from", "2000-02-20", "--to", "2000-02-23"},
                   {"retro", "--from", "2000-02-20", "--to", "2000-02-23"}},
        RepeatCase{"retro to", {"retro", "--from", "2000-02-20", "--to", "2000-12-31", "--to", "2000-02-23"},
                   {"retro", "--from", "2000-02-20", "--to", "2000-02-23"}},
        RepeatCase{"reading format", FullBirthWith({"--format", "html", "--format", "rtf"}),
                   FullBirthWith({"--format", "rtf"})},
        RepeatCase{"places date", {"places", "Paris", "--date", "1900-01-01", "--date", "2000-07-01"},
                   {"places", "Paris", "--date", "2000-07-01"}}),
    [](const auto& p) {
      std::string name = p.param.label;
      // The label's spaces become underscores, since gtest names may not hold spaces: "stations
      // planet" becomes "stations_planet".
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

// Random and hostile values for every option: the tool answers with a
// result, a validation message or a usage error, and never crashes.
TEST(Cli, HostileValuesGetAResultOrACleanError) {
  // Only options that take a value, so each pick is followed by exactly one value.
  const std::vector<std::string> options{"--name",    "--day",     "--month",   "--year",    "--hour",
                                         "--minute",  "--zone",    "--lat-deg", "--lat-min", "--lon-deg",
                                         "--lon-min", "--city",    "--state",   "--country", "--format",
                                         "--today"};
  // Values at the edges: empty, one past each signed 16-bit bound, a number too large for 64 bits,
  // floating and NaN forms, non-ASCII and control bytes, 10240-byte strings, a valid zone, format
  // and leap day, and an option name given as a value.
  const std::vector<std::string> values{"",
                                        "0",
                                        "-1",
                                        "-32769",
                                        "32768",
                                        "99999999999999999999",
                                        "1e308",
                                        "2.5",
                                        "-0.5",
                                        "NaN",
                                        "\xC3\xA9t\xC3\xA9",
                                        "\xFF\xFE",
                                        "\x01\x02",
                                        "   ",
                                        std::string(10240, 'A'),
                                        std::string(10240, '9'),
                                        "Indian Time, IST, +5.3",
                                        "json",
                                        "2000-02-29",
                                        "--name"};
  // A fixed seed makes all 400 rounds the same in every run, so a failing round can be reproduced
  // by its number.
  std::mt19937 rng(20261212);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> args = FullBirth();
    // One to four option-value pairs per round: rng() % 4 is 0 to 3.
    const int changes = 1 + static_cast<int>(rng() % 4);
    for (int c = 0; c < changes; ++c) {
      args.push_back(options[rng() % options.size()]);
      args.push_back(values[rng() % values.size()]);
    }
    const CliResult r = RunTool(args);
    // Any status other than these four counts as a crash or an unexpected exit; ASSERT stops at
    // the first such round.
    ASSERT_TRUE(r.status == 0 || r.status == 2 || r.status == 64 || r.status == kExitStepFailed)
        << "status " << r.status << " for round " << round << ": " << r.err;
    const auto lastFormat = std::find(args.rbegin(), args.rend(), "--format");
    // A step-failure status and the "steps that failed" line on standard error must come together,
    // each without the other failing.
    EXPECT_EQ(r.status == kExitStepFailed, r.err.find("steps that failed") != std::string::npos) << r.err;
    // Output is JSON only when the last --format is followed by "json". rbegin is excluded because
    // a --format as the final token has no value, and lastFormat - 1 on a reverse iterator steps
    // forward in args to that value.
    if ((r.status == 0 || r.status == kExitStepFailed) && lastFormat != args.rend() && lastFormat != args.rbegin() && *(lastFormat - 1) == "json") {
      EXPECT_TRUE(nlohmann::json::accept(r.out)) << "round " << round;
    }
  }
}

// A --lat-deg value and the status expected for it.
struct DegreeBoxCase {
  const char* value;
  int status;
};

// Names the case by its value, bytes outside printable ASCII as \xNN, so
// that the test's name is the same in every build.
void PrintTo(const DegreeBoxCase& c, std::ostream* os) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : std::string_view(c.value)) {
    const auto b = static_cast<unsigned char>(ch);
    // Bytes 0x20 to 0x7E print as themselves; any other byte prints as \x and two uppercase hex
    // digits, high nibble first.
    if (b >= 0x20 && b < 0x7F) *os << ch;
    else *os << "\\x" << kHex[b >> 4] << kHex[b & 0x0F];
  }
}

class DegreeBoxLength : public ::testing::TestWithParam<DegreeBoxCase> {};

// The degree boxes hold three characters, not three bytes: letters that
// take two bytes each still fit (and then fail their step as text).
TEST_P(DegreeBoxLength, CountsCharacters) {
  // The value is appended, so it replaces FullBirth's 40.
  std::vector<std::string> args = FullBirthWith({"--lat-deg", GetParam().value});
  const CliResult r = RunTool(args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
}

// A valid value; two values longer than three bytes but no longer than three characters, which
// pass the length check; and two of four characters, one digits only and one of two-byte
// characters, refused as usage errors.
INSTANTIATE_TEST_SUITE_P(Values, DegreeBoxLength,
                         ::testing::Values(DegreeBoxCase{"40", 0}, DegreeBoxCase{"\xC3\xA9\xC3\xA9\xC3\xA9", 65},
                                           DegreeBoxCase{"\xE2\x82\xAC" "1", 65}, DegreeBoxCase{"1234", 64},
                                           DegreeBoxCase{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 64}));

// True for any byte below 0x20 other than newline, and for 0x7F; bytes from 0x80 up pass, so UTF-8
// text in a message is allowed.
bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\n') || u == 0x7f;
  });
}

// A refused value is quoted with its control characters escaped and, when
// long, cut with its length: nothing reaches the terminal raw.
TEST(Cli, RefusedValuesAreEscapedAndCut) {
  // Control bytes among printable text, and a value far longer than any message may be.
  const std::string escape = "\x1b]0;owned\x07\x1b[2J";
  const std::string huge(100000, '7');
  // Each run puts a bad value where the tool raises a usage error: a day, a format, a degree box,
  // both ends of a retro range, and a places --time.
  const std::vector<std::vector<std::string>> runs{
      FullBirthWith({"--day", escape}),         FullBirthWith({"--day", huge}),
      FullBirthWith({"--format", escape}),      FullBirthWith({"--lat-deg", escape}),
      {"retro", "--from", escape, "--to", huge}, {"places", "--date", "2000-01-01", "--time", escape, "x"},
      FullBirthWith({"--format", huge})};
  for (const auto& args : runs) {
    const CliResult r = RunTool(args);
    // Even for the 100000-character value, the message must hold no raw control byte and stay
    // under 600 bytes.
    EXPECT_EQ(r.status, kExitUsage) << r.err;
    EXPECT_FALSE(HasControlCharacter(r.err)) << r.err;
    EXPECT_LT(r.err.size(), 600u) << r.err.substr(0, 600);
  }
  const CliResult escaped = RunTool(FullBirthWith({"--day", escape}));
  // Each control byte appears as \x with two uppercase hex digits, while the printable characters
  // around it stay as they are.
  EXPECT_NE(escaped.err.find("got \"\\x1B]0;owned\\x07\\x1B[2J\""), std::string::npos) << escaped.err;
  const CliResult cut = RunTool(FullBirthWith({"--day", huge}));
  // A cut value ends with "..." inside its quotes, then its full length in characters.
  EXPECT_NE(cut.err.find("...\" (100000 characters)"), std::string::npos) << cut.err;
}

}  // namespace
}  // namespace rizu::cli
