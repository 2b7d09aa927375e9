// The chart of `reading --format json` against the Swiss Ephemeris, for the
// births of tests/data/chart/swiss_ephemeris.tsv (made by
// tools/chart_reference.cpp; the file's head says how).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/cli_support.h"

namespace rizu::cli {
namespace {

// How far the chart may lie from the apparent positions of date: the
// ascendant and the topocentric Moon for the true place, the geocentric Moon
// from the truncated series.
constexpr double kAscendantTolerance = 0.05;
constexpr double kTopoMoonTolerance = 0.04;
constexpr double kMoonTolerance = 0.05;

struct ReferenceBirth {
  std::vector<std::string> fields;  // label, then the typed birth, then the angles
  double ascendant = 0, moon = 0, topoMoon = 0;
};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

std::vector<ReferenceBirth> ReadReference() {
  std::ifstream file(RIZU_TEST_DATA_DIR "/chart/swiss_ephemeris.tsv");
  std::vector<ReferenceBirth> births;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    ReferenceBirth b;
    b.fields = SplitTabs(line);
    if (b.fields.size() != 17) ADD_FAILURE() << "17 fields expected: " << line;
    if (b.fields.size() != 17) continue;
    b.ascendant = std::stod(b.fields[14]);
    b.moon = std::stod(b.fields[15]);
    b.topoMoon = std::stod(b.fields[16]);
    births.push_back(b);
  }
  return births;
}

std::vector<std::string> ReadingArgs(const ReferenceBirth& b) {
  const auto& f = b.fields;
  std::vector<std::string> args{"reading", "--name",    f[0],      "--year",    f[1],      "--month",
                                f[2],      "--day",     f[3],      "--hour",    f[4],      "--minute",
                                f[5],      "--zone",    f[6],      "--lat-deg", f[8],      "--lat-min",
                                f[9],      "--lon-deg", f[11],     "--lon-min", f[12],     "--city",
                                f[0],      "--state",   "-",       "--country", "-",       "--format",
                                "json",    "--today",   "2026-12-12"};
  args.push_back(f[10] == "N" ? "--north" : "--south");
  args.push_back(f[13] == "E" ? "--east" : "--west");
  if (f[7] == "yes") args.push_back("--dst");
  return args;
}

double AngleBetween(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

TEST(ChartReference, AscendantAndMoonAgreeWithTheSwissEphemeris) {
  const std::vector<ReferenceBirth> births = ReadReference();
  ASSERT_GE(births.size(), 12U) << "reference file missing or cut short";
  int north = 0, south = 0;
  for (const ReferenceBirth& b : births) {
    (b.fields[10] == "N" ? north : south) += 1;
    const CliResult r = RunTool(ReadingArgs(b));
    ASSERT_EQ(r.status, kExitOk) << b.fields[0] << ": " << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("StageFailures"), nlohmann::json::array()) << b.fields[0];
    const double ascendant = j.at("Chart").at("Ascendant").get<double>();
    const double moon = j.at("MoonChart").at("MoonLongitude").get<double>();
    const double topoMoon = j.at("MoonChart").at("TopoMoonLongitude").get<double>();
    EXPECT_LT(AngleBetween(ascendant, b.ascendant), kAscendantTolerance)
        << b.fields[0] << ": ascendant " << ascendant << ", reference " << b.ascendant;
    EXPECT_LT(AngleBetween(moon, b.moon), kMoonTolerance)
        << b.fields[0] << ": Moon " << moon << ", reference " << b.moon;
    EXPECT_LT(AngleBetween(topoMoon, b.topoMoon), kTopoMoonTolerance)
        << b.fields[0] << ": topocentric Moon " << topoMoon << ", reference " << b.topoMoon;
  }
  EXPECT_GT(north, 0);
  EXPECT_GT(south, 0);
}

// The 27 lunar mansions of 13 deg 20' from 0 Aries, in order.
const std::vector<std::string> kMansions{
    "Aswini",  "Bharani",         "Krittika",        "Rohini",    "Mrigsira", "Ardra",    "Punarvasu",
    "Pushya",  "Aslesha",         "Magha",           "Purbha Phalguni", "Uttara Phalguni", "Hasta", "Chitra",
    "Swati",   "Vishakha",        "Anuradha",        "Jyeshtha",  "Mula",     "P.Shadya", "U.Shadya",
    "Shravana", "Dhanishtha",     "Shatbisha",       "Purbha Phadra", "Uttara Phadra", "Revati"};

constexpr double kMansionDegrees = 40.0 / 3.0;

// How far a longitude lies from the nearest border of a mansion.
double FromMansionBorder(double longitude) {
  const double into = std::fmod(longitude, kMansionDegrees);
  return std::min(into, kMansionDegrees - into);
}

// Each Moon's mansion is the mansion of that Moon's reference place: the
// geocentric one names MoonMansion, the topocentric one TopoMoonMansion. The
// reference holds births where the two lie in different mansions.
TEST(ChartReference, MansionsAreThoseOfEachMoonsReferencePlace) {
  int differing = 0;
  for (const ReferenceBirth& b : ReadReference()) {
    if (FromMansionBorder(b.moon) < kMoonTolerance || FromMansionBorder(b.topoMoon) < kTopoMoonTolerance) {
      ADD_FAILURE() << b.fields[0] << ": a reference Moon lies too near a mansion's border to tell";
      continue;
    }
    const CliResult r = RunTool(ReadingArgs(b));
    ASSERT_EQ(r.status, kExitOk) << b.fields[0] << ": " << r.err;
    const auto chart = nlohmann::json::parse(r.out).at("MoonChart");
    const auto mansion = static_cast<std::size_t>(b.moon / kMansionDegrees);
    const auto topoMansion = static_cast<std::size_t>(b.topoMoon / kMansionDegrees);
    EXPECT_EQ(chart.at("MoonMansion"), kMansions.at(mansion)) << b.fields[0] << ": Moon " << b.moon;
    EXPECT_EQ(chart.at("TopoMoonMansion"), kMansions.at(topoMansion))
        << b.fields[0] << ": topocentric Moon " << b.topoMoon;
    if (mansion != topoMansion) ++differing;
  }
  EXPECT_GE(differing, 4) << "births whose two Moons lie in different mansions";
}

// The chart table at the end of the text form shows that ascendant: its
// "Asc" row names the sign, the degree and the minute (both truncated).
TEST(ChartReference, ChartTableShowsTheAscendant) {
  const std::string signs = "AriTauGemCanLeoVirLibScoSagCapAquPis";
  for (const ReferenceBirth& b : ReadReference()) {
    std::vector<std::string> args = ReadingArgs(b);
    *std::find(args.begin(), args.end(), "json") = "text";
    const CliResult r = RunTool(args);
    ASSERT_EQ(r.status, kExitOk) << b.fields[0] << ": " << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("\nAsc +(\\d+) (\\w{3}) (\\d+)\n"))) << b.fields[0];
    const double shown =
        30.0 * static_cast<double>(signs.find(m[2].str()) / 3) + std::stod(m[1].str()) + std::stod(m[3].str()) / 60.0;
    // Truncated to the minute: the row lies up to a minute below the value.
    EXPECT_LT(AngleBetween(shown + 0.5 / 60.0, b.ascendant), kAscendantTolerance + 0.5 / 60.0)
        << b.fields[0] << ": Asc row " << m[0].str();
  }
}

}  // namespace
}  // namespace rizu::cli
