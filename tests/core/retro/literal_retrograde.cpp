/*
 * Rebuilds retrograde periods from a planet's station table the plain way, as a reference for the
 * faster lookups. Each row is split at its commas and its month is normalised. The fields are then
 * read as month, day, year, hour and minute. A birth counts as retrograde only when its calendar
 * day lies strictly between the two station days of some period.
 */
#include "literal_retrograde.h"

#include <stdexcept>
#include <string>

#include "core/retro/station_table.h"

namespace rizu::testing {
namespace {

std::vector<std::string> SplitAtCommas(const std::string& row) {
  // The vector starts with one empty field, so a row ending in a comma gives an empty last field.
  // "3,15,1900,13,19," becomes six fields.
  std::vector<std::string> fields(1);
  for (const char c : row) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

void NormaliseMonth(std::string& field) {
  for (int k = 1; k <= 12; ++k) {
    // A month field that reads as some k from 1 to 12 is rewritten as to_string(k), so "03"
    // becomes "3". std::stoi throws on a field that does not start with a number.
    if (std::stoi(field) == k) field = std::to_string(k);
  }
}

LocalDateTime StationDate(std::vector<std::string> fields) {
  if (fields.size() < 5) throw std::invalid_argument("row with fewer than five fields");
  NormaliseMonth(fields[0]);
  const LocalDateTime t{std::stoi(fields[2]), std::stoi(fields[0]), std::stoi(fields[1]), std::stoi(fields[3]),
                        std::stoi(fields[4])};
  if (!IsValidDate(t.year, t.month, t.day)) throw std::invalid_argument("row names no calendar day");
  return t;
}

std::int64_t DayOf(const LocalDateTime& t) { return DaysFromCivil(t.year, t.month, t.day); }

}  // namespace

std::vector<LiteralPeriod> LiteralStationDates(std::string_view planet) {
  StationTable table;
  LoadStationTable(planet, table);
  const std::vector<StationRow> retrograde = table.RetrogradeStations;
  const std::vector<StationRow> direct = table.DirectStations;
  // The table's last slot in each list is empty, so it is left out of the periods.
  const std::size_t n = retrograde.size() - 1;
  std::vector<LiteralPeriod> periods;
  for (std::size_t i = 0; i < n; ++i) {
    periods.push_back({StationDate(SplitAtCommas(retrograde[i])), StationDate(SplitAtCommas(direct[i]))});
  }
  return periods;
}

bool LiteralScan(const std::vector<LiteralPeriod>& periods, const LocalDateTime& birth) {
  const std::int64_t birthDay = DayOf(birth);
  for (const LiteralPeriod& p : periods) {
    const std::int64_t dr = DayOf(p.retrograde) - birthDay;
    const std::int64_t dd = DayOf(p.direct) - birthDay;
    // Both differences must be strictly nonzero, so a birth on either station's own day is not
    // retrograde. The hour of the station and of the birth plays no part.
    if (dr < 0 && dd > 0) return true;
  }
  return false;
}

bool LiteralIsRetrograde(std::string_view planet, const LocalDateTime& birth) {
  return LiteralScan(LiteralStationDates(planet), birth);
}

}  // namespace rizu::testing
