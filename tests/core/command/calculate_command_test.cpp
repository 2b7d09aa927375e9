/*
 * Exercises CalculateCommand, which turns the entry controls into a BirthRecord and runs the later
 * steps, the reading step among them, writing into the same record on every run. Tests fill the
 * controls from FilledInputs, change a few, call Run with a sink that discards output, and then
 * read Record and Failures. Run returns the names of the failed steps; a failed field keeps the
 * previous run's value, or the start value on a first run, while later fields are still written.
 * ApplySignRules then turns a record into a signed zone, longitude, latitude and universal time.
 * The retrograde test passed to the constructor lets tests force a reading result or a thrown
 * error.
 */
#include "core/command/calculate_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ground/programming_error.h"
#include "filled_inputs.h"

namespace rizu {
namespace {

using rizu::testing::FilledInputs;

// Discards underline and text, so the tests judge only the record and the failures.
class NullSink : public ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, TextColor, std::string_view) override {}
};

// Given to every command in place of the current date.
CivilDate FixedToday() { return {2026, 12, 12}; }

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The default retrograde test asks the command's own station tables, so a
// copy that outlived its original would read freed memory.
static_assert(!std::is_copy_constructible_v<CalculateCommand> && !std::is_move_constructible_v<CalculateCommand> &&
              !std::is_copy_assignable_v<CalculateCommand>);

TEST(CalculateCommand, CopiesEveryControlIntoTheRecord) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  EntryInputs in = FilledInputs();
  // Blanks around text fields are trimmed, "040" reads as 40, and a greyed DST box counts as
  // ticked.
  in.txtName = "  Ann Lee ";
  in.txtCity = " New York";
  in.txtState = "NY ";
  in.txtCountry = "  USA  ";
  in.txtLatD = "040";
  in.chkDST = CheckState::Greyed;
  const auto failures = command.Run(in, sink);
  const BirthRecord& r = command.Record();
  EXPECT_FALSE(Contains(failures, "Name"));
  EXPECT_EQ(r.Name, "Ann Lee");
  EXPECT_EQ(r.Month, 3);
  EXPECT_EQ(r.Day, 5);
  EXPECT_EQ(r.Year, 1975);
  EXPECT_EQ(r.Hour, 14);
  EXPECT_EQ(r.Minute, 30);
  EXPECT_EQ(r.ZoneHours, 5);
  EXPECT_EQ(r.ZoneMinutes, 0);
  EXPECT_EQ(r.ZoneHourText, "5");
  EXPECT_EQ(r.ZoneMinuteText, "0");
  EXPECT_EQ(r.LatDegrees, 40);
  EXPECT_EQ(r.LatMinutes, 43);
  EXPECT_EQ(r.LonDegrees, 74);
  EXPECT_EQ(r.LonMinutes, 0);
  // The values not set above come from FilledInputs.
  EXPECT_FALSE(r.EastSelected);
  EXPECT_TRUE(r.NorthSelected);
  EXPECT_TRUE(r.DaylightSaving);
  EXPECT_EQ(r.City, "New York");
  EXPECT_EQ(r.State, "NY");
  EXPECT_EQ(r.Country, "USA");
}

struct ZoneCase {
  int slot;
  int hours;
  int minutes;
  const char* hourText;
  const char* minuteText;
};

// Names a failing case by its zone slot.
void PrintTo(const ZoneCase& z, std::ostream* os) { *os << "slot " << z.slot; }

class ZoneChoice : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneChoice, StoresSizeWithoutSignAndTextsWithSign) {
  const ZoneCase& z = GetParam();
  CalculateCommand command(FixedToday);
  NullSink sink;
  EntryInputs in = FilledInputs();
  in.cboTimeZone.index = z.slot;
  command.Run(in, sink);
  const BirthRecord& r = command.Record();
  // Sizes carry no sign while the texts do: slot 5 gives 10 and 30 with texts "-10" and "-30", and
  // a whole-hour zone such as slot 46 still gets the minute text "0".
  EXPECT_EQ(r.ZoneHours, z.hours) << "slot " << z.slot;
  EXPECT_EQ(r.ZoneMinutes, z.minutes) << "slot " << z.slot;
  EXPECT_EQ(r.ZoneHourText, z.hourText) << "slot " << z.slot;
  EXPECT_EQ(r.ZoneMinuteText, z.minuteText) << "slot " << z.slot;
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneChoice,
                         ::testing::Values(ZoneCase{32, 10, 30, "10", "30"}, ZoneCase{5, 10, 30, "-10", "-30"},
                                           ZoneCase{34, 5, 30, "-5", "-30"}, ZoneCase{50, 3, 30, "3", "30"},
                                           ZoneCase{39, 7, 30, "-7", "-30"}, ZoneCase{29, 0, 0, "0", "0"},
                                           ZoneCase{46, 13, 0, "-13", "0"}));

TEST(CalculateCommand, MonthPositionBecomesMonthNumber) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  EntryInputs in = FilledInputs();
  // ChooseMonth takes a zero-based position: 0 gives month 1 and 11 gives month 12.
  in.cboMonth = ChooseMonth(0);
  command.Run(in, sink);
  EXPECT_EQ(command.Record().Month, 1);
  in.cboMonth = ChooseMonth(11);
  // The same command is reused, so the second run overwrites the month of the first.
  command.Run(in, sink);
  EXPECT_EQ(command.Record().Month, 12);
}

// A field whose conversion fails keeps its previous value; the fields after
// it are still written.
TEST(CalculateCommand, FailedFieldKeepsItsPreviousValue) {
  // Every step must succeed on the first run, the reading step included.
  CalculateCommand command(FixedToday, [](std::string_view, const LocalDateTime&) { return false; });
  NullSink sink;
  EntryInputs in = FilledInputs();
  // A first run where every step succeeds fills every field, so the second run shows kept values
  // rather than start values.
  ASSERT_TRUE(command.Run(in, sink).empty());

  in.txtLatD = "4x";
  in.txtLonM = "1.5";
  in.txtCity = "Boston";
  // With no zone slot chosen, all four zone fields fail together.
  in.cboTimeZone.index = -1;
  const auto failures = command.Run(in, sink);
  const BirthRecord& r = command.Record();
  EXPECT_TRUE(Contains(failures, "LatDegrees"));
  EXPECT_TRUE(Contains(failures, "ZoneHours"));
  EXPECT_TRUE(Contains(failures, "ZoneMinutes"));
  EXPECT_TRUE(Contains(failures, "ZoneHourText"));
  EXPECT_TRUE(Contains(failures, "ZoneMinuteText"));
  // 40 and 5 are the first run's values, kept after "4x" and the missing slot failed, while City,
  // written later, still changes.
  EXPECT_EQ(r.LatDegrees, 40);
  EXPECT_EQ(r.ZoneHours, 5);
  EXPECT_EQ(r.ZoneHourText, "5");
  EXPECT_EQ(r.LonMinutes, 2);  // 1.5 rounds half to even
  EXPECT_EQ(r.City, "Boston");
}

// Each failed step keeps the reason it failed, next to its name.
TEST(CalculateCommand, FailedStepKeepsItsReason) {
  CalculateCommand command(FixedToday, [](std::string_view, const LocalDateTime&) { return false; });
  NullSink sink;
  EntryInputs in = FilledInputs();
  in.txtLatD = "4x";
  in.cboTimeZone.index = -1;
  command.Run(in, sink);
  const std::vector<StageFailure>& f = command.Failures();
  const auto reasonOf = [&](const std::string& step) {
    const auto it = std::find_if(f.begin(), f.end(), [&](const StageFailure& x) { return x.step == step; });
    return it == f.end() ? std::string("(step did not fail)") : it->reason;
  };
  EXPECT_EQ(reasonOf("ZoneHours"), "no zone slot chosen");
  EXPECT_EQ(reasonOf("LatDegrees"), "not a number: \"4x\"");
  // A clean run empties the reasons kept from the run before.
  ASSERT_TRUE(command.Run(FilledInputs(), sink).empty());
  EXPECT_TRUE(command.Failures().empty()) << "reasons of the previous run are cleared";
}

// A fault of the program is not an ordinary failed step: it leaves Run.
TEST(CalculateCommand, ProgrammingErrorsAreNotSwallowed) {
  NullSink sink;
  CalculateCommand broken(FixedToday, [](std::string_view, const LocalDateTime&) -> bool {
    throw ProgrammingError("broken invariant");
  });
  // The thrown ProgrammingError passes out of Run instead of being recorded as a failed step.
  EXPECT_THROW(broken.Run(FilledInputs(), sink), ProgrammingError);
  CalculateCommand empty(FixedToday, [](std::string_view, const LocalDateTime&) -> bool {
    const std::function<bool()> missing;
    return missing();
  });
  // Calling an empty std::function throws std::bad_function_call, which also leaves Run.
  EXPECT_THROW(empty.Run(FilledInputs(), sink), std::bad_function_call);
}

TEST(CalculateCommand, FirstRunWithFailuresKeepsStartValues) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  EntryInputs in = FilledInputs();
  in.cboYear = {"", -1};
  in.cboTimeZone.index = 71;  // the empty slot: no number to convert
  const auto failures = command.Run(in, sink);
  EXPECT_TRUE(Contains(failures, "Year"));
  EXPECT_TRUE(Contains(failures, "ZoneHours"));
  // With no earlier run, the failed fields show the record's start values: 0 and an empty text.
  EXPECT_EQ(command.Record().Year, 0);
  EXPECT_EQ(command.Record().ZoneHours, 0);
  EXPECT_EQ(command.Record().ZoneHourText, "");
}

TEST(CalculateCommand, SecondRunWithOnlyTheMinuteChangedChangesOnlyMinute) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  EntryInputs in = FilledInputs();
  command.Run(in, sink);
  BirthRecord before = command.Record();
  in.cboMinute = ChooseNumericItem("31", 0, 59);
  command.Run(in, sink);
  BirthRecord after = command.Record();
  EXPECT_EQ(after.Minute, 31);
  // Restoring the minute lets one equality check show that no other field moved.
  after.Minute = before.Minute;
  EXPECT_EQ(after, before);
}

struct SignCase {
  const char* label;
  int zoneSlot;
  bool dst;
  bool east;
  int lonDegrees;
  int hour;
  double zoneHours;
  double longitude;
  double universalHours;
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.label; }

class SignRules : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignRules, GiveZoneLongitudeAndUniversalTime) {
  const SignCase& c = GetParam();
  CalculateCommand command(FixedToday);
  NullSink sink;
  EntryInputs in = FilledInputs();
  in.cboTimeZone.index = c.zoneSlot;
  in.chkDST = c.dst ? CheckState::Ticked : CheckState::Unticked;
  // Member0 of the longitude pair is east and Member1 west.
  in.optLongEast = c.east ? OptionChoice::Member0 : OptionChoice::Member1;
  in.txtLonD = std::to_string(c.lonDegrees);
  in.txtLonM = "0";
  in.cboHour = ChooseNumericItem(std::to_string(c.hour), 0, 23);
  in.cboMinute = ChooseNumericItem("0", 0, 59);
  command.Run(in, sink);
  const SignedBirth b = ApplySignRules(command.Record());
  EXPECT_DOUBLE_EQ(b.zoneHours, c.zoneHours) << c.label;
  EXPECT_DOUBLE_EQ(b.longitude, c.longitude) << c.label;
  EXPECT_DOUBLE_EQ(b.universalHours, c.universalHours) << c.label;
}

// The cases fit universal = hour − zoneHours for an east longitude, as 12 − 5.5 = 6.5, and hour +
// zoneHours for a west one, as 12 + (−1) = 11; longitude 0 takes the west rule even with east
// chosen, and east longitudes come out negative.
INSTANTIATE_TEST_SUITE_P(
    Births, SignRules,
    ::testing::Values(SignCase{"GMT with DST in the west", 29, true, false, 1, 12, -1, 1, 11},
                      SignCase{"longitude 0 counts as west", 29, true, true, 0, 12, -1, 0, 11},
                      SignCase{"eastern zone near midnight", 64, false, true, 75, 1, 5, -75, -4},
                      SignCase{"Indian Time is 5:30", 34, false, true, 88, 12, 5.5, -88, 6.5},
                      SignCase{"eastern DST adds an hour", 20, true, true, 13, 12, 2, -13, 10},
                      SignCase{"eastern zone for a western place adds", 20, false, false, 13, 12, 1, 13, 13}));

TEST(SignRules, NorthLatitudeIsNegative) {
  BirthRecord r;
  r.LatDegrees = 40;
  r.LatMinutes = 30;
  r.NorthSelected = true;
  // North comes out negative: 40 degrees 30 minutes gives −40.5, and +40.5 for south.
  EXPECT_DOUBLE_EQ(ApplySignRules(r).latitude, -40.5);
  r.NorthSelected = false;
  EXPECT_DOUBLE_EQ(ApplySignRules(r).latitude, 40.5);
}

}  // namespace
}  // namespace rizu
