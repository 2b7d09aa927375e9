/*
 * Tests SuggestZoneRow, which picks the row of the loaded TimeZoneTable that fits a
 * ZoneClockState, and the helpers that read a row's offset, abbreviation and name. For real
 * places, ZoneStateAt supplies the state and SuggestZoneRow maps it to a row. RowOf turns the
 * suggestion back into the row's text and adds " +DST box" when the daylight-saving box is to be
 * ticked. The rule cases pass states in directly to show the order of preference: a matching
 * abbreviation, then a daylight or standard row, then the lowest slot. Failing those, a row an
 * hour behind is chosen with the box ticked.
 */
#include "core/places/zone_suggestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/record/time_zone_table.h"
#include "core/record/zone_row_fields.h"
#include "core/places/zone_clock.h"

namespace rizu {
namespace {

// Builds a fresh table on each call with LoadTimeZoneTable, so no test sees another's copy.
TimeZoneTable LoadedTable() {
  TimeZoneTable t;
  LoadTimeZoneTable(t);
  return t;
}

std::string RowOf(const std::optional<ZoneSuggestion>& s) {
  if (!s) return "(none)";
  // Looks the text up by the suggestion's slot in a freshly loaded table.
  return LoadedTable().ZoneRowText[static_cast<std::size_t>(s->slot)] + (s->daylightSavingBox ? " +DST box" : "");
}

struct PlaceCase {
  std::string zone;
  LocalDateTime local;
  std::string expectedRow;  // row text, with " +DST box" when the box is to be ticked
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.zone << ' ' << c.local.year << '-' << c.local.month << '-' << c.local.day << ' ' << c.local.hour << ':'
      << c.local.minute;
}

class SuggestionForPlace : public ::testing::TestWithParam<PlaceCase> {};

// The zone and time pass through ZoneStateAt first, so these cases test both steps together.
TEST_P(SuggestionForPlace, MatchesTheOffsetInForce) {
  const PlaceCase& c = GetParam();
  const TimeZoneTable table = LoadedTable();
  EXPECT_EQ(RowOf(SuggestZoneRow(table, ZoneStateAt(c.zone, c.local))), c.expectedRow) << "for " << c.zone;
}

// Kathmandu at +5:45 is not on daylight time, so only a row at 345 minutes could fit, and the
// expected answer is that none does.
INSTANTIATE_TEST_SUITE_P(
    KnownPlaces, SuggestionForPlace,
    ::testing::Values(PlaceCase{"America/New_York", {1975, 7, 4, 12, 0}, "Eastern Daylight Time,EDT,-4.0"},
                      PlaceCase{"Europe/London", {1990, 1, 15, 12, 0}, "Greenwich Mean Time,GMT,0.0"},
                      PlaceCase{"Asia/Kolkata", {1990, 1, 15, 12, 0}, "Indian Time, IST, +5.3"},
                      PlaceCase{"Europe/London", {1990, 7, 15, 12, 0}, "British Summer Time,BST,+1.0"},
                      PlaceCase{"America/New_York", {1943, 6, 1, 12, 0}, "Eastern War Time,EWT,-4.0"},
                      PlaceCase{"Asia/Tokyo", {1990, 1, 15, 12, 0}, "Japan Standard Time,JST,+9.0"},
                      PlaceCase{"America/Los_Angeles", {1990, 1, 15, 12, 0}, "Pacific Standard Time,PST,-8.0"},
                      PlaceCase{"Asia/Kathmandu", {2000, 1, 1, 12, 0}, "(none)"}));

struct StateCase {
  ZoneClockState state;
  std::string expectedRow;
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.state.utcOffsetMinutes << " min " << c.state.abbreviation << (c.state.daylightSaving ? " dst" : "");
}

class SuggestionForState : public ::testing::TestWithParam<StateCase> {};

// States are given directly, with no zone, so the rules can be shown on offsets and abbreviations
// that no listed place needs.
TEST_P(SuggestionForState, PrefersAbbreviationThenKindThenSlot) {
  EXPECT_EQ(RowOf(SuggestZoneRow(LoadedTable(), GetParam().state)), GetParam().expectedRow)
      << "for offset " << GetParam().state.utcOffsetMinutes << " " << GetParam().state.abbreviation;
}

// Trace of {120, false, "SAST"}: no row is abbreviated SAST and the state is not daylight time, so
// the lowest standard slot at +2.0 wins, which is British War Time. Trace of {600, true, "AEST"}:
// the matching abbreviation beats the preference for a daylight row. Trace of {-150, true, "NDT"}:
// -150 - 60 = -210 minutes, which is NST's -3.5.
INSTANTIATE_TEST_SUITE_P(
    Rules, SuggestionForState,
    ::testing::Values(
        // No abbreviation in the table: a daylight row while daylight saving is on...
        StateCase{{120, true, "CEST"}, "British Double Summer Time,BDST,+2.0"},
        // ...a standard row otherwise, lowest slot first.
        StateCase{{120, false, "EET"}, "Eastern European Time,EET,+2.0"},
        StateCase{{120, false, "SAST"}, "British War Time,BWT,+2.0"},
        StateCase{{-240, false, "AST"}, "Atlantic Standard Time,AST,-4.0"},
        StateCase{{-180, false, "NDT"}, "Atlantic War Time,AWT,-3.0"},
        StateCase{{-120, false, "NDDT"}, "Azores Time, AT, -2.0"},
        // No row at the offset but one an hour behind: tick the box.
        StateCase{{-150, true, "NDT"}, "Newfoundland Standard Time,NST,-3.5 +DST box"},
        StateCase{{-150, false, "NDT"}, "(none)"},
        StateCase{{840, true, "+14"}, "New Zealand Std Summer Time,NZST,+13.0 +DST box"},
        StateCase{{600, true, "AEST"}, "Australian Eastern Standard Time,AEST,+10.0"}));

// Offsets are read from a row's hour and minute texts as minutes east of UTC; slot 71 and the
// out-of-range slots -1 and 500 give no offset, and slot 71's abbreviation and name read as empty.
TEST(ZoneRowOffsetMinutes, ReadsTheHourAndMinuteTextsEastPositive) {
  const TimeZoneTable t = LoadedTable();
  EXPECT_EQ(ZoneRowOffsetMinutes(t, 27), -300);  // Eastern Standard Time
  EXPECT_EQ(ZoneRowOffsetMinutes(t, 34), 330);   // Indian Time, +5.3 meaning 5:30
  EXPECT_EQ(ZoneRowOffsetMinutes(t, 32), -630);  // Hawaiian Standard Time
  EXPECT_EQ(ZoneRowOffsetMinutes(t, 71), std::nullopt);
  EXPECT_EQ(ZoneRowOffsetMinutes(t, -1), std::nullopt);
  EXPECT_EQ(ZoneRowOffsetMinutes(t, 500), std::nullopt);
  EXPECT_EQ(ZoneRowAbbreviation(t, 34), "IST");
  EXPECT_EQ(ZoneRowAbbreviation(t, 24), "EDT");
  EXPECT_EQ(ZoneRowAbbreviation(t, 71), "");
  EXPECT_EQ(ZoneRowName(t, 34), "Indian Time");
  EXPECT_EQ(ZoneRowName(t, 18), "Central Daylight Time");
  EXPECT_EQ(ZoneRowName(t, 71), "");
}

}  // namespace
}  // namespace rizu
