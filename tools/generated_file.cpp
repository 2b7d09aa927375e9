/*
 * Writes the text to the target's name plus .partial, flushes it, and only then renames it over
 * the target.
 */
#include "tools/generated_file.h"

#include <fstream>
#include <string>

namespace rizu::tools {

void ReplaceFile(const std::filesystem::path& target, std::string_view text) {
  const std::filesystem::path partial = target.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw GeneratorError("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, target);
}

}  // namespace rizu::tools
