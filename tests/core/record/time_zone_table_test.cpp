/*
 * Loads the time zone table and checks its three parallel text arrays: row label, hour text and
 * minute text. The slots below kZoneRowsUsed are filled while slot 71 stays empty, and sampled
 * rows hold exact texts. Each row's shown offset must match its west-positive hour and minute
 * columns, and loading again rewrites the used slots but leaves slot 71 alone.
 */
#include "core/record/time_zone_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rizu {
namespace {

TEST(TimeZoneTable, FillsSeventyOneSlotsAndLeavesTheLastEmpty) {
  TimeZoneTable t;
  LoadTimeZoneTable(t);
  // Every used slot must have a label; slot 71 is then checked to be blank in all three arrays.
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    EXPECT_FALSE(t.ZoneRowText[slot].empty()) << "slot " << slot;
  }
  EXPECT_EQ(t.ZoneRowText[71], "");
  EXPECT_EQ(t.ZoneHourText[71], "");
  EXPECT_EQ(t.ZoneMinuteText[71], "");
  EXPECT_EQ(t.ZoneRowText[0], "Alaska/Hawaii Daylight Time,AHDT,-9.0");
  EXPECT_EQ(t.ZoneRowText[70], "Yukon War Time,YWT,-8.0");
}

struct ZoneRow {
  int slot;
  const char* row;
  const char* hours;
  const char* minutes;
};

void PrintTo(const ZoneRow& z, std::ostream* os) { *os << "slot " << z.slot; }

class ZoneRows : public ::testing::TestWithParam<ZoneRow> {};

TEST_P(ZoneRows, HoldExactTexts) {
  TimeZoneTable t;
  LoadTimeZoneTable(t);
  const ZoneRow& z = GetParam();
  EXPECT_EQ(t.ZoneRowText[z.slot], z.row);
  EXPECT_EQ(t.ZoneHourText[z.slot], z.hours);
  EXPECT_EQ(t.ZoneMinuteText[z.slot], z.minutes);
}

// Hour and minute texts are west-positive and share one sign, so "+10.5" becomes "-10" and "-30".
// Some labels put blanks after their commas, others do not.
INSTANTIATE_TEST_SUITE_P(
    Samples, ZoneRows,
    ::testing::Values(ZoneRow{5, "Australian Central Daylight Time,ACDT,+10.5", "-10", "-30"},
                      ZoneRow{11, "Azores Time, AT, -2.0", "2", "0"},
                      ZoneRow{29, "Greenwich Mean Time,GMT,0.0", "0", "0"},
                      ZoneRow{32, "Hawaiian Standard Time,HST,-10.5", "10", "30"},
                      ZoneRow{34, "Indian Time, IST, +5.3", "-5", "-30"},
                      ZoneRow{35, "Int'l Date Line East,IDLE,+12.0", "-12", "0"},
                      ZoneRow{39, "Java Time, JT, +7.5", "-7", "-30"},
                      ZoneRow{46, "New Zealand Std Summer Time,NZST,+13.0", "-13", "0"},
                      ZoneRow{50, "Newfoundland Standard Time,NST,-3.5", "3", "30"},
                      ZoneRow{52, "North Sumatra Time,NST,+6.5", "-6", "-30"},
                      ZoneRow{61, "Universal Time, UT, 0.0", "0", "0"},
                      ZoneRow{62, "USSR Zone 10,UZ10,+11.0", "-11", "0"}));

// Every row's shown offset agrees with its west-positive hour and minute
// texts, except slot 34, whose "+5.3" stands for five and a half hours.
TEST(TimeZoneTable, RowOffsetsAgreeWithTheirColumns) {
  TimeZoneTable t;
  LoadTimeZoneTable(t);
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    const std::string& row = t.ZoneRowText[slot];
    // The offset is the text after the last comma; strtod skips the leading blank in labels like
    // "Azores Time, AT, -2.0".
    double shown = std::strtod(row.substr(row.rfind(',') + 1).c_str(), nullptr);
    if (slot == 34) shown = 5.5;
    // For example, Hawaiian "-10.5" has "10" and "30": 10 + 30/60 = 10.5, which equals -(-10.5).
    const double west = std::stoi(t.ZoneHourText[slot]) + std::stoi(t.ZoneMinuteText[slot]) / 60.0;
    EXPECT_DOUBLE_EQ(-shown, west) << "slot " << slot << " \"" << row << "\"";
    const int h = std::stoi(t.ZoneHourText[slot]);
    const int m = std::stoi(t.ZoneMinuteText[slot]);
    // A product of zero lets either part be zero whatever its sign; otherwise both parts must
    // agree, so "-5" with "30" fails.
    EXPECT_TRUE(h * m >= 0) << "hour and minute signs differ in slot " << slot;
  }
}

TEST(TimeZoneTable, LoadingTwiceChangesNothingAndSparesSlot71) {
  TimeZoneTable once;
  LoadTimeZoneTable(once);
  // Marks slot 71 in the copy so that the reload can be shown to leave it untouched.
  TimeZoneTable twice = once;
  twice.ZoneRowText[71] = "kept";
  LoadTimeZoneTable(twice);
  EXPECT_EQ(twice.ZoneRowText[71], "kept");
  // Clearing the mark restores the blank slot 71, so comparing the whole arrays tests only what
  // the reload wrote.
  twice.ZoneRowText[71].clear();
  EXPECT_EQ(once.ZoneRowText, twice.ZoneRowText);
  EXPECT_EQ(once.ZoneHourText, twice.ZoneHourText);
  EXPECT_EQ(once.ZoneMinuteText, twice.ZoneMinuteText);
}

}  // namespace
}  // namespace rizu
