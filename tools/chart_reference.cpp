// Writes the chart reference table: for a dozen births north and south of the
// equator, east and west of Greenwich, the ascendant and the Moon (geocentric
// and topocentric) as the Swiss Ephemeris gives them for the place itself.
// The last four are births whose geocentric and topocentric Moon lie in two
// different lunar mansions (of 13 deg 20'), each at least 0.2 deg from the
// mansions' border, so that the tests can tell the two Moons' mansions apart.
//
// Usage: chart_reference --ephe DIR OUTPUT

#include <swephexp.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/station_search.h"

namespace rizu::tools {
namespace {

// One birth as it is typed: local clock time, a row of the zone list, the
// daylight-saving box, and the place in degrees and minutes with their
// directions. `zoneEastHours` is the zone's offset from universal time,
// positive east, as the row text names it.
struct TypedBirth {
  std::string_view label;
  int year, month, day, hour, minute;
  std::string_view zoneRow;
  double zoneEastHours;
  bool daylightSaving;
  int latDegrees, latMinutes;
  bool north;
  int lonDegrees, lonMinutes;
  bool east;
};

// Zones agree with the longitude's direction, as the chart's clock assumes.
constexpr std::array<TypedBirth, 18> kBirths{{
    {"New York", 1975, 3, 5, 9, 30, "Eastern Standard Time,EST,-5.0", -5, false, 40, 43, true, 74, 0, false},
    {"London", 1948, 11, 14, 21, 14, "Greenwich Mean Time,GMT,0.0", 0, false, 51, 30, true, 0, 7, false},
    {"Los Angeles", 1969, 7, 20, 20, 17, "Pacific Standard Time,PST,-8.0", -8, true, 34, 3, true, 118, 15, false},
    {"Reykjavik", 1932, 12, 21, 3, 5, "West Africa Time,WAT,-1.0", -1, false, 64, 8, true, 21, 56, false},
    {"Honolulu", 1900, 2, 10, 1, 15, "Hawaiian Standard Time,HST,-10.5", -10.5, false, 21, 18, true, 157, 52, false},
    {"Tokyo", 2011, 3, 11, 14, 46, "Japan Standard Time,JST,+9.0", 9, false, 35, 41, true, 139, 41, true},
    {"Bombay", 1905, 5, 17, 23, 50, "Indian Time, IST, +5.3", 5.5, false, 18, 58, true, 72, 50, true},
    {"Arkhangelsk", 1970, 1, 1, 0, 0, "USSR Zone 3,USZ3,+4.0", 4, false, 64, 32, true, 40, 32, true},
    {"Quito", 2023, 9, 23, 12, 0, "Eastern Standard Time,EST,-5.0", -5, false, 0, 13, false, 78, 31, false},
    {"Buenos Aires", 1960, 7, 9, 14, 20, "Brazil Zone 2,BZT2,-3.0", -3, false, 34, 36, false, 58, 22, false},
    {"Ushuaia", 1999, 6, 21, 18, 45, "Brazil Zone 2,BZT2,-3.0", -3, false, 54, 48, false, 68, 18, false},
    {"Sydney", 1988, 1, 26, 6, 0, "Australian Eastern Standard Time,AEST,+10.0", 10, true, 33, 52, false, 151, 13,
     true},
    {"Cape Town", 2049, 10, 2, 16, 0, "Eastern European Time,EET,+2.0", 2, false, 33, 55, false, 18, 25, true},
    {"Wellington", 2050, 12, 31, 23, 59, "New Zealand Std Time,NZT,+12.0", 12, true, 41, 17, false, 174, 47, true},
    // Geocentric and topocentric Moon in different mansions.
    {"Chicago", 2024, 5, 4, 15, 28, "Central Standard Time,CST,-6.0", -6, false, 41, 51, true, 87, 39, false},
    {"Mumbai", 1978, 10, 5, 7, 58, "Indian Time, IST, +5.3", 5.5, false, 18, 58, true, 72, 50, true},
    {"Santiago", 1922, 9, 10, 22, 43, "Atlantic Standard Time,AST,-4.0", -4, false, 33, 27, false, 70, 40, false},
    {"Perth", 2043, 1, 7, 14, 38, "Australian Western Standard Time,AWST,+8.0", 8, false, 31, 57, false, 115, 51,
     true},
}};

constexpr const char* kHeaderLines =
    "# Made by `cmake --build --preset generator --target chart_reference_table` (tools/chart_reference.cpp) with the\n"
    "# Swiss Ephemeris files sepl_18.se1 and semo_18.se1: swe_houses (ascendant, house system P) and swe_calc_ut\n"
    "# (Moon, without and with SEFLG_TOPOCTR at sea level), apparent positions of date for the true place,\n"
    "# latitude positive north. Do not edit.\n"
    "# label\tyear\tmonth\tday\thour\tminute\tzone\tdst\tlat_deg\tlat_min\tlat_dir\tlon_deg\tlon_min\tlon_dir"
    "\tascendant\tmoon\ttopo_moon\n";

double MoonLongitude(double julianDayUt, int extraFlags) {
  std::array<double, 6> xx{};
  std::array<char, AS_MAXCH> error{};
  const int flags = SEFLG_SWIEPH | extraFlags;
  const int used = swe_calc_ut(julianDayUt, SE_MOON, flags, xx.data(), error.data());
  if (used < 0 || (used & SEFLG_SWIEPH) == 0) {
    throw GeneratorError(std::string("Moon ephemeris file not used: ") + error.data());
  }
  return xx[0];
}

std::string Row(const TypedBirth& b) {
  const double latitude = (b.north ? 1.0 : -1.0) * (b.latDegrees + b.latMinutes / 60.0);
  const double longitudeEast = (b.east ? 1.0 : -1.0) * (b.lonDegrees + b.lonMinutes / 60.0);
  const double universalHours =
      b.hour + b.minute / 60.0 - b.zoneEastHours - (b.daylightSaving ? 1.0 : 0.0);
  const double jd = swe_julday(b.year, b.month, b.day, universalHours, SE_GREG_CAL);

  std::array<double, 13> cusps{};
  std::array<double, 10> angles{};
  if (swe_houses(jd, latitude, longitudeEast, 'P', cusps.data(), angles.data()) < 0) {
    throw GeneratorError("no houses for " + std::string(b.label));
  }
  const double moon = MoonLongitude(jd, 0);
  swe_set_topo(longitudeEast, latitude, 0.0);
  const double topoMoon = MoonLongitude(jd, SEFLG_TOPOCTR);

  std::array<char, 64> numbers{};
  std::snprintf(numbers.data(), numbers.size(), "%.4f\t%.4f\t%.4f", angles[0], moon, topoMoon);
  std::ostringstream row;
  row << b.label << '\t' << b.year << '\t' << b.month << '\t' << b.day << '\t' << b.hour << '\t' << b.minute << '\t'
      << b.zoneRow << '\t' << (b.daylightSaving ? "yes" : "no") << '\t' << b.latDegrees << '\t' << b.latMinutes
      << '\t' << (b.north ? 'N' : 'S') << '\t' << b.lonDegrees << '\t' << b.lonMinutes << '\t'
      << (b.east ? 'E' : 'W') << '\t' << numbers.data() << '\n';
  return row.str();
}

std::string ReferenceTable() {
  std::string table = kHeaderLines;
  for (const TypedBirth& b : kBirths) table += Row(b);
  return table;
}

}  // namespace
}  // namespace rizu::tools

int main(int argc, char** argv) {
  return rizu::tools::RunGenerator(argc, argv, "chart_reference", rizu::tools::ReferenceTable);
}
