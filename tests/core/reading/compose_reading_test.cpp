/*
 * Tests how a reading is composed from the retrograde planets of a birth. ComposeReadingFromFlags
 * writes runs to a sink from the RetroFlags already set in a RizuZidiZorivuvav loaded by
 * LoadReadingTexts. ComposeReading first checks the birth date, then asks a RetrogradeTest about
 * each planet, stores the answers as flags, and only then writes. A RunRecorder captures the runs
 * so they can be compared with the blocks that the support helpers build. Other tests cover a bad
 * birth, a callback that throws and a missing callback; in each case the call throws and nothing
 * is written.
 */
#include "core/reading/compose_reading.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/reading/reading_texts.h"
#include "core/reading/run_recorder.h"
#include "reading_test_support.h"
#include "birth_record_fixture.h"

namespace rizu {
namespace {

using testing_support::ExpectedEmptyChart;
using testing_support::ExpectedPlanetBlock;

// Each test builds its own state, so flags set in one test never reach another.
RizuZidiZorivuvav LoadedState() {
  RizuZidiZorivuvav s;
  LoadReadingTexts(s);
  return s;
}

using rizu::testing::Birth;

// The retrograde slots of one layout, listed in slot order; label becomes the test's name.
struct LayoutCase {
  const char* label;
  std::vector<ReadingSlot> retrograde;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

class ReadingLayout : public ::testing::TestWithParam<LayoutCase> {};

// The exact list of runs, built from the layout: the planet blocks of the
// retrograde slots in slot order, or the empty-chart block.
std::vector<ReadingRun> ExpectedRuns(const RizuZidiZorivuvav& s, const std::vector<ReadingSlot>& retrograde) {
  // With no retrograde slot, the whole reading is the empty-chart block built around IntroText.
  if (retrograde.empty()) return ExpectedEmptyChart(std::string(IntroText));
  std::vector<ReadingRun> runs;
  // Blocks are joined in list order, so the list must be in slot order to match what the
  // composition writes.
  for (const ReadingSlot k : retrograde) {
    const auto block = ExpectedPlanetBlock(s, k);
    runs.insert(runs.end(), block.begin(), block.end());
  }
  return runs;
}

TEST_P(ReadingLayout, FlagsGiveExactlyTheRunsOfTheLayout) {
  RizuZidiZorivuvav state = LoadedState();
  // Sets the flags directly, skipping the questions, so only the step from flags to runs is
  // tested.
  for (const ReadingSlot k : GetParam().retrograde) state.RetroFlags[k] = kRetrogradeFlag;
  RunRecorder sink;
  ComposeReadingFromFlags(state, sink);
  EXPECT_EQ(sink.Runs(), ExpectedRuns(state, GetParam().retrograde));
}

// The same layouts through the full composition: the test is asked about
// each planet once, in slot order, with the birth as typed, and its answers
// become the flags.
TEST_P(ReadingLayout, RetrogradeAnswersBecomeFlagsAndTheLayout) {
  RizuZidiZorivuvav state = LoadedState();
  std::set<std::string> retrogradeNames;
  for (const ReadingSlot k : GetParam().retrograde) retrogradeNames.emplace(ReadingPlanetName(k));
  std::vector<std::string> asked;
  const LocalDateTime typed{1987, 6, 30, 23, 59};
  // Records each planet it is asked about and checks that the birth arrives exactly as typed,
  // 23:59 on 30 June 1987. It answers yes only for the layout's planets.
  const RetrogradeTest test = [&](std::string_view planet, const LocalDateTime& birth) {
    EXPECT_EQ(birth, typed);
    asked.emplace_back(planet);
    return retrogradeNames.count(std::string(planet)) == 1;
  };
  RunRecorder sink;
  ComposeReading(Birth(1987, 6, 30, 23, 59), state, test, sink);
  EXPECT_EQ(asked, (std::vector<std::string>{"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune",
                                             "Pluto"}));
  // Every slot must end at -1 for a yes and 0 otherwise; any slot past the planet count looks up
  // the empty name, which no layout holds, so it must be 0.
  for (ReadingSlot k = 0; k < kReadingSlotCount; ++k) {
    const bool retro = retrogradeNames.count(k < kReadingPlanetCount ? std::string(ReadingPlanetName(k)) : "") == 1;
    EXPECT_EQ(state.RetroFlags[k], retro ? -1 : 0) << "slot " << k;
  }
  EXPECT_EQ(sink.Runs(), ExpectedRuns(state, GetParam().retrograde));
}

// Slots are numbered from 0 in the asking order above, so {7} is Pluto and {0, 4} are Mercury and
// Saturn.
INSTANTIATE_TEST_SUITE_P(Layouts, ReadingLayout,
                         ::testing::Values(LayoutCase{"NoPlanet", {}}, LayoutCase{"OnlyPluto", {7}},
                                           LayoutCase{"MercuryAndSaturn", {0, 4}},
                                           LayoutCase{"AllEight", {0, 1, 2, 3, 4, 5, 6, 7}}),
                         [](const auto& p) { return std::string(p.param.label); });

// Lines in the reading end in CRLF; a lone Pluto reading must begin with its title and end with a
// full stop followed by three CRLFs, which is 7 bytes.
TEST(ComposeReading, OnlyPlutoBeginsWithItsTitleAndEndsWithThreeLineBreaks) {
  RizuZidiZorivuvav state = LoadedState();
  state.RetroFlags[7] = kRetrogradeFlag;
  RunRecorder sink;
  ComposeReadingFromFlags(state, sink);
  const std::string text = sink.Text();
  // rfind starting at position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(text.rfind("Pluto Past Life\r\n\r\nFeatures In Present Life : Just because", 0), 0U) << text.substr(0, 80);
  EXPECT_NE(text.find("\r\n\r\nSuggestion : Suggestions are unnecessary"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 7), ".\r\n\r\n\r\n");
}

struct BadBirthCase {
  const char* label;
  BirthRecord record;
};

void PrintTo(const BadBirthCase& c, std::ostream* os) { *os << c.label; }

class BadBirth : public ::testing::TestWithParam<BadBirthCase> {};

// A birth that names no real moment stops the composition before the test
// is asked or anything is written, and leaves the previous flags alone.
TEST_P(BadBirth, ThrowsBeforeAskingOrWriting) {
  RizuZidiZorivuvav state = LoadedState();
  // A flag set before the call must come through unchanged; if the flags were cleared or rewritten
  // before the throw, the comparison below would fail.
  state.RetroFlags[2] = kRetrogradeFlag;
  const auto before = state.RetroFlags;
  int asked = 0;
  RunRecorder sink;
  // The callback counts its calls and would answer yes, so any question asked before the throw
  // would show in asked and in the flags.
  EXPECT_THROW(ComposeReading(GetParam().record, state,
                              [&](std::string_view, const LocalDateTime&) {
                                ++asked;
                                return true;
                              },
                              sink),
               InvalidBirthDate);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(sink.Runs().empty());
  EXPECT_EQ(state.RetroFlags, before);
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February; the other cases run past a
// month's end or outside the ranges of month, day, hour and minute.
INSTANTIATE_TEST_SUITE_P(Dates, BadBirth,
                         ::testing::Values(BadBirthCase{"Feb29In1900", Birth(1900, 2, 29, 12, 0)},
                                           BadBirthCase{"Feb30In2000", Birth(2000, 2, 30, 0, 0)},
                                           BadBirthCase{"April31", Birth(1975, 4, 31, 8, 15)},
                                           BadBirthCase{"Month13", Birth(1975, 13, 1, 8, 15)},
                                           BadBirthCase{"DayZero", Birth(1975, 1, 0, 8, 15)},
                                           BadBirthCase{"Hour24", Birth(1975, 1, 1, 24, 0)},
                                           BadBirthCase{"Minute60", Birth(1975, 1, 1, 23, 60)},
                                           BadBirthCase{"NegativeMinute", Birth(1975, 1, 1, 0, -1)}),
                         [](const auto& p) { return std::string(p.param.label); });

// 2000 is divisible by 400 and so is a leap year; the last minute of 2050 also passes through
// unchanged.
TEST(ComposeReading, LeapDayOf2000IsARealBirthDate) {
  EXPECT_EQ(BirthDateOf(Birth(2000, 2, 29, 0, 0)), (LocalDateTime{2000, 2, 29, 0, 0}));
  EXPECT_EQ(BirthDateOf(Birth(2050, 12, 31, 23, 59)), (LocalDateTime{2050, 12, 31, 23, 59}));
}

// A test that fails part-way ends the run: the answers so far are kept,
// nothing is written.
TEST(ComposeReading, FailingTestStopsBeforeWriting) {
  RizuZidiZorivuvav state = LoadedState();
  RunRecorder sink;
  // Throws at Mars, the third planet asked, so Mercury and Venus are already answered yes and
  // flagged, while Mars keeps its 0.
  const RetrogradeTest test = [](std::string_view planet, const LocalDateTime&) -> bool {
    if (planet == "Mars") throw std::runtime_error("no table for Mars");
    return true;
  };
  EXPECT_THROW(ComposeReading(Birth(1990, 5, 5, 5, 5), state, test, sink), std::runtime_error);
  EXPECT_TRUE(sink.Runs().empty());
  EXPECT_EQ(state.RetroFlags[0], -1);
  EXPECT_EQ(state.RetroFlags[1], -1);
  EXPECT_EQ(state.RetroFlags[2], 0);
}

TEST(ComposeReading, MissingTestIsAClearError) {
  RizuZidiZorivuvav state = LoadedState();
  RunRecorder sink;
  // An empty RetrogradeTest must be refused with std::logic_error before anything is written.
  EXPECT_THROW(ComposeReading(Birth(1990, 5, 5, 5, 5), state, RetrogradeTest{}, sink), std::logic_error);
  EXPECT_TRUE(sink.Runs().empty());
}

}  // namespace
}  // namespace rizu
