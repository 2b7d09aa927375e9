/*
 * Converts between a moment and its station row, which is five decimal numbers, each followed by a
 * comma, in the order month, day, year, hour and minute. Parsing takes the row apart comma by
 * comma and then checks the date and the clock time; formatting writes the same five fields in the
 * same order.
 */
#include "retro/station_row.h"

#include <array>
#include <stdexcept>

#include "entry/ground/whole_number.h"

namespace rizu {

LocalDateTime ParseStationRow(std::string_view row) {
  // The error quotes the whole row, so the message shows which table entry failed.
  const auto bad = [&](const char* why) {
    return std::invalid_argument("station row \"" + std::string(row) + "\": " + why);
  };
  std::array<int, 5> fields{};
  std::size_t pos = 0;
  for (int& field : fields) {
    const std::size_t comma = row.find(',', pos);
    if (comma == std::string_view::npos) throw bad("expected five numbers, each followed by a comma");
    const std::string_view text = row.substr(pos, comma - pos);
    const std::optional<int> value = ParseWholeNumber(text);
    // A negative value such as "-1" is refused even if it parses as a number.
    if (!value || *value < 0) throw bad("a field is not an unsigned whole number");
    field = *value;
    pos = comma + 1;
  }
  // Text after the fifth comma is refused, as in "4,14,1900,6,2,x".
  if (pos != row.size()) throw bad("text after the fifth comma");
  // The fields are rearranged into year, month, day, hour, minute, so "4,14,1900,6,2," gives
  // 1900-04-14 06:02.
  const LocalDateTime t{fields[2], fields[0], fields[1], fields[3], fields[4]};
  if (!IsValidDate(t.year, t.month, t.day)) throw bad("no such calendar day");
  if (!IsValidClockTime(t.hour, t.minute)) throw bad("no such clock time");
  return t;
}

std::string FormatStationRow(const LocalDateTime& moment) {
  std::string row;
  // Each field, including the last, ends with a comma, which matches what ParseStationRow
  // requires.
  for (const int field : {moment.month, moment.day, moment.year, moment.hour, moment.minute}) {
    row += std::to_string(field);
    row += ',';
  }
  return row;
}

}  // namespace rizu
