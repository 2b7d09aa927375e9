#include "core/command/validation.h"

#include <gtest/gtest.h>

#include "filled_inputs.h"
#include "validation_cases.h"

namespace rizu {
namespace {

using rizu::testing::FilledInputs;
using rizu::testing::ValidationCase;
using rizu::testing::ValidationCases;
using rizu::testing::WithDate;

class ValidationRules : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationRules, ReportTheFirstFailedRule) {
  const ValidationCase& c = GetParam();
  const auto failed = FirstFailedRule(rizu::testing::InputsOf(c));
  if (!c.failure) {
    EXPECT_FALSE(failed) << "unexpected \"" << failed->message << "\"";
    return;
  }
  ASSERT_TRUE(failed) << "passed, expected rule " << c.failure->rule;
  EXPECT_EQ(failed->rule, c.failure->rule);
  EXPECT_EQ(failed->message, c.failure->message);
  EXPECT_EQ(failed->icon, c.failure->icon);
  EXPECT_EQ(failed->followUp.focus, c.failure->followUp.focus);
  EXPECT_EQ(failed->followUp.chooseSouth, c.failure->followUp.chooseSouth);
  EXPECT_EQ(failed->followUp.chooseEast, c.failure->followUp.chooseEast);
}

INSTANTIATE_TEST_SUITE_P(Table, ValidationRules, ::testing::ValuesIn(ValidationCases()),
                         [](const auto& param) { return rizu::testing::TestNameOf(param.param); });

// The year list's text is read as a number; a text that is none skips the
// February rule. No front end can type such a year (its list holds
// 1900-2050 only), so this case is the core's alone.
TEST(Validation, YearTextThatIsNoNumberSkipsTheFebruaryRule) {
  EntryInputs in = WithDate(FilledInputs(), 30, 2, 2000);
  in.cboYear = {"year", -1};
  EXPECT_FALSE(FirstFailedRule(in));
}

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
