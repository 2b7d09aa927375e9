#pragma once

#include <string>
#include <string_view>

namespace rizu::cli {

// A text with every line break, CR LF or LF, written as LF, or as CR LF
// when `crlf` is set.
std::string WithLineEndings(std::string_view text, bool crlf);

}  // namespace rizu::cli
