#include "cli/text_wrap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace rizu::cli {
namespace {

struct WrapCase {
  const char* text;
  std::size_t width;
  const char* wrapped;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksLongLinesAtBlanksUnderTheirText) {
  EXPECT_EQ(WrapLines(GetParam().text, GetParam().width), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Wrap,
    ::testing::Values(
        WrapCase{"short line\n", 20, "short line\n"},
        // A paragraph goes on under its first character.
        WrapCase{"  one two three four five", 12, "  one two\n  three four\n  five"},
        // An option's description goes on under the description.
        WrapCase{"  --zone TEXT   Time zone: a slot or a name", 36,
                 "  --zone TEXT   Time zone: a slot or\n                a name"},
        // A word longer than the width stays whole; no line ends in blanks.
        WrapCase{"a verylongwordindeed b", 8, "a\nverylongwordindeed\nb"},
        // Letters, not bytes, are counted.
        WrapCase{"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9", 7, "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9"},
        WrapCase{"one two\nthree four five\n\nsix", 10, "one two\nthree four\nfive\n\nsix"}));

// A reading's paragraph goes on at the margin, whatever blanks it holds
// (an option line would go on under its description).
TEST(WrapParagraphs, GoOnAtTheMargin) {
  EXPECT_EQ(WrapParagraphs("Features : You seek a purpose.  You take it seriously.", 24),
            "Features : You seek a\npurpose.  You take it\nseriously.");
  EXPECT_EQ(WrapLines("Features : You seek a purpose.  You take it seriously.", 40),
            "Features : You seek a purpose.  You take\n                    it seriously.");
}

// Every help text fits an 80-column terminal, and the manual page's
// indented copy of it too.
TEST(Help, EveryLineFitsSeventyTwoColumns) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"reading", "--help"}, {"zones", "--help"},
                                             {"stations", "--help"}, {"retro", "--help"}, {"calendar", "--help"},
                                             {"places", "--help"}}) {
    const CliResult r = RunTool(args);
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      std::size_t columns = 0;
      for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
      EXPECT_LE(columns, 72u) << args.front() << ": " << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << args.front() << ": \"" << line << "\"";
    }
  }
}

}  // namespace
}  // namespace rizu::cli
