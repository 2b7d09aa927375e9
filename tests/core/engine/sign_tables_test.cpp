/*
 * Checks the sign and mansion tables. FormatLongPosition writes an ecliptic longitude as degrees,
 * minutes and seconds within its sign, followed by a three-letter sign code. MansionOf,
 * MansionNameOf and LordOf map a longitude to a mansion index, its name, and its lord with the
 * fraction of the lord's share still ahead. The lord is read back through LordCode from
 * period_lords. SignNameOf turns the written sign code back into a full name, or gives nullopt
 * when it finds none.
 */
#include "core/engine/sign_tables.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <ostream>

#include "core/engine/period_lords.h"

namespace rizu {
namespace {

struct PositionCase {
  double degrees;
  const char* text;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << std::setprecision(10) << c.degrees << " degrees"; }

class FormatLongPositionTest : public ::testing::TestWithParam<PositionCase> {};

// For example, 280.3796 is 10.3796 into Cap. 0.3796 * 60 gives 22.776 minutes, written 22, and
// 0.776 * 60 gives 46.56 seconds, written 46, so both parts are truncated and never rounded.
TEST_P(FormatLongPositionTest, TruncatesMinutesAndSeconds) {
  EXPECT_EQ(FormatLongPosition(GetParam().degrees), GetParam().text) << GetParam().degrees << " degrees";
}

INSTANTIATE_TEST_SUITE_P(
    Angles, FormatLongPositionTest,
    ::testing::Values(PositionCase{280.3796, "10\u00B0 22' 46\" Cap"}, PositionCase{44.1258, "14\u00B0 7' 32\" Tau"},
                      PositionCase{-10.5, "10\u00B0 30' 0\" Ari"}, PositionCase{-15.5, "15\u00B0 30' 0\" Ari"},
                      PositionCase{359.9999, "29\u00B0 59' 59\" Pis"}, PositionCase{0, "0\u00B0 0' 0\" Ari"},
                      // Exactly 360 has no sign: the text ends with the blank.
                      PositionCase{360, "0\u00B0 0' 0\" "}, PositionCase{124.1225, "4\u00B0 7' 21\" Leo"}));

TEST(FormatLongPositionTest, NonFiniteAngleFails) {
  EXPECT_THROW(FormatLongPosition(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(FormatLongPosition(std::numeric_limits<double>::infinity()), std::domain_error);
}

// Each mansion spans 13°20' (13.3333 degrees). remaining is the fraction of that span still ahead:
// 100 lies at 7.5 spans, so mansion 7 with 0.5 left.
struct MansionCase {
  double longitude;
  int mansion;
  const char* name;
  const char* lordCode;
  double remaining;
};

void PrintTo(const MansionCase& c, std::ostream* os) { *os << "longitude " << std::setprecision(10) << c.longitude; }

class MansionAndLordTest : public ::testing::TestWithParam<MansionCase> {};

TEST_P(MansionAndLordTest, NamesMansionAndLord) {
  const MansionCase c = GetParam();
  EXPECT_EQ(MansionOf(c.longitude), c.mansion) << c.longitude;
  EXPECT_EQ(MansionNameOf(c.longitude), c.name) << c.longitude;
  const LordShare share = LordOf(c.longitude);
  EXPECT_EQ(LordCode(share.lord), c.lordCode) << c.longitude;
  EXPECT_NEAR(share.remaining, c.remaining, 1e-3) << c.longitude;
}

// The lord follows the mansion index mod 9, so mansions 0, 9, 18 and 27 all give "Ke". At 13.3333,
// remaining is 0.0000333 / 13.3333, about 2.5e-6.
INSTANTIATE_TEST_SUITE_P(Longitudes, MansionAndLordTest,
                         ::testing::Values(MansionCase{0, 0, "Aswini", "Ke", 1},
                                           MansionCase{13.3333, 0, "Aswini", "Ke", 0.0000025},
                                           MansionCase{13.0 + 20.0 / 60.0, 1, "Bharani", "Ve", 1},
                                           MansionCase{120, 9, "Magha", "Ke", 1},
                                           MansionCase{240, 18, "Mula", "Ke", 1},
                                           MansionCase{100, 7, "Pushya", "Sa", 0.5},
                                           MansionCase{359.99, 26, "Revati", "Me", 0.00075},
                                           // 360 reaches the empty 28th slot.
                                           MansionCase{360, 27, "", "Ke", 1}));

// 373.5 / 13.3333 gives slot 28, past the last name, so the name lookup throws std::out_of_range.
TEST(MansionTest, OutsideTheCircleHasNoSlot) { EXPECT_THROW(MansionNameOf(373.5), std::out_of_range); }

struct SignNameCase {
  const char* text;
  // nullopt means no sign name is expected for the text.
  std::optional<std::string> name;
};

// The text with its marks spelt out, so that the label is plain ASCII.
void PrintTo(const SignNameCase& c, std::ostream* os) {
  std::string label;
  for (std::string_view rest = c.text; !rest.empty();) {
    // The degree sign takes more than one byte in UTF-8, so it is removed by the full size of its
    // literal, not one char at a time.
    if (rest.starts_with("\u00B0")) {
      label += "d";
      rest.remove_prefix(std::string_view("\u00B0").size());
      continue;
    }
    label += rest.front() == '"' ? 's' : rest.front() == '\'' ? 'm' : rest.front();
    rest.remove_prefix(1);
  }
  *os << "text [" << label << "]";
}

class SignNameTest : public ::testing::TestWithParam<SignNameCase> {};

TEST_P(SignNameTest, ReadsTheLastThreeCharacters) {
  EXPECT_EQ(SignNameOf(GetParam().text), GetParam().name) << '"' << GetParam().text << '"';
}

// "Sag" followed by blanks still gives "Sagittarius", so trailing blanks do not count as the last
// three characters. The text FormatLongPosition writes for 360 gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Texts, SignNameTest,
    ::testing::Values(SignNameCase{"4\u00B0 7' 21\" Leo", "Leo"}, SignNameCase{"1\u00B0 0' 0\" Sag  ", "Sagittarius"},
                      SignNameCase{"29\u00B0 59' 59\" Pis", "Pisces"}, SignNameCase{"", std::nullopt},
                      SignNameCase{"0\u00B0 0' 0\" ", std::nullopt}, SignNameCase{"Xyz", std::nullopt}));

}  // namespace
}  // namespace rizu
