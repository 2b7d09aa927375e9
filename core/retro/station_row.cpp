/*
 * Writes a moment's month, day, year, hour and minute as decimal numbers, each followed by a
 * comma.
 */
#include "core/retro/station_row.h"

namespace rizu {

std::string FormatStationRow(const LocalDateTime& moment) {
  std::string row;
  for (const int field : {moment.month, moment.day, moment.year, moment.hour, moment.minute}) {
    row += std::to_string(field);
    row += ',';
  }
  return row;
}

}  // namespace rizu
