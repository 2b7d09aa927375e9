#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/report_sink.h"

namespace rizu::cli {

// Writes JSON straight into a string, in exactly the layout the JSON
// library's dump gives (compact, or indented by a number of spaces), so that
// a report is written without building a document tree first. Texts are
// UTF-8; a text that is not becomes what the library writes for it, each bad
// sequence replaced by U+FFFD. A sink of the core's report walk; Member
// (key and value at once) comes from SinkMembers.
class JsonWriter : public SinkMembers<JsonWriter> {
 public:
  // `indent` below 0 writes compactly, as on one line.
  explicit JsonWriter(std::string& out, int indent = -1) : out_(out), indent_(indent) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // The name of the next member of the open object.
  void Key(std::string_view name);

  void String(std::string_view text);
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Double(double value);  // null when not finite, as the library writes it
  void Null();

  // A value already written compactly by another JsonWriter; only a compact
  // writer may take it, since its layout is fixed.
  void Raw(std::string_view json);

 private:
  void Open(char bracket);
  void Close(char bracket);
  // Separator and line break before a value in an array, or before a key.
  void BeforeItem();
  void BeforeValue();
  void NewLine(std::size_t depth);
  void AppendString(std::string_view text);

  std::string& out_;
  int indent_;
  // For each open container: whether it has an item yet.
  std::vector<char> filled_;
  bool afterKey_ = false;
};

}  // namespace rizu::cli
