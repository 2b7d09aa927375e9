/*
 * Decodes and encodes UTF-8 one code point at a time. TakeCodePoint consumes a valid sequence
 * whole, or exactly one byte with U+FFFD for anything malformed, so callers can spot a bad byte by
 * how far the view moved. AppendUtf8 writes a code point back, and the two length helpers walk the
 * text by the same byte rules.
 */
#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool IsContinuation(unsigned char b) { return (b & 0xC0U) == 0x80U; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  // The text must not be empty, because front() on an empty view is undefined.
  const auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t smallest = 0;  // below this the sequence is overlong
  if (lead < 0x80U) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0U) == 0xC0U) {
    // The lead byte's high bits give the length, and its low bits start the value: 0xC3 gives
    // length 2 with bits 0x03.
    length = 2, cp = lead & 0x1FU, smallest = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3, cp = lead & 0x0FU, smallest = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4, cp = lead & 0x07U, smallest = 0x10000;
  } else {
    text.remove_prefix(1);
    return kReplacementCharacter;
  }
  // A sequence cut off by the end of the text consumes only its lead byte.
  if (text.size() < length) {
    text.remove_prefix(1);
    return kReplacementCharacter;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Only the lead byte is dropped, so the byte that broke the sequence is decoded afresh on the
    // next call.
    if (!IsContinuation(b)) {
      text.remove_prefix(1);
      return kReplacementCharacter;
    }
    // For C3 A9 this gives 0x03 << 6 | 0x29 = 0xE9.
    cp = (cp << 6) | (b & 0x3FU);
  }
  // This rejects overlong forms such as C0 80 for NUL (0 is below 0x80), values beyond U+10FFFF
  // and UTF-16 surrogates.
  if (cp < smallest || cp > kLastCodePoint || (cp >= kFirstSurrogate && cp <= kLastSurrogate)) {
    text.remove_prefix(1);
    return kReplacementCharacter;
  }
  text.remove_prefix(length);
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp <= kLastBmpCodePoint) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Utf16Length(std::string_view text) {
  // A code point above the BMP needs a surrogate pair and counts 2. Each malformed byte counts 1,
  // as its U+FFFD.
  std::size_t units = 0;
  while (!text.empty()) units += TakeCodePoint(text) > kLastBmpCodePoint ? 2 : 1;
  return units;
}

std::string_view LastCodePoints(std::string_view text, int n) {
  std::size_t pos = text.size();
  // Each step backs over continuation bytes to a lead byte. An n of zero or less returns an empty
  // view.
  while (n > 0 && pos > 0) {
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    --n;
  }
  return text.substr(pos);
}

}  // namespace rizu
