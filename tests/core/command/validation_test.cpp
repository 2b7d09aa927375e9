#include "core/command/validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "filled_inputs.h"

namespace rizu {
namespace {

using rizu::testing::FilledInputs;
using rizu::testing::WithDate;

struct RuleCase {
  const char* label;
  std::function<void(EntryInputs&)> change;
  int rule;  // 0: every rule passes
  const char* message;
  MessageIcon icon;
  EntryControl focus;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }

class ValidationRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ValidationRules, ReportTheFirstFailedRule) {
  const RuleCase& c = GetParam();
  EntryInputs in = FilledInputs();
  c.change(in);
  const auto failed = FirstFailedRule(in);
  if (c.rule == 0) {
    EXPECT_FALSE(failed) << c.label << ": unexpected \"" << failed->message << "\"";
    return;
  }
  ASSERT_TRUE(failed) << c.label << ": passed, expected rule " << c.rule;
  EXPECT_EQ(failed->rule, c.rule) << c.label;
  EXPECT_EQ(failed->message, c.message) << c.label;
  EXPECT_EQ(failed->icon, c.icon) << c.label;
  EXPECT_EQ(failed->followUp.focus, c.focus) << c.label;
}

const auto kCritical = MessageIcon::Critical;
const auto kInfo = MessageIcon::Information;
const auto kNone = EntryControl::None;

INSTANTIATE_TEST_SUITE_P(
    Rules, ValidationRules,
    ::testing::Values(
        RuleCase{"all filled", [](EntryInputs&) {}, 0, "", kCritical, kNone},
        RuleCase{"start state", [](EntryInputs& in) { in = EntryInputs::StartState(); }, 1, "Please Enter Your Name",
                 kCritical, EntryControl::txtName},
        RuleCase{"blank name passes", [](EntryInputs& in) { in.txtName = "   "; }, 0, "", kCritical, kNone},
        RuleCase{"lat degrees", [](EntryInputs& in) { in.txtLatD.clear(); }, 2, "Please Enter Degree of Latitude",
                 kCritical, EntryControl::txtLatD},
        RuleCase{"lat minutes", [](EntryInputs& in) { in.txtLatM.clear(); }, 3, "Please Enter Minutes of Latitude",
                 kCritical, EntryControl::txtLatM},
        RuleCase{"lon degrees", [](EntryInputs& in) { in.txtLonD.clear(); }, 4, "Please Enter Degree of Longitude",
                 kCritical, EntryControl::txtLonD},
        RuleCase{"lon minutes", [](EntryInputs& in) { in.txtLonM.clear(); }, 5, "Please Enter Minute of Longitude",
                 kCritical, EntryControl::txtLonM},
        RuleCase{"city before state and country",
                 [](EntryInputs& in) {
                   in.txtCity.clear();
                   in.txtState.clear();
                   in.txtCountry.clear();
                 },
                 6, "Please Enter Your City name", kCritical, EntryControl::txtCity},
        RuleCase{"state", [](EntryInputs& in) { in.txtState.clear(); }, 7, "Please Enter Your State name", kCritical,
                 EntryControl::txtState},
        RuleCase{"country", [](EntryInputs& in) { in.txtCountry.clear(); }, 8, "Please Enter Your Country name",
                 kCritical, EntryControl::txtCountry},
        RuleCase{"no latitude direction", [](EntryInputs& in) { in.optLatSouth = OptionChoice::None; }, 9,
                 "Please Select Direction For The Latitude", kCritical, kNone},
        RuleCase{"no longitude direction", [](EntryInputs& in) { in.optLongEast = OptionChoice::None; }, 10,
                 "Please Select Direction For The Longitude", kCritical, kNone},
        RuleCase{"29 Feb 1996", [](EntryInputs& in) { in = WithDate(in, 29, 2, 1996); }, 0, "", kCritical, kNone},
        RuleCase{"29 Feb 2000", [](EntryInputs& in) { in = WithDate(in, 29, 2, 2000); }, 0, "", kCritical, kNone},
        RuleCase{"29 Feb 1900, not a leap year", [](EntryInputs& in) { in = WithDate(in, 29, 2, 1900); }, 11,
                 "Please Enter Correct Date Or Month!", kInfo, kNone},
        RuleCase{"29 Feb 1999", [](EntryInputs& in) { in = WithDate(in, 29, 2, 1999); }, 11,
                 "Please Enter Correct Date Or Month!", kInfo, kNone},
        RuleCase{"30 Feb 2000", [](EntryInputs& in) { in = WithDate(in, 30, 2, 2000); }, 11,
                 "Please Enter Correct Date Or Month!", kInfo, kNone},
        RuleCase{"31 Feb 2000", [](EntryInputs& in) { in = WithDate(in, 31, 2, 2000); }, 11,
                 "Please Enter Correct Date Or Month!", kInfo, kNone},
        RuleCase{"28 Feb 1900", [](EntryInputs& in) { in = WithDate(in, 28, 2, 1900); }, 0, "", kCritical, kNone},
        RuleCase{"31 April", [](EntryInputs& in) { in = WithDate(in, 31, 4, 2000); }, 12,
                 "Please Enter Correct Date Or Month !", kInfo, kNone},
        RuleCase{"31 November", [](EntryInputs& in) { in = WithDate(in, 31, 11, 2000); }, 12,
                 "Please Enter Correct Date Or Month !", kInfo, kNone},
        RuleCase{"31 May", [](EntryInputs& in) { in = WithDate(in, 31, 5, 2000); }, 0, "", kCritical, kNone},
        RuleCase{"30 April", [](EntryInputs& in) { in = WithDate(in, 30, 4, 2000); }, 0, "", kCritical, kNone},
        RuleCase{"no range check on degrees",
                 [](EntryInputs& in) {
                   in.txtLatD = "999";
                   in.txtLatM = "99";
                 },
                 0, "", kCritical, kNone},
        RuleCase{"year text that is no number skips the February rule",
                 [](EntryInputs& in) {
                   in = WithDate(in, 30, 2, 2000);
                   in.cboYear = {"year", -1};
                 },
                 0, "", kCritical, kNone}));

TEST(Validation, FollowUpsChooseTheFirstMemberOfAPair) {
  EntryInputs in = FilledInputs();
  in.optLatSouth = OptionChoice::None;
  in.optLongEast = OptionChoice::None;
  auto failed = FirstFailedRule(in);
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->followUp.chooseSouth);
  EXPECT_FALSE(failed->followUp.chooseEast);
  in.optLatSouth = OptionChoice::Member0;
  failed = FirstFailedRule(in);
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->followUp.chooseEast);
  EXPECT_FALSE(failed->followUp.chooseSouth);
}

}  // namespace
}  // namespace rizu
