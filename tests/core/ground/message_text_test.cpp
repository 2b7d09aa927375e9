#include "core/ground/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rizu {
namespace {

struct Shown {
  std::string value;
  std::string quoted;
};

class QuotedForMessageCases : public ::testing::TestWithParam<Shown> {};

TEST_P(QuotedForMessageCases, EscapesAndCuts) {
  EXPECT_EQ(QuotedForMessage(GetParam().value, 8), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Values, QuotedForMessageCases,
    ::testing::Values(Shown{"abc", "\"abc\""}, Shown{"", "\"\""},
                      // A terminal escape sequence and the other C0 controls.
                      Shown{"\x1b]0;x\x07", "\"\\x1B]0;x\\x07\""}, Shown{"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
                      Shown{"q\"b\\", "\"q\\\"b\\\\\""}, Shown{"\x7f", "\"\\x7F\""},
                      // C1 control U+009B (a one-character escape introducer).
                      Shown{"\xc2\x9b" "2J", "\"\\u009B2J\""},
                      // Letters of other scripts stay as they are.
                      Shown{"Z\xc3\xbcrich", "\"Z\xc3\xbcrich\""},
                      // Stray bytes: each shown by its value.
                      Shown{"\xc3", "\"\\xC3\""}, Shown{"a\xff\xfe", "\"a\\xFF\\xFE\""},
                      // Cut after eight code points, with the whole length.
                      Shown{"123456789", "\"12345678...\" (9 characters)"},
                      Shown{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                            "\"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9...\" (10 characters)"},
                      Shown{"12345678", "\"12345678\""}));

TEST(EscapedForMessage, EscapesAWholeMessageAndCutsIt) {
  EXPECT_EQ(EscapedForMessage("bad \x1b[31m \"q\"\xC3", 100), "bad \\x1B[31m \"q\"\\xC3");
  EXPECT_EQ(EscapedForMessage(std::string(100000, 'x'), 5), "xxxxx... (100000 characters)");
}

}  // namespace
}  // namespace rizu
