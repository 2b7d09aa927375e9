#include "cli/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>


namespace rizu::cli {
namespace {

// Length of the well-formed UTF-8 sequence that starts at text[i], a byte
// of 0x80 or above; 0 when the bytes there are malformed, overlong, a
// surrogate or above U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
  const auto continuation = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
    const unsigned b = byte(k);
    return b >= lo && b <= hi;
  };
  const unsigned lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
  if (lead == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
  if (lead >= 0xE1 && lead <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
  if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
  if (lead == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
  return 0;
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
  const bool plain =
      std::none_of(name.begin(), name.end(), [](char c) { return kNeedsCare[static_cast<unsigned char>(c)]; });
  if (indent_ < 0 && plain) {
    // The common case, a plain name written compactly: straight into the
    // text, without building the piece elsewhere first.
    if (!filled_.empty()) {
      if (filled_.back()) out_.push_back(',');
      filled_.back() = true;
    }
    out_.push_back('"');
    out_.append(name);
    out_.push_back('"');
    out_.push_back(':');
  } else {
    BeforeItem();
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
  // The library's own shortest form, so that numbers read the same as in a
  // document it wrote. It needs at most 25 characters; the room it is given
  // matches the library's own buffer.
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
