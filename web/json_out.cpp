/*
 * Appends JSON tokens to the caller's string as they come: BeforeValue decides each comma from two
 * flags, Open and Close bracket containers, and String re-encodes text with JSON escapes.
 */
#include "web/json_out.h"

#include <cmath>
#include <cstdio>

#include "core/ground/utf8_text.h"

namespace rizu::web {

// A value right after a key takes no comma; any other item takes one unless it is first in its
// container, so {"a":1,"b":2} gets its one comma before "b".
void JsonOut::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) out_ += ',';
  first_ = false;
}

void JsonOut::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  first_ = true;
}

void JsonOut::Close(char bracket) {
  out_ += bracket;
  // The closed container was an item of the enclosing one, so the next sibling needs a comma.
  first_ = false;
}

void JsonOut::Key(std::string_view name) {
  String(name);
  out_ += ':';
  afterKey_ = true;
}

void JsonOut::String(std::string_view text) {
  BeforeValue();
  out_ += '"';
  while (!text.empty()) {
    const char32_t c = TakeCodePoint(text);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_ += escaped;
        } else {
          AppendUtf8(out_, c);
        }
    }
  }
  out_ += '"';
}

void JsonOut::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonOut::Integer(std::int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonOut::Double(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  out_ += text;
}

void JsonOut::Null() {
  BeforeValue();
  out_ += "null";
}

}  // namespace rizu::web
