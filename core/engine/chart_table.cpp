/*
 * Fills the chart table of the Western planet state. It works out the universal moment and the day
 * count, then each planet's longitude and long-form text, the Moon's nodes and the ascendant text.
 * Eleven long-form texts are then reduced to compact cells. The Moon cell and the ascendant are
 * read from state set elsewhere, so DeriveMoonChart and the ascendant computation must run before
 * it.
 */
#include "core/engine/chart_table.h"

#include <algorithm>
#include <stdexcept>

#include "core/engine/ephemeris_western.h"
#include "core/engine/planet_position_western.h"
#include "core/engine/sign_tables.h"
#include "core/engine/time_reduction.h"
#include "core/ground/text_conversion.h"
#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";

// A number text of one character or none gets a leading zero.
std::size_t TwoDigitSize(std::string_view digits) { return digits.size() <= 1 ? digits.size() + 1 : digits.size(); }

char* PutTwoDigits(char* out, std::string_view digits) {
  if (digits.size() <= 1) *out++ = '0';
  return std::copy(digits.begin(), digits.end(), out);
}

}  // namespace

std::string FormatChartCell(std::string_view longText) {
  std::string cell;
  WriteChartCell(longText, cell);
  return cell;
}

void WriteChartCell(std::string_view longText, std::string& cell) {
  const std::string_view u = TrimBlanksView(longText);
  const std::size_t p = u.find(kDegreeSign);
  if (p == std::string_view::npos) throw std::invalid_argument("position text without a degree sign");
  const std::size_t afterDegree = p + kDegreeSign.size();
  const std::size_t minuteMark = u.find('\'');
  // A minute mark that lies before the end of the degree sign, or none at all, is refused before
  // the cell is resized, which is what leaves `cell` unchanged on a throw.
  if (minuteMark == std::string_view::npos || minuteMark < afterDegree) {
    throw std::invalid_argument("position text without minutes");
  }
  const std::string_view degrees = TrimBlanksView(u.substr(0, p));
  const std::string_view minutes = TrimBlanksView(u.substr(afterDegree, minuteMark - afterDegree));
  // The sign is the last three code points of the untrimmed text, so the text must end in the
  // abbreviation. Trimming then drops blanks around it.
  const std::string_view sign = TrimBlanksView(LastCodePoints(longText, 3));
  // Sized once and filled, rather than grown piece by piece.
  cell.resize(TwoDigitSize(degrees) + 1 + sign.size() + 1 + TwoDigitSize(minutes));
  // Fills exactly the size set above. For "10° 22' 46" Cap" that is 2 + 1 + 3 + 1 + 2 = 9 bytes,
  // "10 Cap 22".
  char* out = PutTwoDigits(cell.data(), degrees);
  *out++ = ' ';
  out = std::copy(sign.begin(), sign.end(), out);
  *out++ = ' ';
  PutTwoDigits(out, minutes);
}

double GuardedAscendant(double ascendant) {
  // Each correction is made only once, so -370 becomes -10 and stays negative.
  if (ascendant < 0) ascendant += 360.0;
  if (ascendant > 360.0) ascendant -= 360.0;
  return ascendant;
}

void BuildChartTable(const BirthRecord& record, const EphemerisWestern& ephemeris, PlanetPositionWestern& state) {
  state.UtMoment = UniversalMomentOf(record);
  const LocalDateTime& ut = state.UtMoment;
  // The day count is taken from the universal-time clock, not from the local one.
  state.DaysSinceJ2000 = DaysSinceJ2000(ut.year, ut.month, ut.day, ut.hour, ut.minute);
  const double d = state.DaysSinceJ2000;

  const EarthPlace earth = EarthAt(d);
  for (int k = 0; k < kPlanetIndexCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    // Every planet is computed against the same Earth position, and its text is written from the
    // stored value.
    state.PlanetLongitudes[slot] = PlanetLongitude(k, d, earth);
    WriteLongPosition(*state.PlanetLongitudes[slot], state.PlanetTexts[slot]);
  }

  state.MoonNodeDegrees = MoonNodeDegreesAt(d);
  WriteLongPosition(state.MoonNodeDegrees, state.NorthNodeText);
  WriteLongPosition(SouthNodeDegrees(state.MoonNodeDegrees), state.SouthNodeText);
  // The ascendant is read from the state as it was left earlier; it is not computed here.
  WriteLongPosition(GuardedAscendant(state.Ascendant), state.AscendantText);

  // Cell order follows kBodyNames; the Moon comes from the Moon chart.
  const std::array<const std::string*, 11> sources{
      &state.PlanetTexts[2], &ephemeris.MoonPositionText, &state.PlanetTexts[0], &state.PlanetTexts[1],
      &state.PlanetTexts[3], &state.PlanetTexts[4],       &state.PlanetTexts[5], &state.PlanetTexts[6],
      &state.PlanetTexts[7], &state.PlanetTexts[8],       &state.AscendantText};
  // A row that cannot be read throws at once, leaving earlier cells rewritten and later ones as
  // they were.
  for (std::size_t row = 0; row < sources.size(); ++row) WriteChartCell(*sources[row], state.ChartCells[row]);
}

}  // namespace rizu
