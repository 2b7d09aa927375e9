#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/ground/civil_date.h"

namespace rizu {

// Reads a station row, five decimal numbers each followed by a comma
// ("4,14,1900,6,2,"): month, day, year, hour, minute.
// Given:    the row text
// Returns:  the moment it names, universal time to the minute
// Throws std::invalid_argument when the text is not of that form or names no
// real calendar day or clock time. Usable at compile time, where a bad row
// stops the build.
constexpr LocalDateTime ParseStationRow(std::string_view row) {
  const auto bad = [&](const char* why) {
    return std::invalid_argument("station row \"" + std::string(row) + "\": " + why);
  };
  // Nine digits always fit an int.
  constexpr std::size_t kMostDigits = 9;
  std::array<int, 5> fields{};
  std::size_t pos = 0;
  for (int& field : fields) {
    const std::size_t comma = row.find(',', pos);
    if (comma == std::string_view::npos) throw bad("expected five numbers, each followed by a comma");
    const std::string_view text = row.substr(pos, comma - pos);
    if (text.empty() || text.size() > kMostDigits) throw bad("a field is not an unsigned whole number");
    field = 0;
    for (const char c : text) {
      if (c < '0' || c > '9') throw bad("a field is not an unsigned whole number");
      field = field * 10 + (c - '0');
    }
    pos = comma + 1;
  }
  if (pos != row.size()) throw bad("text after the fifth comma");
  const LocalDateTime t{fields[2], fields[0], fields[1], fields[3], fields[4]};
  if (!IsValidDate(t.year, t.month, t.day)) throw bad("no such calendar day");
  if (!IsValidClockTime(t.hour, t.minute)) throw bad("no such clock time");
  return t;
}

// Writes a moment as a station row, without leading zeros.
std::string FormatStationRow(const LocalDateTime& moment);

// Reads every row of a fixed list; the station data does this when it is
// compiled, so a bad row stops the build.
template <std::size_t N>
constexpr std::array<LocalDateTime, N> ReadStationRows(const std::string_view (&rows)[N]) {
  std::array<LocalDateTime, N> moments{};
  for (std::size_t i = 0; i < N; ++i) moments[i] = ParseStationRow(rows[i]);
  return moments;
}

// The day numbers (DaysFromCivil) of the moments' calendar dates, kept
// apart from the moments so that a search over them stays in few cache lines.
template <std::size_t N>
constexpr std::array<std::int32_t, N> StationDays(const std::array<LocalDateTime, N>& moments) {
  std::array<std::int32_t, N> days{};
  for (std::size_t i = 0; i < N; ++i) {
    days[i] = static_cast<std::int32_t>(DaysFromCivil(moments[i].year, moments[i].month, moments[i].day));
  }
  return days;
}

}  // namespace rizu
