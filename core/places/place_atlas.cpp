#include "core/places/place_atlas.h"

#include <algorithm>
#include <tuple>

#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

// ASCII stand-ins for U+00C0 to U+017F, one per code point; a blank marks
// the two signs of that block that separate words (multiplication, division).
constexpr std::string_view kLatinFold =
    "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTsaaaaaaaceeeeiiiidnooooo ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
constexpr char32_t kFoldFirst = 0xC0;
constexpr char32_t kRightQuote = 0x2019;

// Words of a country name that its initials leave out ("USA", not "USOA").
bool IsLinkWord(const std::string& w) { return w == "of" || w == "the" || w == "and"; }

struct Ranked {
  int kind = 0;  // 2 whole name in the phrase, 1 phrase begins the name
  int found = 0;
  int unknown = 0;
  std::size_t entry = 0;
};

}  // namespace

std::vector<std::string> PlaceWords(std::string_view text) { return PlaceWords(text, text.size() + 1); }

std::vector<std::string> PlaceWords(std::string_view text, std::size_t maxWords) {
  std::vector<std::string> words;
  std::string current;
  const auto flush = [&] {
    if (!current.empty()) words.push_back(std::move(current));
    current.clear();
  };
  while (!text.empty() && words.size() < maxWords) {
    // A byte that is not UTF-8 becomes U+FFFD, which no name holds.
    const char32_t cp = TakeCodePoint(text);
    if (cp == '\'' || cp == kRightQuote) {
      // "St John's" and "St Johns" are the same place.
    } else if (cp < 0x80) {
      const char c = static_cast<char>(cp);
      if (c >= 'A' && c <= 'Z') current += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) current += c;
      else flush();
    } else if (cp >= kFoldFirst && cp < kFoldFirst + kLatinFold.size()) {
      const char c = kLatinFold[cp - kFoldFirst];
      if (c == ' ') flush();
      else current += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    } else {
      AppendUtf8(current, cp);
    }
  }
  if (words.size() < maxWords) flush();
  return words;
}

PlaceAtlas::PlaceAtlas(std::vector<AtlasCity> cities) {
  entries_.reserve(cities.size());
  for (auto& city : cities) {
    Entry e;
    e.nameWords = PlaceWords(city.name);
    for (const auto& w : e.nameWords) e.nameKey += (e.nameKey.empty() ? "" : " ") + w;
    e.placeWords = PlaceWords(city.state);
    const auto countryWords = PlaceWords(city.country);
    e.placeWords.insert(e.placeWords.end(), countryWords.begin(), countryWords.end());
    for (auto& w : PlaceWords(city.countryCode)) e.placeWords.push_back(std::move(w));
    if (countryWords.size() > 1) {
      std::string initials;
      for (const auto& w : countryWords) {
        if (!IsLinkWord(w)) initials += w.front();
      }
      e.placeWords.push_back(std::move(initials));
    }
    std::sort(e.placeWords.begin(), e.placeWords.end());
    e.placeWords.erase(std::unique(e.placeWords.begin(), e.placeWords.end()), e.placeWords.end());
    e.city = std::move(city);
    if (e.nameWords.empty()) continue;  // a nameless row can never match
    entries_.push_back(std::move(e));
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) byFirstWord_[entries_[i].nameWords.front()].push_back(i);
  byNameKey_.resize(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) byNameKey_[i] = i;
  std::sort(byNameKey_.begin(), byNameKey_.end(),
            [&](std::size_t a, std::size_t b) { return entries_[a].nameKey < entries_[b].nameKey; });
}

std::vector<AtlasCity> PlaceAtlas::Find(std::string_view phrase) const {
  std::vector<std::string> words = PlaceWords(phrase, kMaxPhraseWords);
  if (words.size() >= 2 && words[words.size() - 2] == "latitude" && words.back() == "longitude") {
    words.resize(words.size() - 2);
  }
  if (words.empty()) return {};

  std::unordered_map<std::size_t, Ranked> best;
  const auto offer = [&](const Ranked& r) {
    auto [it, inserted] = best.try_emplace(r.entry, r);
    const Ranked& held = it->second;
    if (!inserted && std::tuple(r.kind, r.found, -r.unknown) > std::tuple(held.kind, held.found, -held.unknown)) {
      it->second = r;
    }
  };

  // How often each word occurs in the phrase: a city's state and country
  // words are then counted once per city, not once per place it was found.
  std::unordered_map<std::string_view, std::size_t> occurrences;
  for (const std::string& w : words) ++occurrences[w];
  const auto occurrencesOf = [&](const std::string& w) {
    const auto it = occurrences.find(w);
    return it == occurrences.end() ? std::size_t{0} : it->second;
  };

  // A city whose name occurs at several places of the phrase ranks the same
  // at each: the words outside the name are the phrase's words less the
  // name's own, wherever it stands. So each city is looked at once.
  for (std::size_t start = 0; start < words.size(); ++start) {
    const auto hit = byFirstWord_.find(words[start]);
    if (hit == byFirstWord_.end()) continue;
    for (const std::size_t idx : hit->second) {
      const Entry& e = entries_[idx];
      if (best.count(idx) > 0 || start + e.nameWords.size() > words.size() ||
          !std::equal(e.nameWords.begin(), e.nameWords.end(), words.begin() + static_cast<std::ptrdiff_t>(start))) {
        continue;
      }
      std::size_t known = 0;
      for (const std::string& w : e.placeWords) known += occurrencesOf(w);
      for (const std::string& w : e.nameWords) {
        if (std::binary_search(e.placeWords.begin(), e.placeWords.end(), w)) --known;
      }
      const std::size_t outside = words.size() - e.nameWords.size();
      offer(Ranked{2, static_cast<int>(known), static_cast<int>(outside - known), idx});
    }
  }

  std::string key;
  for (const auto& w : words) key += (key.empty() ? "" : " ") + w;
  auto first = std::lower_bound(byNameKey_.begin(), byNameKey_.end(), key,
                                [&](std::size_t i, const std::string& k) { return entries_[i].nameKey < k; });
  for (; first != byNameKey_.end() && entries_[*first].nameKey.compare(0, key.size(), key) == 0; ++first) {
    offer(Ranked{1, 0, 0, *first});
  }

  std::vector<Ranked> ranked;
  ranked.reserve(best.size());
  for (const auto& [idx, r] : best) ranked.push_back(r);
  const auto sortKey = [&](const Ranked& r) {
    const Entry& e = entries_[r.entry];
    return std::tuple(-r.kind, -r.found, r.unknown, -static_cast<long long>(e.nameWords.size()), -e.city.population,
                      std::string_view(e.city.name), r.entry);
  };
  std::sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) { return sortKey(a) < sortKey(b); });
  std::vector<AtlasCity> out;
  out.reserve(ranked.size());
  for (const auto& r : ranked) out.push_back(entries_[r.entry].city);
  return out;
}

}  // namespace rizu
