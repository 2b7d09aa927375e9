#pragma once

#include <stdexcept>

namespace rizu {

// A fault of the program itself (a missing collaborator, a broken
// invariant), never of its input. The calculate command lets it through
// instead of recording it as an ordinary failed step.
class ProgrammingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace rizu
