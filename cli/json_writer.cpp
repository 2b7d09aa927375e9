#include "cli/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/ground/utf8_text.h"

namespace rizu::cli {
namespace {

// Length of the well-formed UTF-8 sequence that starts at text[i], a byte
// of 0x80 or above; 0 when the bytes there are malformed, overlong, a
// surrogate or above U+10FFFF. A literal U+FFFD is well-formed; a malformed
// byte decodes as U+FFFD too, but takes one byte only.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  std::string_view rest = text.substr(i);
  const bool replaced = TakeCodePoint(rest) == kReplacementCharacter;
  const std::size_t length = text.size() - i - rest.size();
  return replaced && length == 1 ? 0 : length;
}

// Bytes a text cannot carry as they are: the controls, the quote and the
// backslash, which are escaped, and the bytes of multi-byte sequences, which
// are checked.
constexpr std::array<bool, 256> kNeedsCare = [] {
  std::array<bool, 256> care{};
  for (int c = 0; c < 256; ++c) care[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  return care;
}();

// The escape of a control character, the quote or the backslash.
void AppendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
  }
}

}  // namespace

void JsonWriter::NewLine(std::size_t depth) {
  out_ += '\n';
  out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

void JsonWriter::BeforeItem() {
  if (filled_.empty()) return;
  if (filled_.back()) out_ += ',';
  filled_.back() = true;
  if (indent_ >= 0) NewLine(filled_.size());
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  BeforeItem();
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  filled_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  if (filled_.empty()) throw std::logic_error("JsonWriter: nothing open to close");
  const bool hadItems = filled_.back();
  filled_.pop_back();
  if (hadItems && indent_ >= 0) NewLine(filled_.size());
  out_ += bracket;
}

void JsonWriter::Key(std::string_view name) {
  BeforeItem();
  const bool plain =
      std::none_of(name.begin(), name.end(), [](char c) { return kNeedsCare[static_cast<unsigned char>(c)]; });
  if (plain) {  // every name of the reports: quoted as it is, without a second pass
    out_ += '"';
    out_ += name;
    out_ += indent_ >= 0 ? "\": " : "\":";
  } else {
    AppendString(name);
    out_ += indent_ >= 0 ? ": " : ":";
  }
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendString(text);
}

void JsonWriter::AppendString(std::string_view text) {
  const std::size_t start = out_.size();
  out_ += '"';
  std::size_t plain = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!kNeedsCare[c]) {
      ++i;
    } else if (c >= 0x80) {
      const std::size_t length = SequenceLength(text, i);
      if (length == 0) {
        // Malformed text is rare; the library's own writer decides what
        // stands in for each bad sequence.
        out_.resize(start);
        out_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
      }
      i += length;
    } else {
      out_.append(text, plain, i - plain);
      AppendEscape(out_, c);
      plain = ++i;
    }
  }
  out_.append(text, plain);
  out_ += '"';
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

// Numbers are written straight into the text's own room: copying digits
// just written byte by byte elsewhere would stall on reading them back.
void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  constexpr std::size_t kMostDigits = 20;  // sign and 19 digits
  const std::size_t start = out_.size();
  out_.resize(start + kMostDigits);
  const auto result = std::to_chars(out_.data() + start, out_.data() + out_.size(), value);
  out_.resize(static_cast<std::size_t>(result.ptr - out_.data()));
}

void JsonWriter::Double(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  // The library's own form, so that numbers read the same as in a document
  // it wrote: its internal nlohmann::detail::to_chars, which its dump calls.
  // No public call writes those bytes into this room (std::to_chars's
  // shortest form differs from it now and then); json_writer_test fails when
  // a new version of the library writes numbers another way. It needs at
  // most 25 characters; the room it is given matches the library's own buffer.
  constexpr std::size_t kRoom = 64;
  const std::size_t start = out_.size();
  out_.resize(start + kRoom);
  const char* end = nlohmann::detail::to_chars(out_.data() + start, out_.data() + out_.size(), value);
  out_.resize(static_cast<std::size_t>(end - out_.data()));
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Raw(std::string_view json) {
  if (indent_ >= 0) throw std::logic_error("JsonWriter: a raw value needs a compact writer");
  BeforeValue();
  out_ += json;
}

}  // namespace rizu::cli
