/*
 * Runs `CalculateCommand` on Greenwich births at noon, with a fixed "today", and parses
 * `JsonReportText` to check the chart and Moon values under their JSON names. It also checks that
 * doubles read back exactly and that degree signs are UTF-8, that longitudes stay null when the
 * date is invalid, and the rows and node lines of `PrintChartTable`. `NullSink` discards the
 * reading text, so only the command's stored results are examined.
 */
#include "cli/chart_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/json_report.h"
#include "core/record/entry_inputs.h"

namespace rizu::cli {
namespace {

// Discards every underline switch and text run, because these tests read the results from the
// command rather than from the sink.
class NullSink : public ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, TextColor, std::string_view) override {}
};

// `monthIndex` counts from 0: the call with "2000", 0, "1" yields the UT moment 2000-01-01 12:00.
// The place is latitude and longitude zero, east, with zero offset.
EntryInputs GreenwichBirth(const std::string& year, int monthIndex, const std::string& day) {
  EntryInputs in = EntryInputs::StartState();
  in.txtName = "A";
  in.cboDate = ChooseNumericItem(day, 1, 31);
  in.cboMonth = ChooseMonth(monthIndex);
  in.cboYear = ChooseNumericItem(year, 1900, 2050);
  in.cboHour = ChooseNumericItem("12", 0, 23);
  in.cboTimeZone = {"Greenwich Mean Time,GMT,0.0", 29};
  in.txtLatD = "0";
  in.txtLatM = "0";
  in.txtLonD = "0";
  in.txtLonM = "0";
  in.optLongEast = OptionChoice::Member1;
  in.txtCity = in.txtState = in.txtCountry = "X";
  return in;
}

// A fixed date keeps any value worked out against today the same from run to run.
CivilDate FixedToday() { return {2026, 12, 12}; }

TEST(ChartJsonTest, CarriesEveryValueUnderItsName) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  const auto failures = command.Run(GreenwichBirth("2000", 0, "1"), sink);
  const auto report = nlohmann::ordered_json::parse(JsonReportText(command, failures));
  const auto& chart = report.at("Chart");
  // At noon UT on 1 January 2000 the day count since J2000 is exactly 0.
  EXPECT_EQ(chart.at("UniversalHours"), 12.0);
  EXPECT_EQ(chart.at("CenturiesT"), 1.0);
  EXPECT_EQ(chart.at("UtMoment"), "2000-01-01 12:00");
  EXPECT_EQ(chart.at("DaysSinceJ2000"), 0.0);
  ASSERT_EQ(chart.at("PlanetLongitudes").size(), 9u);
  // The entry at index 2 must be within 5e-5 degrees of 280.3796.
  EXPECT_NEAR(chart.at("PlanetLongitudes")[2].get<double>(), 280.3796, 5e-5);
  EXPECT_EQ(chart.at("PlanetTexts").size(), 15u);
  EXPECT_EQ(chart.at("ChartCells").size(), 11u);
  EXPECT_EQ(chart.at("ChartCells")[0], "10 Cap 22");
  EXPECT_EQ(chart.at("NorthNodeText"), "4\u00B0 7' 21\" Leo");
  for (const char* key : {"SiderealAngle", "Obliquity", "Ascendant", "MoonNodeDegrees", "SouthNodeText",
                          "AscendantText"}) {
    EXPECT_TRUE(chart.contains(key)) << key;
  }
  const auto& moon = report.at("MoonChart");
  for (const char* key : {"MoonLongitude", "TopoMoonLongitude", "MoonPositionText", "MoonMansion", "BirthPeriods",
                          "NextPeriodStart", "TopoMoonPositionText", "TopoMoonMansion", "TopoBirthPeriods",
                          "TopoNextPeriodStart", "PeriodOffsetText", "CurrentPeriods", "TopoCurrentPeriods",
                          "MoonSignName"}) {
    EXPECT_TRUE(moon.contains(key)) << key;
  }
  EXPECT_EQ(moon.at("MoonSignName"), "Scorpio");
}

TEST(ChartJsonTest, DoublesReadBackExactlyAndTextsAreUtf8) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  command.Run(GreenwichBirth("1975", 2, "5"), sink);
  const std::string text = JsonReportText(command, {});
  EXPECT_NE(text.find("\u00B0"), std::string::npos) << "degree sign written as UTF-8";
  const auto back = nlohmann::json::parse(text);
  // Exact equality checks that the writer emits enough digits for each double to read back
  // unchanged.
  EXPECT_EQ(back.at("Chart").at("Ascendant").get<double>(), command.PlanetPosition().Ascendant);
  EXPECT_EQ(back.at("MoonChart").at("MoonLongitude").get<double>(), command.Ephemeris().MoonLongitude);
  EXPECT_EQ(back.at("Chart").at("SiderealAngle").get<double>(), command.PlanetPosition().SiderealAngle);
}

TEST(ChartJsonTest, LongitudesNotReachedAreNull) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  // 29 February 1900 names no calendar day: the chart table never starts.
  const auto failures = command.Run(GreenwichBirth("1900", 1, "29"), sink);
  const auto report = nlohmann::ordered_json::parse(JsonReportText(command, failures));
  // Every one of the nine entries must be null rather than zero.
  for (const auto& l : report.at("Chart").at("PlanetLongitudes")) EXPECT_TRUE(l.is_null());
}

TEST(ChartTableTextTest, RowsThenNodes) {
  CalculateCommand command(FixedToday);
  NullSink sink;
  command.Run(GreenwichBirth("2000", 0, "1"), sink);
  std::ostringstream out;
  PrintChartTable(out, command);
  const std::string text = out.str();
  // Names are padded to nine columns, and each row ends with CRLF.
  EXPECT_NE(text.find("Sun      10 Cap 22\r\n"), std::string::npos) << text;
  // The Asc row comes straight after Pluto, the last planet row.
  EXPECT_NE(text.find("Pluto    11 Sag 27\r\nAsc      11 Ari 22\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("North node: 4\u00B0 7' 21\" Leo\r\nSouth node: 4\u00B0 7' 21\" Aqu\r\n"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace rizu::cli
