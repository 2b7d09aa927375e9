/*
 * Drives CalculateCommand through whole runs of Greenwich births and checks its three engine
 * steps: which of them fail, what the chart-angle clock, the chart table and the Moon chart leave
 * behind, and whether a reused command ends each good run as a new one would. Run returns the
 * names of the failed steps. The tests then read the stored results through the command's
 * accessors, so those results show only the latest Run. The clock given to the constructor
 * supplies today's date, which keeps the current periods repeatable.
 */
#include <gtest/gtest.h>

#include "core/command/calculate_command.h"
#include "core/record/entry_inputs.h"
#include "core/reading/run_recorder.h"

namespace rizu {
namespace {

// Takes every text call and drops it, for tests that look only at the command's stored results.
class NullSink : public ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, TextColor, std::string_view) override {}
};

// The failed steps among the three engine steps; the other steps have
// tests of their own.
std::vector<std::string> EngineFailures(const std::vector<std::string>& failures) {
  std::vector<std::string> engine;
  for (const std::string& step : failures) {
    // Names are matched exactly, so a run whose only failures are outside these three steps gives
    // an empty list.
    if (step == "ComputeChartAngles" || step == "DeriveMoonChart" || step == "BuildChartTable") engine.push_back(step);
  }
  return engine;
}

// Builds a 12:00 birth in the Greenwich Mean Time zone entry at latitude 51 30 and longitude 0, so
// most tests vary only the date. monthIndex is zero-based: (2000, 0, 1) is 1 January 2000, the
// J2000 noon, and (1900, 1, 29) is 29 February 1900.
EntryInputs Greenwich(int year, int monthIndex, int day) {
  EntryInputs in = EntryInputs::StartState();
  in.txtName = "A";
  in.cboDate = ChooseNumericItem(std::to_string(day), 1, 31);
  in.cboMonth = ChooseMonth(monthIndex);
  in.cboYear = ChooseNumericItem(std::to_string(year), 1900, 2050);
  in.cboHour = ChooseNumericItem("12", 0, 23);
  in.cboMinute = ChooseNumericItem("0", 0, 59);
  in.cboTimeZone = {"Greenwich Mean Time,GMT,0.0", 29};
  in.txtLatD = "51";
  in.txtLatM = "30";
  in.txtLonD = "0";
  in.txtLonM = "0";
  in.optLongEast = OptionChoice::Member1;
  in.txtCity = in.txtState = in.txtCountry = "X";
  return in;
}

// An empty engine-failure list shows the three steps ran, and CenturiesT is exactly 1.0 at this
// moment, as ChartAngleClockTest also expects.
TEST(CalculateCommandEngineTest, RunsTheThreeEngineSteps) {
  CalculateCommand command([] { return CivilDate{2026, 12, 12}; });
  NullSink sink;
  EXPECT_EQ(EngineFailures(command.Run(Greenwich(2000, 0, 1), sink)), std::vector<std::string>{});
  EXPECT_EQ(command.PlanetPosition().CenturiesT, 1.0);
  EXPECT_EQ(command.PlanetPosition().ChartCells[0], "10 Cap 22");
  EXPECT_EQ(command.PlanetPosition().ChartCells[1].substr(3, 3), "Sco") << "the Moon comes from the Moon chart";
  EXPECT_EQ(command.Ephemeris().MoonSignName, "Scorpio");
}

// Both commands run the same birth, so the current periods can differ only through the injected
// clock, while the birth periods must not depend on it.
TEST(CalculateCommandEngineTest, TodayComesFromTheInjectedClock) {
  CalculateCommand early([] { return CivilDate{1975, 1, 1}; });
  CalculateCommand late([] { return CivilDate{2040, 1, 1}; });
  NullSink sink;
  early.Run(Greenwich(1970, 5, 10), sink);
  late.Run(Greenwich(1970, 5, 10), sink);
  EXPECT_NE(early.Ephemeris().CurrentPeriods, late.Ephemeris().CurrentPeriods);
  EXPECT_EQ(early.Ephemeris().BirthPeriods, late.Ephemeris().BirthPeriods);
}

// 29 February 1900 passes validation but names no calendar day: the chart
// table's clock fails and its values stay those of the previous run, while
// the chart-angle clock and the Moon chart work on the new birth.
TEST(CalculateCommandEngineTest, FailedChartTableKeepsThePreviousTable) {
  CalculateCommand command([] { return CivilDate{2026, 12, 12}; });
  NullSink sink;
  ASSERT_EQ(EngineFailures(command.Run(Greenwich(2000, 0, 1), sink)), std::vector<std::string>{});
  // Held by value, so that after the second Run has overwritten the command's state the comparison
  // still sees the first run's results.
  const PlanetPositionWestern before = command.PlanetPosition();
  const EphemerisWestern moonBefore = command.Ephemeris();

  // Day 29 of month index 1 in 1900 must make BuildChartTable the only failing engine step.
  EXPECT_EQ(EngineFailures(command.Run(Greenwich(1900, 1, 29), sink)), std::vector<std::string>{"BuildChartTable"});
  const PlanetPositionWestern& after = command.PlanetPosition();
  EXPECT_EQ(after.ChartCells, before.ChartCells);
  EXPECT_EQ(after.PlanetTexts, before.PlanetTexts);
  EXPECT_EQ(after.DaysSinceJ2000, before.DaysSinceJ2000);
  EXPECT_EQ(after.UtMoment, before.UtMoment);
  EXPECT_NE(after.CenturiesT, before.CenturiesT) << "the chart-angle clock ran on the new birth";
  EXPECT_NE(command.Ephemeris().MoonPositionText, moonBefore.MoonPositionText);
}

// The calculation writes its texts over the previous run's in place and
// loads its fixed tables once; a command that has run other births before,
// failed ones among them, must still leave exactly what a new command leaves.
TEST(CalculateCommandEngineTest, ReusedCommandLeavesWhatANewOneLeaves) {
  struct Birth {
    const char* label;
    EntryInputs in;
  };
  std::vector<Birth> births;
  births.push_back({"J2000 noon", Greenwich(2000, 0, 1)});
  // 31 December 2050 is the last date that Greenwich's year range of 1900 to 2050 offers, here
  // with a half-hour zone and the daylight-saving box ticked.
  EntryInputs south = Greenwich(2050, 11, 31);
  south.txtLatD = "33";
  south.txtLatM = "52";
  south.optLatSouth = OptionChoice::Member0;
  south.txtLonD = "151";
  south.optLongEast = OptionChoice::Member0;
  south.cboTimeZone = {"Australian Central Daylight Time,ACDT,+10.5", 5};
  south.chkDST = CheckState::Ticked;
  births.push_back({"south east, half-hour zone", south});
  births.push_back({"29 February 1900 (chart table fails)", Greenwich(1900, 1, 29)});
  EntryInputs oddLatitude = Greenwich(1900, 0, 1);
  oddLatitude.txtLatD = "4x";
  // 4x is no number, so this birth fails and the loop skips it.
  births.push_back({"latitude 4x (field fails)", oddLatitude});
  EntryInputs west = Greenwich(1975, 2, 5);
  west.cboTimeZone = {"Newfoundland Standard Time,NST,-3.5", 50};
  west.txtLonD = "52";
  west.optLongEast = OptionChoice::Member1;
  births.push_back({"Newfoundland", west});
  // Repeats the first birth after the failing ones; a good run must still match a new command.
  births.push_back({"J2000 noon again", Greenwich(2000, 0, 1)});

  const auto today = [] { return CivilDate{2026, 12, 12}; };
  CalculateCommand reused(today);
  int compared = 0;
  for (const Birth& b : births) {
    RunRecorder reusedSink;
    const std::vector<std::string> failures = reused.Run(b.in, reusedSink);
    if (!failures.empty()) continue;  // a failed step keeps earlier values, which a new command lacks
    CalculateCommand fresh(today);
    RunRecorder freshSink;
    // ASSERT ends the whole test on a mismatch, because the state comparisons below only mean
    // something when both runs succeeded alike.
    ASSERT_EQ(fresh.Run(b.in, freshSink), failures) << b.label;
    EXPECT_TRUE(reused.Record() == fresh.Record()) << b.label;
    EXPECT_TRUE(reused.Zones() == fresh.Zones()) << b.label;
    EXPECT_TRUE(reused.Reading() == fresh.Reading()) << b.label;
    EXPECT_TRUE(reused.Ephemeris() == fresh.Ephemeris()) << b.label;
    EXPECT_TRUE(reused.PlanetPosition() == fresh.PlanetPosition()) << b.label;
    EXPECT_EQ(reusedSink.Runs(), freshSink.Runs()) << b.label;
    ++compared;
  }
  // Six births minus the two failing ones leaves four; any other count means a birth failed or
  // passed unexpectedly.
  EXPECT_EQ(compared, 4) << "the two failing births are the only ones left out";
}

}  // namespace
}  // namespace rizu
