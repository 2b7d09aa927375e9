#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/command/calculate_command.h"

namespace rizu::cli {

// The table form of a batch (`--format csv`): one CSV line a birth, with the
// input's own columns followed by the answer's.
//   row                   the line of the input the birth was read from
//   status                what the single reading would have ended with
//   message               why the row was refused, or which steps failed
//   retrograde            the retrograde planets, "Mercury Saturn"
//   titles                the reading's titles, "Mercury Past Life; ..."
//   ascendant             degrees, 0 to under 360
//   moon-longitude        the geocentric Moon, degrees
//   moon-mansion          its lunar mansion
//   topo-moon-mansion     the topocentric Moon's mansion
//   current-periods       the period lords of "today"
//   topo-current-periods  the same from the topocentric Moon
inline constexpr std::string_view kAnswerColumns[] = {
    "row",          "status",           "message",           "retrograde",      "titles",
    "ascendant",    "moon-longitude",   "moon-mansion",      "topo-moon-mansion", "current-periods",
    "topo-current-periods"};

// Which columns a table has, in order, and its header line.
class TableLayout {
 public:
  // `chosen` is the text of --columns, names separated by commas; empty, it
  // takes every input column and then every answer column.
  // Throws:   UsageError when `chosen` names no column, a column twice, or
  //           one that is neither an input column nor an answer column
  TableLayout(const std::vector<std::string>& inputColumns, std::string_view chosen);

  // The header line, with its line break.
  const std::string& Header() const { return header_; }

  // What a batch found for one row: the row's own fields (none for a line
  // that could not be read), and either a refusal or the calculation.
  struct Answer {
    std::size_t line = 0;
    int status = 0;
    const std::vector<std::string>* fields = nullptr;
    std::string_view message;                     // a refusal; empty for a reading
    const CalculateCommand* command = nullptr;    // the reading's state; null for a refusal
  };

  // Appends the row's line, with its line break, to `out`.
  void AppendLine(std::string& out, const Answer& answer) const;

 private:
  struct Column {
    bool input;         // one of the input's columns, else an answer column
    std::size_t index;  // into the input's fields, or into kAnswerColumns
  };
  std::vector<Column> columns_;
  std::string header_;
};

// Appends `field` to `out` as one CSV field: in double quotes, with its
// quotes doubled, when it holds a comma, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace rizu::cli
