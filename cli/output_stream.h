#pragma once

#include <ostream>

namespace rizu::cli {

// Flushes what the tool wrote and tells whether all of it reached the
// output. On failure (a full disk, a closed or broken output) writes one
// line naming the failure to `err` and returns false: the caller exits with
// kExitCantWrite instead of reporting success.
bool FinishOutput(std::ostream& out, std::ostream& err);

}  // namespace rizu::cli
