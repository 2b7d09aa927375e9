/*
 * Runs CalculateCommand end to end on filled-in entry inputs and checks the names of the steps
 * that failed, what the RunRecorder received and the reading and record it left. The retrograde
 * answer is given either to the constructor or later through SetRetrogradeTest. A command that has
 * no retrograde answer fails only its composition step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/calculate_command.h"
#include "entry/entry_inputs.h"
#include "reading/reading_texts.h"
#include "reading/run_recorder.h"
#include "reading_test_support.h"

namespace rizu {
namespace {

// Starts from the entry's start state and chooses every list and text a run needs; monthIndex 0
// gives month 1, as the first test's expected birth shows.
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
  // Records each planet asked and the last birth, and answers yes only for Pluto; eight questions
  // fill slots 0 to 7, so only slot 7 gets the -1 flag.
  CalculateCommand command(SystemToday, [&](std::string_view planet, const LocalDateTime& birth) {
    askedPlanets.emplace_back(planet);
    askedBirth = birth;
    return planet == "Pluto";
  });
  RunRecorder sink;
  const std::vector<std::string> failures = command.Run(ValidInputs(1900, 0, 1, 23, 59), sink);
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_EQ(askedPlanets.size(), 8U);
  EXPECT_EQ(askedBirth, (LocalDateTime{1900, 1, 1, 23, 59}));
  EXPECT_EQ(command.Reading().RetroFlags,
            (std::array<std::int16_t, kReadingSlotCount>{0, 0, 0, 0, 0, 0, 0, -1, 0}));
  // The recorder must hold exactly the text block for slot 7, the one retrograde planet.
  EXPECT_EQ(sink.Runs(), testing_support::ExpectedPlanetBlock(command.Reading(), 7));
  EXPECT_EQ(command.Reading().ReadingTitles[7], "Pluto Past Life");
}

// Until the station tables are given, the composition step fails on its own
// and leaves the reading empty; the other steps still run.
TEST(ReadingSteps, WithoutStationTablesOnlyTheCompositionFails) {
  // Built without arguments, the command has no retrograde answer.
  CalculateCommand command;
  RunRecorder sink;
  EXPECT_EQ(command.Run(ValidInputs(1980, 4, 3, 1, 2), sink), std::vector<std::string>{"ComposeReading"});
  EXPECT_TRUE(sink.Runs().empty());
  EXPECT_EQ(command.Reading().PresentLifeTexts[0].rfind("If you have a Mercury retrograde at birth,", 0), 0U);
  EXPECT_EQ(command.Record().Year, 1980);

  // The same command and sink run again; the sink can be reused because the first run left it
  // empty.
  command.SetRetrogradeTest([](std::string_view, const LocalDateTime&) { return false; });
  EXPECT_EQ(command.Run(ValidInputs(1980, 4, 3, 1, 2), sink), std::vector<std::string>{});
  EXPECT_EQ(sink.Runs(), testing_support::ExpectedEmptyChart(std::string(IntroText)));
}

}  // namespace
}  // namespace rizu
