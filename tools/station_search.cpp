#include "tools/station_search.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/ground/civil_date.h"
#include "core/retro/station_row.h"
#include "core/retro/station_table.h"

namespace rizu::tools {
namespace {

// Moon/Earth mass ratio (DE431).
constexpr double kMoonEarthMassRatio = 0.0123000371;
// Share of the geocentric Moon vector that places the Earth-Moon barycentre.
constexpr double kBarycentreFactor = kMoonEarthMassRatio / (1.0 + kMoonEarthMassRatio);
// Julian day of 1970-01-01 00:00, the origin of DaysFromCivil.
constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kMinutesPerDay = 1440.0;
// Coarse scan step, days: shorter than any retrograde or direct run.
constexpr double kScanStepDays = 1.0;
// Bisection stops below this bracket width, days (about 0.09 s).
constexpr double kRefineDays = 1.0e-6;
// A quoted row further than this from the computed moment is reported.
constexpr double kReportMinutes = 30.0;

constexpr const char* kHeaderLine =
    "// Made by `cmake --build --preset generator --target station_table` (tools/station_generator.cpp). "
    "Do not edit.";

// Ephemeris files that cover 1800-2399: planets and Moon.
constexpr std::array<const char*, 2> kEphemerisFiles{"sepl_18.se1", "semo_18.se1"};

constexpr std::array<int, kPlanetCount> kSweBodies{SE_MERCURY, SE_VENUS,  SE_MARS,    SE_JUPITER,
                                                   SE_SATURN,  SE_URANUS, SE_NEPTUNE, SE_PLUTO};

// Number of retrograde periods each planet must have, reading order.
constexpr std::array<std::size_t, kPlanetCount> kExpectedCounts{476, 95, 71, 139, 146, 150, 150, 151};

enum class Kind { Retrograde, Direct };

// Rows the program has always carried; they are written as they are.
struct QuotedRow {
  std::size_t slot;
  std::size_t index;
  Kind kind;
  std::string_view row;
};

constexpr QuotedRow kQuotedRows[] = {
    {0, 0, Kind::Retrograde, "3,15,1900,13,19,"},  {0, 0, Kind::Direct, "4,7,1900,18,42,"},
    {0, 1, Kind::Retrograde, "7,18,1900,0,53,"},   {0, 315, Kind::Retrograde, "2,21,2000,0,39,"},
    {0, 315, Kind::Direct, "3,14,2000,20,28,"},    {0, 475, Kind::Retrograde, "12,1,2050,17,17,"},
    {0, 475, Kind::Direct, "12,21,2050,11,33,"},   {1, 0, Kind::Retrograde, "6,16,1900,22,56,"},
    {1, 0, Kind::Direct, "7,30,1900,2,44,"},       {1, 63, Kind::Retrograde, "3,9,2001,1,36,"},
    {1, 63, Kind::Direct, "4,20,2001,5,21,"},      {1, 94, Kind::Retrograde, "9,25,2050,22,15,"},
    {1, 94, Kind::Direct, "11,6,2050,19,4,"},      {2, 0, Kind::Retrograde, "1,13,1901,6,16,"},
    {2, 0, Kind::Direct, "4,4,1901,7,21,"},        {2, 47, Kind::Retrograde, "5,11,2001,14,4,"},
    {2, 47, Kind::Direct, "7,19,2001,21,22,"},     {2, 70, Kind::Retrograde, "7,15,2050,5,50,"},
    {2, 70, Kind::Direct, "9,13,2050,9,41,"},      {3, 0, Kind::Retrograde, "3,27,1900,20,39,"},
    {3, 0, Kind::Direct, "7,29,1900,1,35,"},       {3, 92, Kind::Retrograde, "9,29,2000,0,45,"},
    {3, 92, Kind::Direct, "1,25,2001,14,49,"},     {3, 138, Kind::Retrograde, "12,21,2050,13,21,"},
    {3, 138, Kind::Direct, "4,21,2051,23,46,"},    {4, 0, Kind::Retrograde, "4,14,1900,6,2,"},
    {4, 0, Kind::Direct, "9,2,1900,14,39,"},       {4, 97, Kind::Retrograde, "9,12,2000,10,33,"},
    {4, 97, Kind::Direct, "1,24,2001,23,10,"},     {4, 145, Kind::Retrograde, "5,18,2050,13,6,"},
    {4, 145, Kind::Direct, "10,6,2050,11,5,"},     {5, 0, Kind::Retrograde, "3,17,1900,17,36,"},
    {5, 0, Kind::Direct, "8,17,1900,15,27,"},      {5, 99, Kind::Retrograde, "5,25,2000,4,59,"},
    {5, 99, Kind::Direct, "10,26,2000,11,34,"},    {5, 149, Kind::Retrograde, "12,30,2050,15,40,"},
    {5, 149, Kind::Direct, "5,29,2051,6,22,"},     {6, 0, Kind::Retrograde, "10,2,1900,13,58,"},
    {6, 0, Kind::Direct, "3,8,1901,0,45,"},        {6, 99, Kind::Retrograde, "5,8,2000,7,37,"},
    {6, 99, Kind::Direct, "10,15,2000,9,38,"},     {6, 149, Kind::Retrograde, "8,31,2050,13,52,"},
    {6, 149, Kind::Direct, "2,4,2051,10,41,"},     {7, 0, Kind::Retrograde, "9,16,1899,5,48,"},
    {7, 0, Kind::Direct, "2,27,1900,7,36,"},       {7, 100, Kind::Retrograde, "3,15,2000,7,35,"},
    {7, 100, Kind::Direct, "8,20,2000,17,4,"},     {7, 150, Kind::Retrograde, "6,10,2050,3,49,"},
    {7, 150, Kind::Direct, "11,21,2050,16,16,"},
};

// Pluto keeps the period that began in 1899 and was running on 1 January 1900.
constexpr std::size_t kPlutoSlot = 7;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

struct Station {
  double julianDayUt = 0;
  Kind kind = Kind::Retrograde;
};

struct Period {
  Station retrograde;
  Station direct;
};

// Julian day in universal time of a civil date at 00:00.
// Given:    a Gregorian date
// Returns:  the Julian day, UT
double JulianDayOf(int year, int month, int day) {
  return kUnixEpochJulianDay + static_cast<double>(DaysFromCivil(year, month, day));
}

// Geocentric rectangular ecliptic position and velocity of a body, geometric,
// mean ecliptic and equinox of date.
// Given:    Julian day UT, Swiss Ephemeris body number
// Returns:  x, y, z in AU and their rates in AU per day
// Throws GeneratorError when the library cannot read its ephemeris files:
// it would otherwise fall back to a less accurate built-in theory.
std::array<double, 6> RectangularOf(double julianDayUt, int body) {
  constexpr std::int32_t kFlags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_SPEED | SEFLG_XYZ;
  std::array<double, 6> xx{};
  char error[AS_MAXCH] = "";
  const std::int32_t used = swe_calc_ut(julianDayUt, body, kFlags, xx.data(), error);
  if (used < 0 || (used & SEFLG_SWIEPH) == 0) {
    throw GeneratorError(std::string("ephemeris files not used for body ") + std::to_string(body) + ": " + error);
  }
  return xx;
}

// Rate of the planet's ecliptic longitude seen from the Earth-Moon barycentre.
// Given:    Julian day UT, Swiss Ephemeris body number
// Returns:  radians per day, positive when the planet advances
double LongitudeRate(double julianDayUt, int body) {
  const std::array<double, 6> p = RectangularOf(julianDayUt, body);
  const std::array<double, 6> m = RectangularOf(julianDayUt, SE_MOON);
  const double x = p[0] - kBarycentreFactor * m[0];
  const double y = p[1] - kBarycentreFactor * m[1];
  const double vx = p[3] - kBarycentreFactor * m[3];
  const double vy = p[4] - kBarycentreFactor * m[4];
  return (x * vy - y * vx) / (x * x + y * y);
}

// Every sign change of the longitude rate in [from, to).
// Given:    Julian days UT, body number
// Returns:  the changes in time order, each to within kRefineDays
std::vector<Station> FindStations(double from, double to, int body) {
  std::vector<Station> stations;
  double t0 = from;
  double r0 = LongitudeRate(t0, body);
  for (double t1 = from + kScanStepDays; t1 < to; t1 += kScanStepDays) {
    const double r1 = LongitudeRate(t1, body);
    if ((r0 > 0) != (r1 > 0)) {
      double a = t0, b = t1;
      while (b - a > kRefineDays) {
        const double mid = 0.5 * (a + b);
        if ((LongitudeRate(mid, body) > 0) == (r0 > 0)) {
          a = mid;
        } else {
          b = mid;
        }
      }
      stations.push_back({0.5 * (a + b), r0 > 0 ? Kind::Retrograde : Kind::Direct});
    }
    t0 = t1;
    r0 = r1;
  }
  return stations;
}

// A Julian day UT rounded to the minute, as a civil date and clock time.
// Given:    Julian day UT
// Returns:  the nearest whole minute of universal time
LocalDateTime ToMinute(double julianDayUt) {
  const auto minutes = static_cast<std::int64_t>(std::llround((julianDayUt - kUnixEpochJulianDay) * kMinutesPerDay));
  return AddMinutes(LocalDateTime{1970, 1, 1, 0, 0}, minutes);
}

// Pairs each retrograde station with the next direct one and keeps the
// periods that start in the covered years (and Pluto's period of 1899-1900).
std::vector<Period> CoveredPeriods(std::size_t slot, const std::vector<Station>& stations) {
  std::vector<Period> periods;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (stations[i].kind != Kind::Retrograde) continue;
    const int startYear = ToMinute(stations[i].julianDayUt).year;
    const bool runningAtFirstNewYear =
        slot == kPlutoSlot && startYear == kFirstYear - 1 && i + 1 < stations.size() &&
        ToMinute(stations[i + 1].julianDayUt).year == kFirstYear;
    if ((startYear < kFirstYear && !runningAtFirstNewYear) || startYear > kLastYear) continue;
    if (i + 1 >= stations.size() || stations[i + 1].kind != Kind::Direct) {
      throw GeneratorError(std::string(kPlanetNames[slot]) + ": no direct station after " +
                           FormatStationRow(ToMinute(stations[i].julianDayUt)));
    }
    periods.push_back({stations[i], stations[i + 1]});
  }
  return periods;
}

// Minutes from one moment to another.
// Given:    two moments to the minute
// Returns:  b - a in minutes
std::int64_t MinutesBetween(const LocalDateTime& a, const LocalDateTime& b) {
  const auto total = [](const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute;
  };
  return total(b) - total(a);
}

// Puts the carried rows into their slots after checking that each names
// the calendar day the ephemeris gives; notes those that lie further off
// than kReportMinutes.
void PlaceQuotedRows(std::vector<PlanetRows>& rows, std::vector<std::string>& notes) {
  for (const QuotedRow& q : kQuotedRows) {
    std::vector<std::string>& list = q.kind == Kind::Retrograde ? rows[q.slot].retrograde : rows[q.slot].direct;
    const LocalDateTime quoted = ParseStationRow(q.row);
    const LocalDateTime computed = ParseStationRow(list.at(q.index));
    const std::string where = std::string(kPlanetNames[q.slot]) + " " +
                              (q.kind == Kind::Retrograde ? "retrograde" : "direct") + " " +
                              std::to_string(q.index);
    if (quoted.year != computed.year || quoted.month != computed.month || quoted.day != computed.day) {
      throw GeneratorError(where + ": carried row " + std::string(q.row) + " is on another day than computed " +
                           list[q.index]);
    }
    const std::int64_t off = MinutesBetween(computed, quoted);
    if (std::abs(static_cast<double>(off)) > kReportMinutes) {
      notes.push_back(where + ": carried " + std::string(q.row) + " vs computed " + list[q.index] + " (" +
                      std::to_string(off) + " min)");
    }
    list[q.index] = q.row;
  }
}

// Checks retrograde i < direct i < retrograde i+1 on the final rows.
void CheckOrder(std::size_t slot, const PlanetRows& rows) {
  for (std::size_t i = 0; i < rows.retrograde.size(); ++i) {
    const LocalDateTime r = ParseStationRow(rows.retrograde[i]);
    const LocalDateTime d = ParseStationRow(rows.direct[i]);
    const bool nextAfter =
        i + 1 == rows.retrograde.size() || MinutesBetween(d, ParseStationRow(rows.retrograde[i + 1])) > 0;
    if (MinutesBetween(r, d) <= 0 || !nextAfter) {
      throw GeneratorError(std::string(kPlanetNames[slot]) + ": rows out of order at period " + std::to_string(i));
    }
  }
}

std::string Identifier(std::size_t slot, Kind kind) {
  std::string name = "k";
  name += kPlanetNames[slot];
  name += kind == Kind::Retrograde ? "Retrograde" : "Direct";
  return name;
}

void WriteList(std::ostream& out, const std::string& name, const std::vector<std::string>& rows) {
  constexpr std::size_t kRowsPerLine = 5;
  out << "constexpr std::string_view " << name << "[] = {";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out << (i % kRowsPerLine == 0 ? "\n   " : "") << " \"" << rows[i] << "\",";
  }
  out << "\n};\n\n";
}

}  // namespace

std::string RenderStationSource(const std::vector<PlanetRows>& rows) {
  std::ostringstream out;
  out << kHeaderLine << "\n"
      << "// Retrograde and direct stations of Mercury to Pluto, universal time to the\n"
      << "// minute: geometric longitude on the mean ecliptic of date, seen from the\n"
      << "// Earth-Moon barycentre.\n\n"
      << "#include <array>\n#include <string_view>\n\n#include \"core/retro/station_data.h\"\n\n"
      << "namespace rizu {\nnamespace {\n\n";
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    WriteList(out, Identifier(slot, Kind::Retrograde), rows[slot].retrograde);
    WriteList(out, Identifier(slot, Kind::Direct), rows[slot].direct);
  }
  out << "// The same rows read into numbers as this file is compiled.\n";
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    for (const Kind kind : {Kind::Retrograde, Kind::Direct}) {
      const std::string name = Identifier(slot, kind);
      out << "constexpr auto " << name << "Moments = ReadStationRows(" << name << ");\n"
          << "constexpr auto " << name << "Days = StationDays(" << name << "Moments);\n";
    }
  }
  out << "\nconstexpr std::array<PlanetStationRows, " << kPlanetCount << "> kRows{{\n";
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    const std::string r = Identifier(slot, Kind::Retrograde);
    const std::string d = Identifier(slot, Kind::Direct);
    out << "    {" << r << ", " << d << ", " << r << "Moments, " << d << "Moments, " << r << "Days, " << d << "Days},\n";
  }
  out << "}};\n\n}  // namespace\n\n"
      << "const PlanetStationRows& StationRowsOf(std::size_t slot) { return kRows.at(slot); }\n\n"
      << "}  // namespace rizu\n";
  return out.str();
}

std::vector<PlanetRows> BuildStationRows(std::vector<std::string>& notes) {
  const double from = JulianDayOf(kFirstYear - 1, 6, 1);
  const double to = JulianDayOf(kLastYear + 2, 1, 1);
  std::vector<PlanetRows> rows(kPlanetCount);
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) {
    const std::vector<Period> periods = CoveredPeriods(slot, FindStations(from, to, kSweBodies[slot]));
    if (periods.size() != kExpectedCounts[slot]) {
      throw GeneratorError(std::string(kPlanetNames[slot]) + ": " + std::to_string(periods.size()) +
                           " periods, expected " + std::to_string(kExpectedCounts[slot]));
    }
    for (const Period& p : periods) {
      rows[slot].retrograde.push_back(FormatStationRow(ToMinute(p.retrograde.julianDayUt)));
      rows[slot].direct.push_back(FormatStationRow(ToMinute(p.direct.julianDayUt)));
    }
  }
  PlaceQuotedRows(rows, notes);
  for (std::size_t slot = 0; slot < kPlanetCount; ++slot) CheckOrder(slot, rows[slot]);
  return rows;
}

void UseEphemerisFiles(const std::filesystem::path& dir) {
  for (const char* name : kEphemerisFiles) {
    if (!std::filesystem::is_regular_file(dir / name)) {
      throw GeneratorError("ephemeris file " + (dir / name).string() +
                           " is missing (Debian package swe-basic-data)");
    }
  }
  swe_set_ephe_path(dir.string().c_str());
}

void CloseEphemerisFiles() { swe_close(); }

int RunGenerator(int argc, char** argv, std::string_view name, const std::function<std::string()>& make) {
  constexpr int kExitUsage = 64;
  if (argc != 4 || std::string_view(argv[1]) != "--ephe") {
    std::cerr << "usage: " << name << " --ephe DIR OUTPUT\n";
    return kExitUsage;
  }
  try {
    const std::filesystem::path output = argv[3];
    UseEphemerisFiles(argv[2]);
    const std::string text = make();
    CloseEphemerisFiles();
    ReplaceFile(output, text);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace rizu::tools
