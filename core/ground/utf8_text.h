#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rizu {

// Code point that stands in for a malformed byte sequence or a control
// character a document form cannot carry.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
// Highest code point that takes one 16-bit text unit.
inline constexpr char32_t kLastBmpCodePoint = 0xFFFF;

// Reads one code point from the front of a UTF-8 text and removes its bytes.
// Given: a non-empty text. Returns: the code point, or kReplacementCharacter
// for a malformed, overlong or surrogate sequence, of which exactly one byte
// is removed, so that decoding always advances.
char32_t TakeCodePoint(std::string_view& text);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);

// Length of a UTF-8 text in 16-bit text units (UTF-16 code units): one per
// code point of the Basic Multilingual Plane, two above it; a malformed
// sequence counts as its replacement character.
std::size_t Utf16Length(std::string_view text);

// The last n characters of a UTF-8 text, a multi-byte sequence counting as
// one character; the whole text when it is shorter.
std::string_view LastCodePoints(std::string_view text, int n);

}  // namespace rizu
