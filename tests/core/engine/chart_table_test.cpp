/*
 * Tests the chart table's text forms and its build. `FormatChartCell` turns a long position text
 * into a cell of two-digit degrees, sign and two-digit minutes. `GuardedAscendant` moves an angle
 * by one turn. `BuildChartTable` fills a `PlanetPositionWestern` from a birth record, the
 * ephemeris's Moon text and a preset ascendant. The failure tests check what a throw leaves
 * behind: the stages that ran keep their results, and every other field keeps the previous run's
 * value.
 */
#include "core/engine/chart_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "core/engine/ephemeris_western.h"
#include "core/engine/period_lords.h"
#include "core/engine/planet_position_western.h"
#include "core/engine/sign_tables.h"

namespace rizu {
namespace {

struct CellCase {
  const char* longText;
  const char* cell;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << "to " << c.cell; }

class FormatChartCellTest : public ::testing::TestWithParam<CellCase> {};

// Seconds are dropped and degrees and minutes are zero-padded: "5° 7' 12\" Ari" becomes "05 Ari
// 07". Leading blanks are skipped.
TEST_P(FormatChartCellTest, TwoDigitDegreesSignTwoDigitMinutes) {
  EXPECT_EQ(FormatChartCell(GetParam().longText), GetParam().cell) << GetParam().longText;
}

INSTANTIATE_TEST_SUITE_P(Texts, FormatChartCellTest,
                         ::testing::Values(CellCase{"5\u00B0 7' 12\" Ari", "05 Ari 07"},
                                           CellCase{"15\u00B0 30' 0\" Leo", "15 Leo 30"},
                                           CellCase{"0\u00B0 0' 0\" Ari", "00 Ari 00"},
                                           CellCase{"10\u00B0 22' 46\" Cap", "10 Cap 22"},
                                           CellCase{"  29\u00B0 59' 59\" Pis", "29 Pis 59"}));

TEST(FormatChartCellTest, TextWithoutDegreeSignFails) {
  EXPECT_THROW(FormatChartCell(""), std::invalid_argument);
  EXPECT_THROW(FormatChartCell("10 22' 46\" Cap"), std::invalid_argument);
}

// The minute mark must come after the degree sign: in "1' 10° 22" the only mark stands before it,
// so the text fails.
TEST(FormatChartCellTest, TextWithoutMinuteMarkFails) {
  EXPECT_THROW(FormatChartCell("10\u00B0 22 46\" Cap"), std::invalid_argument);
  EXPECT_THROW(FormatChartCell("1' 10\u00B0 22"), std::invalid_argument);
}

// Only one turn is added or taken, and exactly 360 comes back unchanged.
TEST(GuardedAscendantTest, OneStepEachWay) {
  EXPECT_EQ(GuardedAscendant(-10), 350.0);
  EXPECT_EQ(GuardedAscendant(370), 10.0);
  EXPECT_EQ(GuardedAscendant(360), 360.0);
  EXPECT_EQ(GuardedAscendant(11.5), 11.5);
}

// Zone texts of "0" make the typed noon also noon UT; the fields not set keep their defaults.
BirthRecord NoonOfJ2000() {
  BirthRecord r;
  r.Year = 2000;
  r.Month = 1;
  r.Day = 1;
  r.Hour = 12;
  r.ZoneHourText = "0";
  r.ZoneMinuteText = "0";
  return r;
}

// 11.3781 is the ascendant test's value at latitude 0. Its text is 0.3781 × 60 = 22.686 minutes,
// and 0.686 × 60 = 41.16 seconds, truncated to 41: "11° 22' 41\" Ari".
TEST(BuildChartTableTest, NoonOfJ2000) {
  EphemerisWestern moon;
  moon.MoonPositionText = "13\u00B0 18' 57\" Sco";
  PlanetPositionWestern s;
  s.Ascendant = 11.3781;
  BuildChartTable(NoonOfJ2000(), moon, s);

  EXPECT_EQ(s.DaysSinceJ2000, 0.0);
  // Rows follow `kBodyNames`. Row 0 matches `PlanetTexts[2]`, row 1 is the given Moon text, row 8
  // matches `PlanetTexts[8]` and row 10 is the ascendant.
  const std::array<const char*, 11> cells{"10 Cap 22", "13 Sco 18", "01 Cap 54", "01 Sag 34",
                                          "27 Aqu 58", "25 Ari 21", "10 Tau 12", "14 Aqu 47",
                                          "03 Aqu 11", "11 Sag 27", "11 Ari 22"};
  for (std::size_t row = 0; row < cells.size(); ++row) EXPECT_EQ(s.ChartCells[row], cells[row]) << kBodyNames[row];
  EXPECT_EQ(s.PlanetTexts[2], "10\u00B0 22' 46\" Cap");
  EXPECT_EQ(s.NorthNodeText, "4\u00B0 7' 21\" Leo");
  // The south node is the north node turned half a circle: same degrees, Leo to Aquarius.
  EXPECT_EQ(s.SouthNodeText, "4\u00B0 7' 21\" Aqu");
  EXPECT_EQ(s.AscendantText, "11\u00B0 22' 41\" Ari");
  // Slots from 9 on are left empty.
  for (std::size_t k = 9; k < s.PlanetTexts.size(); ++k) EXPECT_EQ(s.PlanetTexts[k], "") << "unused slot " << k;
}

// A stage that fails part-way keeps what it wrote and leaves the rest as the
// previous calculation left it.
TEST(BuildChartTableTest, EmptyMoonTextStopsAtTheMoonRow) {
  PlanetPositionWestern s;
  s.ChartCells.fill("old");
  const EphemerisWestern noMoon;
  EXPECT_THROW(BuildChartTable(NoonOfJ2000(), noMoon, s), std::invalid_argument);
  // Row 0 is written before the empty Moon text throws.
  EXPECT_EQ(s.ChartCells[0], "10 Cap 22");
  for (std::size_t row = 1; row < s.ChartCells.size(); ++row) EXPECT_EQ(s.ChartCells[row], "old") << kBodyNames[row];
  EXPECT_EQ(s.PlanetTexts[8], "11\u00B0 27' 15\" Sag") << "the longitudes ran before the table";
}

// 29 February 1900 is no calendar date, so the build throws before it touches the day count, the
// longitudes or the cells.
TEST(BuildChartTableTest, NoCalendarMomentKeepsEverything) {
  PlanetPositionWestern s;
  s.DaysSinceJ2000 = 42;
  s.ChartCells.fill("old");
  BirthRecord r = NoonOfJ2000();
  r.Year = 1900;
  r.Month = 2;
  r.Day = 29;
  EXPECT_THROW(BuildChartTable(r, EphemerisWestern{}, s), std::invalid_argument);
  EXPECT_EQ(s.DaysSinceJ2000, 42.0);
  EXPECT_FALSE(s.PlanetLongitudes[0].has_value());
  EXPECT_EQ(s.ChartCells[0], "old");
}

// The chart's texts are written over the previous calculation's: a longer
// old text leaves nothing behind, and a write that fails leaves the old text.
TEST(WriteChartTextsTest, ReplaceTheOldTextOrLeaveItWhole) {
  // NaN stands for a value that cannot be formatted.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::string text = "a much longer text from an earlier run";
  WriteLongPosition(281.5, text);
  EXPECT_EQ(text, FormatLongPosition(281.5));
  // A failed write leaves the earlier text whole.
  EXPECT_THROW(WriteLongPosition(nan, text), std::domain_error);
  EXPECT_EQ(text, FormatLongPosition(281.5));

  std::string cell = "a much longer cell from an earlier run";
  WriteChartCell("1\u00B0 2' 3\" Ari", cell);
  EXPECT_EQ(cell, "01 Ari 02");
  EXPECT_THROW(WriteChartCell("", cell), std::invalid_argument);
  EXPECT_EQ(cell, "01 Ari 02");

  std::string offset = "a much longer offset from an earlier run";
  WritePeriodOffsetText(17, offset);
  EXPECT_EQ(offset, "17 days");
  EXPECT_THROW(WritePeriodOffsetText(nan, offset), std::domain_error);
  // A count too large to format throws like NaN does.
  EXPECT_THROW(WritePeriodOffsetText(1e300, offset), std::domain_error);
  EXPECT_EQ(offset, "17 days");
}

}  // namespace
}  // namespace rizu
