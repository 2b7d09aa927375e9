/*
 * Computes the western chart positions of a birth record into a PlanetPositionWestern state and
 * turns them into short table cells. BuildChartTable fills in order the universal moment, the day
 * count, the planet longitudes and texts, the node texts and the ascendant text. It then formats
 * eleven cells, taking the Moon from the ephemeris passed in. state.Ascendant is read here, not
 * computed.
 */
#include "engine/chart_table.h"

#include <stdexcept>

#include "engine/ephemeris_western.h"
#include "engine/planet_position_western.h"
#include "engine/sign_tables.h"
#include "engine/time_reduction.h"
#include "entry/ground/text_conversion.h"
#include "entry/ground/utf8_text.h"

namespace rizu {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";

std::string TwoDigits(std::string text) {
  // A single digit is padded, so "7" gives "07"; an empty text gives "0".
  if (text.size() <= 1) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

// For example, 10° 22' 46" Cap gives degrees "10", minutes "22" and sign "Cap", so the cell is "10
// Cap 22".
std::string FormatChartCell(std::string_view longText) {
  const std::string u = TrimBlanks(longText);
  const std::size_t p = u.find(kDegreeSign);
  if (p == std::string::npos) throw std::invalid_argument("position text without a degree sign");
  const std::size_t afterDegree = p + kDegreeSign.size();
  // The first apostrophe must come after the degree sign; one found before it throws.
  const std::size_t minuteMark = u.find('\'');
  if (minuteMark == std::string::npos || minuteMark < afterDegree) {
    throw std::invalid_argument("position text without minutes");
  }
  const std::string degrees = TrimBlanks(std::string_view(u).substr(0, p));
  const std::string minutes = TrimBlanks(std::string_view(u).substr(afterDegree, minuteMark - afterDegree));
  // The last three code points are taken from the untrimmed text, so trailing blanks there would
  // shorten the sign.
  const std::string sign = TrimBlanks(LastCodePoints(longText, 3));
  return TwoDigits(degrees) + " " + sign + " " + TwoDigits(minutes);
}

double GuardedAscendant(double ascendant) {
  // Wraps by one turn only: -10 gives 350 and 370 gives 10, while exactly 360 stays 360.
  if (ascendant < 0) ascendant += 360.0;
  if (ascendant > 360.0) ascendant -= 360.0;
  return ascendant;
}

void BuildChartTable(const BirthRecord& record, const EphemerisWestern& ephemeris, PlanetPositionWestern& state) {
  state.UtMoment = UniversalMomentOf(record);
  const LocalDateTime& ut = state.UtMoment;
  state.DaysSinceJ2000 = DaysSinceJ2000(ut.year, ut.month, ut.day, ut.hour, ut.minute);
  const double d = state.DaysSinceJ2000;

  const EarthPlace earth = EarthAt(d);
  for (int k = 0; k < kPlanetIndexCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    state.PlanetLongitudes[slot] = PlanetLongitude(k, d, earth);
    // Each longitude slot is dereferenced here, so it must hold a value.
    state.PlanetTexts[slot] = FormatLongPosition(*state.PlanetLongitudes[slot]);
  }

  state.MoonNodeDegrees = MoonNodeDegreesAt(d);
  state.NorthNodeText = FormatLongPosition(state.MoonNodeDegrees);
  state.SouthNodeText = FormatLongPosition(SouthNodeDegrees(state.MoonNodeDegrees));
  state.AscendantText = FormatLongPosition(GuardedAscendant(state.Ascendant));

  // Cell order follows kBodyNames; the Moon comes from the Moon chart.
  const std::array<const std::string*, 11> sources{
      &state.PlanetTexts[2], &ephemeris.MoonPositionText, &state.PlanetTexts[0], &state.PlanetTexts[1],
      &state.PlanetTexts[3], &state.PlanetTexts[4],       &state.PlanetTexts[5], &state.PlanetTexts[6],
      &state.PlanetTexts[7], &state.PlanetTexts[8],       &state.AscendantText};
  for (std::size_t row = 0; row < sources.size(); ++row) state.ChartCells[row] = FormatChartCell(*sources[row]);
}

}  // namespace rizu
