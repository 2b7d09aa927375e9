#pragma once

#include <istream>
#include <ostream>

#include "cli/reading_options.h"

namespace rizu::cli {

// `reading --batch`: one reading for each row of a CSV text whose header
// names the columns after the birth options ("name,date,time,place,..."). The
// options given on the command line stand for every row; a row's non-empty
// cell wins over them. Writes one JSON object a line, one for each row in
// the order of the rows: {"row": line, "status": 0, "reading": {...}} or
// {"row": line, "status": s, "message": "..."} with the status the single
// reading would have ended with (65 for a reading written with a failed
// step). A bad row never stops the batch.
// Returns:  0 when every row's status is 0, 2 otherwise
// Throws:   UsageError when the text is empty or its header names a column
//           that is no birth option, or one twice
int RunBatch(std::istream& in, std::ostream& out, const BirthValues& commandLine);

}  // namespace rizu::cli
