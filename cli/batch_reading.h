#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "cli/reading_options.h"

namespace rizu::cli {

// How a batch is written and run.
struct BatchOptions {
  // The table form (CSV, see batch_table.h) instead of JSON Lines.
  bool table = false;
  // The table's columns, as --columns names them; empty for all.
  std::string columns;
  // Threads that answer rows; the answers keep the order of the rows
  // whatever their number.
  unsigned jobs = 1;
};

// `reading --batch`: one reading for each row of a CSV text whose header
// names the columns after the birth options ("name,date,time,place,..."). The
// options given on the command line stand for every row; a row's non-empty
// cell wins over them. Every row is a new person, calculated from a freshly
// started program's state. Writes one answer line for each row, in the
// order of the rows: a JSON object {"row": line, "status": 0, "reading":
// {...}} or {"row": line, "status": s, "message": "..."} with the status the
// single reading would have ended with (65 for a reading written with a
// failed step), or in the table form a header line and a CSV line a row. A
// bad row never stops the batch. Answers are written a few rows at a time,
// whole lines only, and handed on at once; memory stays bounded whatever the
// number of rows. An interrupt or a request to end (SIGINT, SIGTERM) stops
// the reading of rows: the rows read are answered and written, and the
// batch ends.
// Returns:  0 when every row's status is 0, 2 otherwise; 128 + the signal's
//           number when a signal stopped the batch
// Throws:   UsageError when the text is empty, when its header names a
//           column that is no birth option, or one twice, or when the
//           options' columns are wrong; OutputFailed at the first write
//           that fails, without answering further rows
int RunBatch(std::istream& in, std::ostream& out, const BirthValues& commandLine, const BatchOptions& options = {});

}  // namespace rizu::cli
