#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_table.h"
#include "cli/csv_records.h"
#include "cli/reading_options.h"

namespace rizu::cli {

// What every row of a batch shares: the input's columns, the values given
// on the command line, and the table's layout when the batch writes the
// table form (JSON Lines otherwise).
struct BatchPlan {
  std::vector<std::string> columns;
  BirthValues commandLine;
  std::optional<TableLayout> table;
};

// Answers the rows of a batch one after another; a batch that runs on
// several threads has one for each. Each row is a new person: it is
// calculated from the state of a freshly started program. Only what belongs
// to no person is kept from row to row: the loaded tables, the atlas's
// answers and the written texts of the readings.
class RowAnswerer {
 public:
  explicit RowAnswerer(const BatchPlan& plan);
  ~RowAnswerer();
  RowAnswerer(const RowAnswerer&) = delete;
  RowAnswerer& operator=(const RowAnswerer&) = delete;

  // Appends the answer line of `row`, with its line break, to `out`, as the
  // single reading would give it: {"row": line, "status": 0, "reading":
  // {...}} or {"row": line, "status": s, "message": "..."}, or the row of
  // the table. Returns the status (65 for a reading written with a failed
  // step). A bad row is answered like any other.
  int Answer(const CsvRecord& row, std::string& out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rizu::cli
