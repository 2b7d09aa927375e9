#include "cli/output_stream.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace rizu::cli {

bool FinishOutput(std::ostream& out, std::ostream& err) {
  // The cause is known only when this flush is what failed; a write that
  // failed before has left no trustworthy errno behind.
  const bool goodBefore = static_cast<bool>(out);
  errno = 0;
  out.flush();
  if (out) return true;
  const int cause = goodBefore ? errno : 0;
  std::string line = "rizuzidi-cli: cannot write the output";
  if (cause != 0) line += std::string(": ") + std::strerror(cause);
  err << line << "\n";
  err.flush();
  return false;
}

}  // namespace rizu::cli
