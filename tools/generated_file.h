#pragma once

// What every generator of checked-in data shares: its failure, and the
// writing of its output.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace rizu::tools {

class GeneratorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes a generated file beside its target and renames it over the target,
// so that a failed run leaves the old file in place. Throws GeneratorError
// when the text cannot be written.
void ReplaceFile(const std::filesystem::path& target, std::string_view text);

}  // namespace rizu::tools
