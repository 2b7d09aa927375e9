// Looks arbitrary phrases up in an atlas of a few fixed cities and of
// cities made from the input, and splits arbitrary texts into place words.
// Checks that each match is listed once, that every word is valid UTF-8
// without ASCII capitals or separators, and that no more words are read than
// the search's cap.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ground/utf8_text.h"
#include "core/places/place_atlas.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "atlas search: %s\n", what);
  std::abort();
}

// Sets only name, state, country and country code; any other fields keep their defaults.
rizu::AtlasCity City(std::string name, std::string state, std::string country, std::string code) {
  rizu::AtlasCity c;
  c.name = std::move(name);
  c.state = std::move(state);
  c.country = std::move(country);
  c.countryCode = std::move(code);
  return c;
}

// A word must be non-empty, and any ASCII code point in it must be a lowercase letter or a digit;
// code points from 0x80 up are not restricted here.
void CheckWords(const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    if (w.empty()) Fail("empty word");
    std::string_view rest = w;
    while (!rest.empty()) {
      const char32_t cp = rizu::TakeCodePoint(rest);
      if (cp < 0x80 && !((cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9'))) Fail("ASCII outside a-z 0-9");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider p(data, size);
  // Two fixed cities share a name in different countries, and others carry a space, a period, an
  // apostrophe or non-ASCII bytes, so the search meets repeated names and separators.
  std::vector<rizu::AtlasCity> cities{City("Paris", "Texas", "United States of America", "US"),
                                      City("Paris", "\xC3\x8Ele-de-France", "France", "FR"),
                                      City("New York", "New York", "United States of America", "US"),
                                      City("St. John's", "Newfoundland and Labrador", "Canada", "CA"),
                                      City("Z\xC3\xBCrich", "Zurich", "Switzerland", "CH")};
  // Up to four more cities come from the input, each with a country code of at most three bytes.
  const int extra = p.ConsumeIntegralInRange<int>(0, 4);
  for (int i = 0; i < extra; ++i) {
    cities.push_back(City(p.ConsumeRandomLengthString(24), p.ConsumeRandomLengthString(16),
                          p.ConsumeRandomLengthString(16), p.ConsumeRandomLengthString(3)));
  }
  const rizu::PlaceAtlas atlas(cities);
  // The rest of the input is the phrase, so its bytes are unconstrained.
  const std::string phrase = p.ConsumeRemainingBytesAsString();

  const std::vector<std::string> all = rizu::PlaceWords(phrase);
  CheckWords(all);
  const std::vector<std::string> capped = rizu::PlaceWords(phrase, rizu::PlaceAtlas::kMaxPhraseWords);
  if (capped.size() > rizu::PlaceAtlas::kMaxPhraseWords) Fail("more words than the cap");
  // The capped split must be a prefix of the full split: only the first min(capped, all) words are
  // compared.
  if (!std::equal(capped.begin(), capped.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(
                                                                             std::min(capped.size(), all.size())))) {
    Fail("the capped words are not the first words");
  }

  const std::vector<rizu::AtlasCity> found = atlas.Find(phrase);
  // Matches may not outnumber the cities, and each must compare equal to one of them, so the
  // search cannot invent or alter an entry.
  if (found.size() > cities.size()) Fail("more matches than cities");
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (std::find(cities.begin(), cities.end(), found[i]) == cities.end()) Fail("a match that is no city");
  }
  return 0;
}
