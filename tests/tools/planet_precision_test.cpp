// The chart's Sun and planets against the Swiss Ephemeris over the whole
// year list: docs/architecture.md states how far the mean J2000 elements lie
// from the apparent places of date, and this test holds the chart to it.

#include <swephexp.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/engine/chart_table.h"
#include "core/engine/moon_chart.h"
#include "core/ground/civil_date.h"
#include "core/record/birth_record.h"

namespace rizu {
namespace {

// The bound docs/architecture.md states ("up to 1.52 degrees from the
// apparent positions of date").
constexpr double kStatedBound = 1.52;

// Chart table order (PlanetIndex; the Earth's slot is the Sun) and the
// Swiss Ephemeris body of each.
constexpr std::array<int, kPlanetIndexCount> kBodies{SE_MERCURY, SE_VENUS,  SE_SUN,     SE_MARS,   SE_JUPITER,
                                                     SE_SATURN,  SE_URANUS, SE_NEPTUNE, SE_PLUTO};
constexpr std::array<const char*, kPlanetIndexCount> kNames{"Mercury", "Venus",  "Sun",     "Mars", "Jupiter",
                                                            "Saturn",  "Uranus", "Neptune", "Pluto"};

// Zones the births are typed in: the west-positive texts of a zone row and
// its offset east of Greenwich in minutes. The chart table's clock moves the
// typed time by these texts alone.
struct Zone {
  const char* hourText;
  const char* minuteText;
  int eastMinutes;
};
constexpr std::array<Zone, 4> kZones{{{"0", "0", 0}, {"5", "0", -300}, {"-9", "0", 540}, {"-5", "-30", 330}}};

// Apparent geocentric ecliptic longitude of date (light-time, aberration,
// deflection, nutation), from the ephemeris files, never the built-in theory.
double ApparentLongitude(double julianDayUt, int body) {
  std::array<double, 6> xx{};
  std::array<char, AS_MAXCH> error{};
  const int used = swe_calc_ut(julianDayUt, body, SEFLG_SWIEPH, xx.data(), error.data());
  if (used < 0 || (used & SEFLG_SWIEPH) == 0) {
    ADD_FAILURE() << "ephemeris file not used: " << error.data();
    return NAN;
  }
  return xx[0];
}

struct Worst {
  double degrees = 0;
  std::string when;
};

TEST(PlanetPrecision, WithinTheStatedBoundOfTheSwissEphemerisFrom1900To2050) {
  std::string ephe = RIZU_SWE_EPHE_PATH;
  swe_set_ephe_path(ephe.data());

  std::array<Worst, kPlanetIndexCount> worst{};
  std::array<double, kPlanetIndexCount> worstSince1950{};
  int births = 0;
  // Every 37th day, at a clock time and zone that move from birth to birth.
  for (std::int64_t day = DaysFromCivil(1900, 1, 1); day <= DaysFromCivil(2050, 12, 31); day += 37, ++births) {
    const CivilDate date = CivilFromDays(day);
    const Zone& zone = kZones[static_cast<std::size_t>(births) % kZones.size()];
    const int hour = (births * 7) % 24, minute = (births * 13) % 60;
    BirthRecord r;
    r.Year = static_cast<std::int16_t>(date.year);
    r.Month = static_cast<std::int16_t>(date.month);
    r.Day = static_cast<std::int16_t>(date.day);
    r.Hour = static_cast<std::int16_t>(hour);
    r.Minute = static_cast<std::int16_t>(minute);
    r.ZoneHourText = std::string(zone.hourText);
    r.ZoneMinuteText = std::string(zone.minuteText);

    EphemerisWestern moon;
    DeriveMoonChart(r, CivilDate{2026, 12, 12}, moon);
    PlanetPositionWestern chart;
    BuildChartTable(r, moon, chart);

    const double universalHours = hour + (minute - zone.eastMinutes) / 60.0;
    const double julianDayUt = swe_julday(date.year, date.month, date.day, universalHours, SE_GREG_CAL);
    for (std::size_t k = 0; k < kBodies.size(); ++k) {
      ASSERT_TRUE(chart.PlanetLongitudes[k].has_value());
      const double off =
          std::fabs(std::remainder(*chart.PlanetLongitudes[k] - ApparentLongitude(julianDayUt, kBodies[k]), 360.0));
      ASSERT_FALSE(std::isnan(off));
      if (off > worst[k].degrees) {
        std::array<char, 64> when{};
        std::snprintf(when.data(), when.size(), "%04d-%02d-%02d %02d:%02d UT%+.1f", date.year, date.month, date.day,
                      hour, minute, zone.eastMinutes / 60.0);
        worst[k] = {off, when.data()};
      }
      if (date.year >= 1950 && off > worstSince1950[k]) worstSince1950[k] = off;
    }
  }
  EXPECT_EQ(births, 1491);

  for (std::size_t k = 0; k < kBodies.size(); ++k) {
    std::printf("%-8s largest difference %.4f deg (%s); since 1950 %.4f deg\n", kNames[k], worst[k].degrees,
                worst[k].when.c_str(), worstSince1950[k]);
    EXPECT_LE(worst[k].degrees, kStatedBound) << kNames[k] << " at " << worst[k].when;
  }
  swe_close();
}

}  // namespace
}  // namespace rizu
