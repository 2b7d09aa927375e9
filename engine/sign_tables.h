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

// The last n characters of a UTF-8 text, a multi-byte sequence counting as
// one character; the whole text when it is shorter.
std::string_view LastCharacters(std::string_view text, int n);

// Full sign name of a position text: its last three characters after
// trimming, matched against the abbreviations in zodiac order. Nothing when
// none matches (an empty text, or a position of exactly 360).
std::optional<std::string> SignNameOf(std::string_view positionText);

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

// The nine period lords in cycle order, two-letter codes packed.
inline constexpr std::string_view kPeriodLords = "KeVeSuMoMaRaJuSaMe";
inline constexpr int kLordCount = 9;
// Major period of each lord in years; the nine add up to 120.
inline constexpr std::array<int, kLordCount> kPeriodYears{7, 20, 6, 10, 7, 18, 16, 19, 17};
// Days of one year and of one whole cycle of lords.
inline constexpr double kDaysPerYear = 365.25;
inline constexpr double kCycleDays = 43830.0;

// Two-letter code of lord j (0-8).
std::string_view LordCode(int lord);

// The lord after j, 0 after 8.
int NextLord(int lord);

// Years of lord j's major period, checked: throws std::out_of_range for a
// lord outside 0-8.
int PeriodYearsOf(int lord);

// Lord of the period a longitude's mansion starts, and how much of the
// mansion is still ahead.
struct LordShare {
  int lord = 0;            // 0-8
  double remaining = 1.0;  // remaining fraction of the mansion, 0 < r <= 1
};

// Given: longitude in degrees, 0..360. Returns: the lord (mansion index
// modulo 9) and the remaining fraction 1 - (q - Int(q)), q the mansion count.
LordShare LordOf(double longitude);

}  // namespace rizu
