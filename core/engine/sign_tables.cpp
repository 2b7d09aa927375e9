#include "core/engine/sign_tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "core/engine/numeric_routines.h"
#include "core/ground/text_conversion.h"
#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

constexpr std::array<std::string_view, 12> kSignNames{"Aries", "Taurus",  "Gemini",      "Cancer",
                                                      "Leo",   "Virgo",   "Libra",       "Scorpio",
                                                      "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Sign of a position text: its last three characters after trimming,
// matched against the abbreviations in zodiac order.
std::optional<std::size_t> SignIndexOf(std::string_view positionText) {
  const std::string_view last = LastCodePoints(TrimBlanksView(positionText), 3);
  for (std::size_t k = 0; k < kSignNames.size(); ++k) {
    if (last == kSignAbbreviations.substr(3 * k, 3)) return k;
  }
  return std::nullopt;
}

// Writes a small whole number at `out`, as WholeNumberText would; returns
// the end of its digits. Room for 20 characters must be left at `out`.
char* AppendSmallWhole(char* out, double wholeNumber) {
  return std::to_chars(out, out + 20, static_cast<long long>(wholeNumber)).ptr;
}

char* AppendPiece(char* out, std::string_view piece) { return std::copy(piece.begin(), piece.end(), out); }

}  // namespace

const std::array<std::string_view, kMansionSlots> kMansionNames{
    "Aswini",        "Bharani",       "Krittika", "Rohini",     "Mrigsira",   "Ardra",     "Punarvasu",
    "Pushya",        "Aslesha",       "Magha",    "Purbha Phalguni", "Uttara Phalguni", "Hasta", "Chitra",
    "Swati",         "Vishakha",      "Anuradha", "Jyeshtha",   "Mula",       "P.Shadya",  "U.Shadya",
    "Shravana",      "Dhanishtha",    "Shatbisha", "Purbha Phadra", "Uttara Phadra", "Revati", ""};

std::string_view SignAbbreviation(double signIndex) {
  if (signIndex < 0 || signIndex >= 12) return {};
  return kSignAbbreviations.substr(static_cast<std::size_t>(signIndex) * 3, 3);
}

std::string FormatLongPosition(double degrees) {
  std::string text;
  WriteLongPosition(degrees, text);
  return text;
}

void WriteLongPosition(double degrees, std::string& text) {
  const double a = std::abs(RequireBounded(degrees));
  double d = Int(a);
  const double f = a - d;
  const double mm = 60.0 * f;
  const double m = Int(mm);
  const double s = Int(60.0 * (mm - m));
  const double sign = Int(d / 30.0);
  while (d >= 30.0) d -= 30.0;
  // d is below 30, m and s below 60: the text (16 bytes at most) is put
  // together on the stack and stored with one copy, and nothing below fails.
  char buffer[64];
  char* end = buffer;
  end = AppendSmallWhole(end, d);
  end = AppendPiece(end, "\u00B0 ");
  end = AppendSmallWhole(end, m);
  end = AppendPiece(end, "' ");
  end = AppendSmallWhole(end, s);
  end = AppendPiece(end, "\" ");
  end = AppendPiece(end, SignAbbreviation(sign));
  text.assign(buffer, end);
}

std::optional<std::string> SignNameOf(std::string_view positionText) {
  if (const std::optional<std::size_t> k = SignIndexOf(positionText)) return std::string(kSignNames[*k]);
  return std::nullopt;
}

int MansionOf(double longitude) {
  return static_cast<int>(Int(RequireBounded(longitude) * 60.0 / kMansionArcMinutes));
}

std::string MansionNameOf(double longitude) {
  const int index = MansionOf(longitude);
  if (index < 0 || index >= static_cast<int>(kMansionSlots)) throw std::out_of_range("no mansion slot");
  return std::string(kMansionNames[static_cast<std::size_t>(index)]);
}

void UpdateSignName(std::string_view positionText, std::string& signName) {
  if (const std::optional<std::size_t> k = SignIndexOf(positionText)) signName = kSignNames[*k];
}

}  // namespace rizu
