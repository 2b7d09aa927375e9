#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rizu::web {

// Writes compact JSON straight into a string for the page's modules. Texts
// are UTF-8; a malformed sequence becomes U+FFFD, as the command-line tool's
// JSON writes it. Doubles are written with 17 significant digits, so that
// the page reads back the very same double.
class JsonOut {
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

  template <class Value>
  void Member(std::string_view name, const Value& value) {
    Key(name);
    Write(value);
  }
  void Write(std::string_view text) { String(text); }
  void Write(const std::string& text) { String(text); }
  void Write(const char* text) { String(text); }
  void Write(bool value) { Bool(value); }
  void Write(int value) { Integer(value); }
  void Write(std::int16_t value) { Integer(value); }
  void Write(long long value) { Integer(value); }
  void Write(double value) { Double(value); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeforeValue();

  std::string& out_;
  bool first_ = true;      // no item yet in the open container
  bool afterKey_ = false;  // a key was written, its value comes next
};

}  // namespace rizu::web
