#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rizu {

// The twelve three-letter sign abbreviations in zodiac order, packed; sign k
// starts at offset 3k.
inline constexpr std::string_view kSignAbbreviations = "AriTauGemCanLeoVirLibScoSagCapAquPis";

// Three-letter abbreviation of sign index k (0 = Aries); empty for an index
// past the twelfth sign, as a longitude of exactly 360 gives.
std::string_view SignAbbreviation(double signIndex);

// Long-form position text of an angle.
// Given: an angle in degrees (its absolute value is used).
// Returns: degrees within the sign, "° ", minutes, "' ", seconds, a double
//   quote and a blank, then the sign abbreviation, e.g. 10° 22' 46" Cap.
//   Minutes and seconds are truncated, never rounded.
// Throws std::domain_error for a non-finite or absurdly large angle.
std::string FormatLongPosition(double degrees);

// The same text written over `text`, whose storage is reused; `text` is left
// as it was when it throws.
void WriteLongPosition(double degrees, std::string& text);

// Full sign name of a position text: its last three characters after
// trimming, matched against the abbreviations in zodiac order. Nothing when
// none matches (an empty text, or a position of exactly 360).
std::optional<std::string> SignNameOf(std::string_view positionText);

// Names the sign of a position text: `signName` becomes the full name when
// an abbreviation matches and keeps the name it had when none does.
void UpdateSignName(std::string_view positionText, std::string& signName);

// Arc minutes per lunar mansion (13°20').
inline constexpr double kMansionArcMinutes = 800.0;

// The 27 lunar mansions of 13°20' each; slot 27 is empty and is reached only
// by a longitude of exactly 360.
inline constexpr std::size_t kMansionSlots = 28;
extern const std::array<std::string_view, kMansionSlots> kMansionNames;

// Mansion index of a longitude: Int(longitude * 60 / 800).
// Given: longitude in degrees, 0..360. Returns: 0..27.
int MansionOf(double longitude);

// Mansion name of a longitude; empty for 360 exactly. Throws
// std::out_of_range for a longitude outside 0..360.
std::string MansionNameOf(double longitude);

}  // namespace rizu
