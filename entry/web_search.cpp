/*
 * Builds a web search address by percent-encoding a search phrase and a site address into the
 * query fields of a fixed search URL.
 */
#include "entry/web_search.h"

namespace rizu {
namespace {

constexpr std::string_view kSearchAddress = "https://duckduckgo.com/";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string out;
  // One byte can grow to at most three characters, so this single reservation covers any input.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // The high and low four bits each pick an uppercase hex digit, so a space (0x20) becomes
      // %20, never +, and every byte of a multi-byte UTF-8 character is encoded on its own.
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0x0F];
    }
  }
  return out;
}

std::string WebSearchUrl(std::string_view phrase, std::string_view siteAddress) {
  std::string url(kSearchAddress);
  url += "?q=";
  url += PercentEncode(phrase);
  url += "&t=";
  url += PercentEncode(siteAddress);
  return url;
}

}  // namespace rizu
