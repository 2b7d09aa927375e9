/*
 * Tests ToInteger16 and TrimBlanks. ToInteger16 reads a decimal text with spaces allowed around
 * it, rounds halves to even and throws ConversionError unless the result fits -32768 to 32767.
 * TrimBlanks strips spaces only. The cases include texts too long for a double, where the exponent
 * may bring the value back into range or not. A sweep checks that plain integers, which take a
 * shorter path, give the same result as their decimal forms.
 */
#include "core/ground/text_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rizu {
namespace {

struct Conversion {
  std::string text;
  std::optional<int> expected;  // nothing: the conversion fails
};

// Texts over 40 characters print as their first 20 characters, dots and their last 12, which keeps
// the 400-digit cases readable.
void PrintTo(const Conversion& c, std::ostream* os) {
  *os << '"' << (c.text.size() > 40 ? c.text.substr(0, 20) + "..." + c.text.substr(c.text.size() - 12) : c.text)
      << '"';
}

class ToInteger16Cases : public ::testing::TestWithParam<Conversion> {};

TEST_P(ToInteger16Cases, ConvertsOrFails) {
  const Conversion& c = GetParam();
  if (c.expected) {
    EXPECT_EQ(ToInteger16(c.text), *c.expected) << "text \"" << c.text << "\"";
  } else {
    EXPECT_THROW(ToInteger16(c.text), ConversionError) << "text \"" << c.text << "\"";
  }
}

// 32767.5 rounds to even 32768 and fails, 1e-400 underflows to 0 and is accepted, and 0. with 400
// zeros and then 1e+405 is 10^-401 times 10^405, which is 10000.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToInteger16Cases,
    ::testing::Values(Conversion{"0", 0}, Conversion{"075", 75}, Conversion{"  12  ", 12}, Conversion{"-5", -5},
                      Conversion{"+7", 7}, Conversion{"2.5", 2}, Conversion{"3.5", 4}, Conversion{"-2.5", -2},
                      Conversion{"0.5", 0}, Conversion{"1.5", 2}, Conversion{"2.4999", 2}, Conversion{"1e3", 1000},
                      Conversion{"32767", 32767}, Conversion{"-32768", -32768}, Conversion{"32767.5", std::nullopt},
                      Conversion{"32768", std::nullopt}, Conversion{"-32769", std::nullopt},
                      Conversion{"99999999999999999999999", std::nullopt}, Conversion{"1e400", std::nullopt},
                      Conversion{"1e-400", 0}, Conversion{"1e-99999999999999999999", 0},
                      Conversion{"1e99999999999999999999", std::nullopt},
                      // Beyond a double with the sign of the exponent telling the wrong story.
                      Conversion{"1" + std::string(400, '0') + "e-1", std::nullopt},
                      Conversion{"-1" + std::string(400, '0') + "e-5", std::nullopt},
                      Conversion{"0." + std::string(400, '0') + "1e+5", 0},
                      Conversion{"0." + std::string(400, '0') + "1e+405", 10000}, Conversion{"", std::nullopt}, Conversion{"   ", std::nullopt},
                      Conversion{"abc", std::nullopt}, Conversion{"12abc", std::nullopt},
                      Conversion{"1 2", std::nullopt}, Conversion{"\t12", std::nullopt},
                      Conversion{".", std::nullopt}, Conversion{"-", std::nullopt}, Conversion{"1e", std::nullopt},
                      Conversion{"inf", std::nullopt}, Conversion{"nan", std::nullopt},
                      Conversion{"0x10", std::nullopt}, Conversion{"\xC3\xA9", std::nullopt}));

// Plain whole numbers take a shorter way than texts with a fraction or an
// exponent; both ways must agree on every value and on every failure.
TEST(ToInteger16, WholeNumbersAgreeWithTheirDecimalForms) {
  // Turns a throw into nullopt, so values and failures compare in one EXPECT_EQ.
  const auto outcome = [](const std::string& text) -> std::optional<int> {
    try {
      return ToInteger16(text);
    } catch (const ConversionError&) {
      return std::nullopt;
    }
  };
  std::vector<long long> values{-999999999, -1000000000, 999999999, 1000000000, -32769, -32768, 32767, 32768, 0};
  for (long long n = -40000; n <= 40000; n += 7) values.push_back(n);
  for (const long long n : values) {
    // The form with .0 appended is the reference; the bare form, leading zeros, spaces around and
    // an explicit plus must all match it, failures included.
    const std::string digits = std::to_string(n < 0 ? -n : n);
    const std::string sign = n < 0 ? "-" : "";
    const std::optional<int> decimal = outcome(sign + digits + ".0");
    for (const std::string& text : {sign + digits, sign + "00" + digits, " " + sign + digits + " ",
                                    (n < 0 ? sign : "+") + digits}) {
      EXPECT_EQ(outcome(text), decimal) << "text \"" << text << "\"";
    }
  }
  EXPECT_EQ(outcome("-0"), 0);
  EXPECT_EQ(outcome("000000000000032767"), 32767) << "more than nine digits take the long way";
}

// Tabs count as text, not as blanks.
TEST(TrimBlanks, RemovesOnlyLeadingAndTrailingSpaces) {
  EXPECT_EQ(TrimBlanks("  Ann Lee  "), "Ann Lee");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimBlanks("\tAnn\t"), "\tAnn\t");
}

}  // namespace
}  // namespace rizu
