#pragma once

#include <string>
#include <string_view>

namespace rizu {

// Appends UTF-8 text as the character data or attribute value of an HTML or
// XML document: the five markup characters become references, and a
// malformed byte or a control character that such a document cannot carry
// (other than tab and line ends) becomes U+FFFD.
void AppendMarkupEscaped(std::string& out, std::string_view text);

}  // namespace rizu
