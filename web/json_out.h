#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/report/report_sink.h"

namespace rizu::web {

// Writes compact JSON straight into a string for the page's modules. Texts
// are UTF-8; a malformed sequence becomes U+FFFD, as the command-line tool's
// JSON writes it. Doubles are written with 17 significant digits, so that
// the page reads back the very same double. A sink of the core's report
// walk; Member (key and value at once) comes from SinkMembers.
class JsonOut : public SinkMembers<JsonOut> {
 public:
  explicit JsonOut(std::string& out) : out_(out) {}
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view name);
  void String(std::string_view text);
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Double(double value);  // null when not finite
  void Null();

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeforeValue();

  std::string& out_;
  bool first_ = true;      // no item yet in the open container
  bool afterKey_ = false;  // a key was written, its value comes next
};

}  // namespace rizu::web
