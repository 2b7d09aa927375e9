#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/engine/planet_longitudes.h"
#include "core/record/birth_record.h"
#include "core/ground/civil_date.h"

namespace rizu {

// State of the planet position engine: the two reductions of the birth
// moment, the planet longitudes, the ascendant and the chart table. Every
// calculation overwrites it value by value; a stage that fails part-way
// leaves the values it had not reached as the previous calculation left
// them.
struct PlanetPositionWestern {
  // Chart-angle clock and ascendant.
  double UniversalHours = 0;  // hours, not reduced to 0..24
  double CenturiesT = 0;      // Julian centuries since 1900 January 0.5
  double SiderealAngle = 0;   // radians
  double Obliquity = 0;       // radians
  double Ascendant = 0;       // degrees, 0..<360

  // Chart-table clock.
  LocalDateTime UtMoment;     // local birth moment moved by the zone texts
  double DaysSinceJ2000 = 0;  // days from Julian date 2451545.0

  // Longitude of each PlanetIndex (degrees); empty until first reached.
  std::array<std::optional<double>, kPlanetIndexCount> PlanetLongitudes{};
  double MoonNodeDegrees = 0;

  // Chart table: long-form texts, slot k for PlanetIndex k (9-14 unused).
  std::array<std::string, 15> PlanetTexts{};
  std::string NorthNodeText;
  std::string SouthNodeText;
  std::string AscendantText;
  // Compact cells parallel to kBodyNames.
  std::array<std::string, 11> ChartCells{};

  friend bool operator==(const PlanetPositionWestern&, const PlanetPositionWestern&) = default;
};

// Chart-angle clock then ascendant: universal hours, centuries since 1900,
// sidereal angle, obliquity and ascendant, written in that order. The
// record's sign rules give the zone's direction from the longitude.
void ComputeChartAngles(const BirthRecord& record, PlanetPositionWestern& state);

}  // namespace rizu
