/*
 * Normalises text into comparable words and searches the atlas tables by a phrase. PlaceWords
 * lowercases, folds Latin accents through a table and splits words. The tables hold their words in
 * this same form, so the search compares them byte for byte. FindRanked finds whole-name matches
 * through the first-word index and prefix matches through byNameKey, keeps each city's best rank
 * in a map, then sorts the results. CloseRivals reads that sorted list to find near-ties with the
 * best match.
 */
#include "core/places/place_atlas.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "core/ground/utf8_text.h"
#include "core/places/atlas_data.h"

namespace rizu {
namespace {

// ASCII stand-ins for U+00C0 to U+017F, one per code point; a blank marks
// the two signs of that block that separate words (multiplication, division).
constexpr std::string_view kLatinFold =
    "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTsaaaaaaaceeeeiiiidnooooo ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// The first code point the fold table covers; a code point's entry is at cp - kFoldFirst.
constexpr char32_t kFoldFirst = 0xC0;
constexpr char32_t kRightQuote = 0x2019;

// The working rank of one candidate; entry is the city's index in the tables' cities array.
struct Ranked {
  int kind = 0;  // 2 whole name in the phrase, 1 phrase begins the name
  int found = 0;
  int unknown = 0;
  std::size_t entry = 0;
};

}  // namespace

// A word takes at least one byte, so a limit of size() + 1 can never stop the loop.
std::vector<std::string> PlaceWords(std::string_view text) { return PlaceWords(text, text.size() + 1); }

std::vector<std::string> PlaceWords(std::string_view text, std::size_t maxWords) {
  std::vector<std::string> words;
  std::string current;
  // Only a non-empty word is pushed, so runs of separators produce no empty words.
  const auto flush = [&] {
    if (!current.empty()) words.push_back(std::move(current));
    current.clear();
  };
  while (!text.empty() && words.size() < maxWords) {
    // A byte that is not UTF-8 becomes U+FFFD, which no name holds.
    const char32_t cp = TakeCodePoint(text);
    // Dropped without ending the word: "John's" becomes "johns".
    if (cp == '\'' || cp == kRightQuote) {
      // "St John's" and "St Johns" are the same place.
    } else if (cp < 0x80) {
      const char c = static_cast<char>(cp);
      if (c >= 'A' && c <= 'Z') current += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) current += c;
      else flush();
    } else if (cp >= kFoldFirst && cp < kFoldFirst + kLatinFold.size()) {
      // A folded letter is lowercased like ASCII, and a blank entry ends the word.
      const char c = kLatinFold[cp - kFoldFirst];
      if (c == ' ') flush();
      else current += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    } else {
      // Any other code point is kept as UTF-8 without case folding. This includes U+FFFD from
      // malformed bytes.
      AppendUtf8(current, cp);
    }
  }
  // When the limit ended the loop, flush has just cleared current, so nothing is lost here.
  // Otherwise the trailing word is kept.
  if (words.size() < maxWords) flush();
  return words;
}

PlaceAtlas::PlaceAtlas(const std::vector<AtlasCity>& cities)
    : owned_(std::make_unique<const AtlasTables>(BuildAtlasTables(cities))), tables_(owned_->View()) {}

// Borrows the tables; owned_ stays null.
PlaceAtlas::PlaceAtlas(const AtlasTablesView& tables) : tables_(tables) {}

AtlasCity PlaceAtlas::City(std::size_t index) const { return CityOfRow(tables_, tables_.cities[index]); }

const PlaceAtlas& CompiledAtlas() {
  // A function-local static, built on the first call; C++ makes that initialisation thread-safe.
  static const PlaceAtlas atlas(CompiledAtlasTables());
  return atlas;
}

std::vector<AtlasCity> PlaceAtlas::Find(std::string_view phrase) const {
  std::vector<AtlasCity> out;
  for (AtlasMatch& m : FindRanked(phrase)) out.push_back(std::move(m.city));
  return out;
}

std::vector<AtlasCity> CloseRivals(const std::vector<AtlasMatch>& matches) {
  std::vector<AtlasCity> rivals;
  if (matches.size() < 2) return rivals;
  const AtlasMatch& best = matches.front();
  for (std::size_t i = 1; i < matches.size(); ++i) {
    const AtlasMatch& m = matches[i];
    // Requires the whole rank to be equal, name word count included, and at least half the best's
    // population. For example, against a best of 160000, a city of 80000 qualifies and one of
    // 79999 does not. Expects matches sorted best first, as FindRanked returns them.
    if (m.rank == best.rank && m.city.population * 2 >= best.city.population) rivals.push_back(m.city);
  }
  // The best is added only when at least one rival exists, so an empty result means the best is
  // clear.
  if (!rivals.empty()) rivals.insert(rivals.begin(), best.city);
  return rivals;
}

std::vector<AtlasMatch> PlaceAtlas::FindRanked(std::string_view phrase) const {
  std::vector<std::string> words = PlaceWords(phrase, kMaxPhraseWords);
  // Only checked among the first kMaxPhraseWords words read.
  if (words.size() >= 2 && words[words.size() - 2] == "latitude" && words.back() == "longitude") {
    words.resize(words.size() - 2);
  }
  if (words.empty()) return {};

  const AtlasTablesView& t = tables_;
  const auto wordsOf = [&](std::uint32_t first, std::size_t count) { return t.words.subspan(first, count); };

  // Keyed by city index, holding each city's best rank seen so far.
  std::unordered_map<std::size_t, Ranked> best;
  const auto offer = [&](const Ranked& r) {
    auto [it, inserted] = best.try_emplace(r.entry, r);
    const Ranked& held = it->second;
    // The new rank wins with a higher kind, then more words found, then fewer unknown. So a kind-2
    // rank is never replaced by a later kind-1 offer.
    if (!inserted && std::tuple(r.kind, r.found, -r.unknown) > std::tuple(held.kind, held.found, -held.unknown)) {
      it->second = r;
    }
  };

  // How often each word occurs in the phrase: a city's state and country
  // words are then counted once per city, not once per place it was found.
  std::unordered_map<std::string_view, std::size_t> occurrences;
  for (const std::string& w : words) ++occurrences[w];
  const auto occurrencesOf = [&](std::string_view w) {
    const auto it = occurrences.find(w);
    return it == occurrences.end() ? std::size_t{0} : it->second;
  };

  // A city whose name occurs at several places of the phrase ranks the same
  // at each: the words outside the name are the phrase's words less the
  // name's own, wherever it stands. So each city is looked at once.
  for (std::size_t start = 0; start < words.size(); ++start) {
    // Binary search over firstWords, relying on the sort by word from BuildAtlasTables.
    const auto hit = std::lower_bound(t.firstWords.begin(), t.firstWords.end(), std::string_view(words[start]),
                                      [&](const AtlasFirstWord& f, std::string_view w) { return t.Text(f.word) < w; });
    if (hit == t.firstWords.end() || t.Text(hit->word) != words[start]) continue;
    for (const std::uint32_t idx : t.cityIndexes.subspan(hit->first, hit->count)) {
      const AtlasCityRow& e = t.cities[idx];
      const auto nameWords = wordsOf(e.nameWordsFirst, e.nameWordCount);
      // Skips a city already ranked, since its whole-name rank is the same wherever its name
      // stands. Also skips a name that would run past the phrase's end or that differs from the
      // words starting here.
      if (best.count(idx) > 0 || start + nameWords.size() > words.size() ||
          !std::equal(nameWords.begin(), nameWords.end(), words.begin() + static_cast<std::ptrdiff_t>(start),
                      [&](AtlasText a, const std::string& b) { return t.Text(a) == b; })) {
        continue;
      }
      const auto placeWords = wordsOf(e.placeWordsFirst, e.placeWordCount);
      const auto textLess = [&](AtlasText a, std::string_view b) { return t.Text(a) < b; };
      std::size_t known = 0;
      // known counts the phrase's words that appear in the city's state or country. The name's own
      // words are then taken back out. For example, "New York New York USA" with state New York
      // and country United States: known = new 2 + york 2 + usa 1 = 5, less 2 for the name's words
      // = 3. outside = 5 - 2 = 3, so unknown is 0.
      for (const AtlasText w : placeWords) known += occurrencesOf(t.Text(w));
      for (const AtlasText w : nameWords) {
        const std::string_view nameWord = t.Text(w);
        const auto at = std::lower_bound(placeWords.begin(), placeWords.end(), nameWord, textLess);
        if (at != placeWords.end() && t.Text(*at) == nameWord) --known;
      }
      const std::size_t outside = words.size() - nameWords.size();
      offer(Ranked{2, static_cast<int>(known), static_cast<int>(outside - known), idx});
    }
  }

  std::string key;
  // The whole phrase is joined like a name key, so "lond" finds "london" and "new york" also finds
  // "new york mills".
  for (const auto& w : words) key += (key.empty() ? "" : " ") + w;
  auto first = std::lower_bound(t.byNameKey.begin(), t.byNameKey.end(), std::string_view(key),
                                [&](std::uint32_t i, std::string_view k) { return t.Text(t.cities[i].nameKey) < k; });
  // lower_bound gives the first key not below the phrase, and every key starting with it follows
  // contiguously.
  for (; first != t.byNameKey.end() && t.Text(t.cities[*first].nameKey).starts_with(key); ++first) {
    // A prefix match carries no word counts; offer keeps any kind-2 rank the city already holds.
    offer(Ranked{1, 0, 0, *first});
  }

  std::vector<Ranked> ranked;
  ranked.reserve(best.size());
  for (const auto& [idx, r] : best) ranked.push_back(r);
  // Negated fields make the ascending sort put a higher kind, more found words, a longer name and
  // a larger population first. Name and index settle the remaining ties, so the order does not
  // depend on the map's iteration order.
  const auto sortKey = [&](const Ranked& r) {
    const AtlasCityRow& e = t.cities[r.entry];
    return std::tuple(-r.kind, -r.found, r.unknown, -static_cast<long long>(e.nameWordCount),
                      -static_cast<long long>(e.population), t.Text(e.name), r.entry);
  };
  std::sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) { return sortKey(a) < sortKey(b); });
  std::vector<AtlasMatch> out;
  out.reserve(ranked.size());
  for (const auto& r : ranked) {
    const AtlasCityRow& e = t.cities[r.entry];
    // The rank carries the city's name word count, which CloseRivals also compares.
    out.push_back({CityOfRow(t, e), {r.kind, r.found, r.unknown, e.nameWordCount}});
  }
  return out;
}

}  // namespace rizu
