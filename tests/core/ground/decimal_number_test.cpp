#include "core/ground/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <system_error>

namespace rizu {
namespace {

struct Reading {
  std::string text;
  std::errc ec;
  double value = 0;
};

void PrintTo(const Reading& r, std::ostream* os) {
  *os << '"' << (r.text.size() > 40 ? r.text.substr(0, 20) + "..." + r.text.substr(r.text.size() - 12) : r.text)
      << '"';
}

constexpr std::errc kOk{};
constexpr std::errc kOutOfRange = std::errc::result_out_of_range;
constexpr std::errc kMalformed = std::errc::invalid_argument;

class ReadDecimalCases : public ::testing::TestWithParam<Reading> {};

// The expected values are C++ literals, which the compiler rounds to the
// nearest double itself; the bits must match, the sign of a zero included.
TEST_P(ReadDecimalCases, GivesTheNearestDoubleOrTheFailure) {
  const Reading& r = GetParam();
  const DecimalReading got = ReadDecimal(r.text);
  EXPECT_EQ(got.ec, r.ec);
  EXPECT_EQ(got.value, r.value);
  EXPECT_EQ(std::signbit(got.value), std::signbit(r.value));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimalCases,
    ::testing::Values(
        Reading{"0", kOk, 0.0}, Reading{"-0", kOk, -0.0}, Reading{"+7", kOk, 7.0}, Reading{"2.5", kOk, 2.5},
        Reading{"-0.5", kOk, -0.5}, Reading{"32767.5", kOk, 32767.5}, Reading{".5", kOk, 0.5}, Reading{"5.", kOk, 5.0},
        Reading{"0.1", kOk, 0.1}, Reading{"12.5E-1", kOk, 1.25}, Reading{"1e+3", kOk, 1000.0},
        Reading{"1" + std::string(400, '0') + "e-400", kOk, 1.0}, Reading{"0e999999", kOk, 0.0},
        Reading{"-0.000e-99999", kOk, -0.0},
        // Halfway between two doubles a tie goes to the even one; a digit
        // beyond the tie decides it.
        Reading{"9007199254740993", kOk, 9007199254740992.0},
        Reading{"2.5000000000000002220446049250313080847263336181640625", kOk, 2.5},
        Reading{"2.5000000000000002220446049250313080847263336181640626", kOk, 0x1.4000000000001p+1},
        Reading{"2.5000000000000006661338147750939242541790008544921875", kOk, 0x1.4000000000002p+1},
        // The ends of the range: the largest double, the smallest subnormal.
        Reading{"1.7976931348623157e308", kOk, std::numeric_limits<double>::max()},
        Reading{"-1.7976931348623158e308", kOk, -std::numeric_limits<double>::max()},
        Reading{"1.7976931348623159e308", kOutOfRange}, Reading{"1e400", kOutOfRange},
        Reading{"-1e400", kOutOfRange}, Reading{"1e99999999999999999999", kOutOfRange},
        Reading{"1e-310", kOk, 1e-310},
        Reading{"2.4703282292062328e-324", kOk, std::numeric_limits<double>::denorm_min()},
        Reading{"2.4703282292062327e-324", kOutOfRange}, Reading{"1e-400", kOutOfRange},
        Reading{"-1e-400", kOutOfRange}, Reading{"0." + std::string(400, '0') + "1", kOutOfRange},
        // Only plain decimals.
        Reading{"", kMalformed}, Reading{"-", kMalformed}, Reading{".", kMalformed}, Reading{"1e", kMalformed},
        Reading{"1e+", kMalformed}, Reading{"e5", kMalformed}, Reading{" 1", kMalformed},
        Reading{"1 ", kMalformed}, Reading{"1,5", kMalformed}, Reading{"1.2.3", kMalformed},
        Reading{"+-1", kMalformed}, Reading{"0x1p3", kMalformed}, Reading{"inf", kMalformed},
        Reading{"nan", kMalformed}));

// A comma as the decimal point in the global locale, as a desktop program
// may set it, changes nothing.
struct CommaDecimalPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(ReadDecimal, OwesNothingToTheGlobalLocale) {
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  const DecimalReading point = ReadDecimal("1234.75");
  const DecimalReading comma = ReadDecimal("1234,75");
  std::locale::global(before);
  EXPECT_EQ(point.ec, std::errc());
  EXPECT_EQ(point.value, 1234.75);
  EXPECT_EQ(comma.ec, std::errc::invalid_argument);
}

}  // namespace
}  // namespace rizu
