#include "cli/chart_json.h"

#include <string>

#include "core/engine/chart_table.h"

namespace rizu::cli {
namespace {

template <std::size_t N>
void WriteTexts(JsonWriter& json, std::string_view name, const std::array<std::string, N>& texts) {
  json.Key(name);
  json.BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

void WriteChart(JsonWriter& json, const PlanetPositionWestern& p) {
  json.BeginObject();
  json.Member("UniversalHours", p.UniversalHours);
  json.Member("CenturiesT", p.CenturiesT);
  json.Member("SiderealAngle", p.SiderealAngle);
  json.Member("Obliquity", p.Obliquity);
  json.Member("Ascendant", p.Ascendant);
  json.Member("UtMoment", IsoDateText(p.UtMoment).View());
  json.Member("DaysSinceJ2000", p.DaysSinceJ2000);
  json.Key("PlanetLongitudes");
  json.BeginArray();
  for (const std::optional<double>& l : p.PlanetLongitudes) {
    if (l) {
      json.Double(*l);
    } else {
      json.Null();
    }
  }
  json.EndArray();
  json.Member("MoonNodeDegrees", p.MoonNodeDegrees);
  WriteTexts(json, "PlanetTexts", p.PlanetTexts);
  json.Member("NorthNodeText", p.NorthNodeText);
  json.Member("SouthNodeText", p.SouthNodeText);
  json.Member("AscendantText", p.AscendantText);
  WriteTexts(json, "ChartCells", p.ChartCells);
  json.EndObject();
}

void WriteMoonChart(JsonWriter& json, const EphemerisWestern& e) {
  json.BeginObject();
  json.Member("MoonLongitude", e.MoonLongitude);
  json.Member("TopoMoonLongitude", e.TopoMoonLongitude);
  json.Member("MoonPositionText", e.MoonPositionText);
  json.Member("MoonMansion", e.MoonMansion);
  json.Member("BirthPeriods", e.BirthPeriods);
  json.Member("NextPeriodStart", e.NextPeriodStart);
  json.Member("TopoMoonPositionText", e.TopoMoonPositionText);
  json.Member("TopoMoonMansion", e.TopoMoonMansion);
  json.Member("TopoBirthPeriods", e.TopoBirthPeriods);
  json.Member("TopoNextPeriodStart", e.TopoNextPeriodStart);
  json.Member("PeriodOffsetText", e.PeriodOffsetText);
  json.Member("CurrentPeriods", e.CurrentPeriods);
  json.Member("TopoCurrentPeriods", e.TopoCurrentPeriods);
  json.Member("MoonSignName", e.MoonSignName);
  json.EndObject();
}

}  // namespace

void WriteChartJson(JsonWriter& json, const CalculateCommand& command) {
  json.Key("Chart");
  WriteChart(json, command.PlanetPosition());
  json.Key("MoonChart");
  WriteMoonChart(json, command.Ephemeris());
}

void PrintChartTable(std::ostream& out, const CalculateCommand& command) {
  const PlanetPositionWestern& p = command.PlanetPosition();
  // CR LF breaks, like the reading text this follows.
  out << "\r\nChart\r\n";
  for (std::size_t row = 0; row < kBodyNames.size(); ++row) {
    std::string name(kBodyNames[row]);
    name.resize(9, ' ');
    out << name << p.ChartCells[row] << "\r\n";
  }
  out << "North node: " << p.NorthNodeText << "\r\n"
      << "South node: " << p.SouthNodeText << "\r\n";
}

}  // namespace rizu::cli
