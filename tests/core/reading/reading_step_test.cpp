/*
 * Runs CalculateCommand on entry inputs, then checks the runs that reach a RunRecorder, the names
 * of the failed steps and the reading state left behind. One test injects a retrograde check that
 * answers yes only for Pluto. The others use the default command with its station tables, over
 * real dates and over a date that does not exist. Expected runs are built by ExpectedPlanetBlock
 * from the command's own loaded paragraphs, so these tests check layout and flags, not wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/command/calculate_command.h"
#include "core/record/entry_inputs.h"
#include "core/reading/reading_texts.h"
#include "core/reading/run_recorder.h"
#include "reading_test_support.h"

namespace rizu {
namespace {

// Picks each combo item by its text within its range; monthIndex is zero-based, so 0 is January
// and 9 is October. Coordinates and place are fixed, so only the date and the time vary.
EntryInputs ValidInputs(int year, int monthIndex, int day, int hour, int minute) {
  EntryInputs in = EntryInputs::StartState();
  in.txtName = "Test Person";
  in.cboDate = ChooseNumericItem(std::to_string(day), 1, 31);
  in.cboMonth = ChooseMonth(monthIndex);
  in.cboYear = ChooseNumericItem(std::to_string(year), kFirstYear, kLastYear);
  in.cboHour = ChooseNumericItem(std::to_string(hour), 0, 23);
  in.cboMinute = ChooseNumericItem(std::to_string(minute), 0, 59);
  in.txtLatD = "40";
  in.txtLatM = "30";
  in.txtLonD = "3";
  in.txtLonM = "41";
  in.txtCity = "Madrid";
  in.txtState = "Madrid";
  in.txtCountry = "Spain";
  return in;
}

TEST(ReadingSteps, CalculationLoadsTheTextsAndComposesFromTheTestsAnswers) {
  std::vector<std::string> askedPlanets;
  LocalDateTime askedBirth;
  // The injected check records each planet asked about and the birth it was given; answering true
  // only for "Pluto" makes slot 7 the one retrograde slot.
  CalculateCommand command(SystemToday, [&](std::string_view planet, const LocalDateTime& birth) {
    askedPlanets.emplace_back(planet);
    askedBirth = birth;
    return planet == "Pluto";
  });
  RunRecorder sink;
  const std::vector<std::string> failures = command.Run(ValidInputs(1900, 0, 1, 23, 59), sink);
  EXPECT_EQ(failures, std::vector<std::string>{});
  // Eight planets are asked about, while the flag array has nine entries: slot 7 becomes -1 and
  // the ninth stays 0.
  EXPECT_EQ(askedPlanets.size(), 8U);
  // The birth handed on carries the month one-based: index 0 arrives as month 1.
  EXPECT_EQ(askedBirth, (LocalDateTime{1900, 1, 1, 23, 59}));
  EXPECT_EQ(command.Reading().RetroFlags,
            (std::array<std::int16_t, kReadingSlotCount>{0, 0, 0, 0, 0, 0, 0, -1, 0}));
  EXPECT_EQ(sink.Runs(), testing_support::ExpectedPlanetBlock(command.Reading(), 7));
  EXPECT_EQ(command.Reading().ReadingTitles[7], "Pluto Past Life");
}

struct RealBirth {
  const char* label;
  int year, monthIndex, day;
  std::vector<ReadingSlot> retrograde;  // the planet blocks, in order
};

void PrintTo(const RealBirth& b, std::ostream* os) { *os << b.label; }

class ReadingFromStationTables : public ::testing::TestWithParam<RealBirth> {};

// With the station tables, real dates give their exact layouts, and the
// clock time never changes the reading: 00:00 and 23:59 compose the same.
TEST_P(ReadingFromStationTables, ComposesTheLayoutOfTheDate) {
  const RealBirth& b = GetParam();
  CalculateCommand command;
  RunRecorder atMidnight, beforeMidnight;
  ASSERT_EQ(command.Run(ValidInputs(b.year, b.monthIndex, b.day, 0, 0), atMidnight), std::vector<std::string>{});
  ASSERT_EQ(command.Run(ValidInputs(b.year, b.monthIndex, b.day, 23, 59), beforeMidnight), std::vector<std::string>{});
  std::vector<ReadingRun> expected;
  // Joins the nine runs of each listed planet in list order; an empty list is replaced by the
  // three runs of the empty chart.
  for (ReadingSlot k : b.retrograde) {
    const auto block = testing_support::ExpectedPlanetBlock(command.Reading(), k);
    expected.insert(expected.end(), block.begin(), block.end());
  }
  if (b.retrograde.empty()) expected = testing_support::ExpectedEmptyChart(std::string(IntroText));
  EXPECT_EQ(atMidnight.Runs(), expected) << b.label;
  EXPECT_EQ(beforeMidnight.Runs(), atMidnight.Runs()) << b.label;
  // Only the eight planet slots are checked: each listed slot must hold kRetrogradeFlag, and every
  // other slot must hold kDirectFlag.
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) {
    const bool listed = std::find(b.retrograde.begin(), b.retrograde.end(), k) != b.retrograde.end();
    EXPECT_EQ(command.Reading().RetroFlags[k], listed ? kRetrogradeFlag : kDirectFlag) << b.label << ", slot " << k;
  }
}

// Month indexes are zero-based here: 1 is February, 0 is January and 9 is October.
INSTANTIATE_TEST_SUITE_P(Dates, ReadingFromStationTables,
                         ::testing::Values(RealBirth{"no planet, 1 February 2019", 2019, 1, 1, {}},
                                           RealBirth{"only Pluto, 1 January 1900", 1900, 0, 1, {7}},
                                           RealBirth{"Mercury and Saturn, 23 October 1967", 1967, 9, 23, {0, 4}}));

// A date that does not exist (reached without validation) fails the two
// steps that need a calendar date, the chart table's clock and the
// composition, and leaves the reading empty; every other step runs.
TEST(ReadingSteps, ImpossibleDateFailsOnlyTheStepsThatNeedADate) {
  CalculateCommand command;
  RunRecorder sink;
  // Index 1 with day 29 asks for 29 February 1900, which does not exist because 1900 is divisible
  // by 100 but not by 400.
  EXPECT_EQ(command.Run(ValidInputs(1900, 1, 29, 12, 0), sink),
            (std::vector<std::string>{"BuildChartTable", "ComposeReading"}));
  EXPECT_TRUE(sink.Runs().empty());
  // The texts were still loaded, since the Mercury paragraph opens as usual, and the record keeps
  // the year from the inputs.
  EXPECT_EQ(command.Reading().PresentLifeTexts[0].rfind("If you have a Mercury retrograde at birth,", 0), 0U);
  EXPECT_EQ(command.Record().Year, 1900);
}

}  // namespace
}  // namespace rizu
