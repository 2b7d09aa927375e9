/*
 * Loads the reading texts once into a shared state and checks all 32 paragraphs, each by its
 * opening words, its UTF-16 length and that it is a single line. It also checks where curly
 * quotes, en dashes, trailing blanks and a double blank may appear, that no sentence repeats
 * across the paragraphs and the intro, the order of titles and planet names, reloading, and
 * Utf16Length itself. Paragraphs are reached through member pointers to the four text lists,
 * indexed by slot.
 */
#include "core/reading/reading_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ground/utf8_text.h"

namespace rizu {
namespace {

using List = ReadingList RizuZidiZorivuvav::*;

// Names one expected paragraph: its list and slot, the text it must start with, and its length
// counted in UTF-16 units rather than in bytes.
struct ParagraphCase {
  const char* label;
  ReadingSlot slot;
  List list;
  const char* opening;
  std::size_t utf16Length;
};

void PrintTo(const ParagraphCase& c, std::ostream* os) { *os << c.label; }

// The static lambda loads the texts on the first call only. Every test reads this one copy, and
// the reload test compares fresh state against it.
const RizuZidiZorivuvav& Loaded() {
  static const RizuZidiZorivuvav state = [] {
    RizuZidiZorivuvav s;
    LoadReadingTexts(s);
    return s;
  }();
  return state;
}

constexpr List kPresent = &RizuZidiZorivuvav::PresentLifeTexts;
constexpr List kPast = &RizuZidiZorivuvav::PastLifeTexts;
constexpr List kEffects = &RizuZidiZorivuvav::EffectsTexts;
constexpr List kSuggestion = &RizuZidiZorivuvav::SuggestionTexts;

// Eight slots, 0 for Mercury through 7 for Pluto, each with four lists.
const ParagraphCase kParagraphs[] = {
    {"MercuryPresent", 0, kPresent, "If you have a Mercury retrograde at birth,", 447},
    {"MercuryPast", 0, kPast, "You might have had experiences of being scorned", 281},
    {"MercuryEffects", 0, kEffects, "You are afraid of speaking out or protesting", 305},
    {"MercurySuggestion", 0, kSuggestion, "Work on your communication skills. Do not lose", 271},
    {"VenusPresent", 1, kPresent, "A secured life \u2013 from all the perspectives", 304},
    {"VenusPast", 1, kPast, "You must have spent a lot of time", 241},
    {"VenusEffects", 1, kEffects, "Your venture for new experiences in the past", 251},
    {"VenusSuggestion", 1, kSuggestion, "Seeking security and putting in efforts for material", 392},
    {"MarsPresent", 2, kPresent, "Mars retrogrades are unique in their way of", 296},
    {"MarsPast", 2, kPast, "You may have day dreamed with the assumption", 251},
    {"MarsEffects", 2, kEffects, "Perfect timing is the strongest weapon with which", 315},
    {"MarsSuggestion", 2, kSuggestion, "With the the way of thinking you have,", 173},
    {"JupiterPresent", 3, kPresent, "Wisdom is the key word that is associated", 210},
    {"JupiterPast", 3, kPast, "You had image-breaking views on religion, ethical aspects", 168},
    {"JupiterEffects", 3, kEffects, "You feel uneasy to deal with things that", 494},
    {"JupiterSuggestion", 3, kSuggestion, "Living a life by thoughts may be unique.", 324},
    {"SaturnPresent", 4, kPresent, "You seek a definite and meaningful purpose of", 269},
    {"SaturnPast", 4, kPast, "You had very bad relationships with your higher", 203},
    {"SaturnEffects", 4, kEffects, "You are impatient. You think of doing something", 462},
    {"SaturnSuggestion", 4, kSuggestion, "Patience is the art you need to master.", 229},
    {"UranusPresent", 5, kPresent, "You are rebellious and revolutionary. There is a", 166},
    {"UranusPast", 5, kPast, "In the past lives also you have been", 254},
    {"UranusEffects", 5, kEffects, "You are still the rebel as you had", 355},
    {"UranusSuggestion", 5, kSuggestion, "Your life is that of a hero, as", 403},
    {"NeptunePresent", 6, kPresent, "You have a habit of feeling guilty inside.", 372},
    {"NeptunePast", 6, kPast, "Creativity has been in your bag since the", 251},
    {"NeptuneEffects", 6, kEffects, "You have taken obstacles for granted. You have", 235},
    {"NeptuneSuggestion", 6, kSuggestion, "Since you are not going to develop with", 358},
    {"PlutoPresent", 7, kPresent, "Just because of the subtlety of feelings and", 610},
    {"PlutoPast", 7, kPast, "In several of your past lives you have", 401},
    {"PlutoEffects", 7, kEffects, "Being analytical and intensely sensitive you have lost", 231},
    {"PlutoSuggestion", 7, kSuggestion, "Suggestions are unnecessary for you if you are", 492},
};

class ReadingParagraph : public ::testing::TestWithParam<ParagraphCase> {};

TEST_P(ReadingParagraph, OpensWithItsWordsAndHasItsLength) {
  const ParagraphCase& c = GetParam();
  const std::string& text = (Loaded().*c.list)[c.slot];
  // Compares only as many bytes as the opening has; if the text is shorter, substr returns less
  // and the comparison fails instead of throwing.
  EXPECT_EQ(text.substr(0, std::string(c.opening).size()), c.opening);
  // A byte count would be larger here, since each en dash in VenusPresent is three bytes but one
  // unit.
  EXPECT_EQ(Utf16Length(text), c.utf16Length) << text;
}

// A paragraph is one line: no line break and no other control character.
TEST_P(ReadingParagraph, IsASingleLine) {
  const std::string& text = (Loaded().*GetParam().list)[GetParam().slot];
  // Any byte below 0x20 fails, which covers CR, LF and tab; UTF-8 multibyte bytes are 0x80 or
  // above and pass.
  for (const char ch : text) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << text;
}

INSTANTIATE_TEST_SUITE_P(AllPlanets, ReadingParagraph, ::testing::ValuesIn(kParagraphs),
                         [](const auto& p) { return std::string(p.param.label); });

// Counts the occurrences of a UTF-8 needle.
std::size_t Count(const std::string& text, const std::string& needle) {
  std::size_t n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
  return n;
}

// Exactly the named paragraphs carry each special detail, and they carry it
// exactly as often as stated; every other character is plain ASCII.
TEST(ReadingTexts, CharacterDetailsSitInTheirParagraphsOnly) {
  // Each of these marks is three bytes in UTF-8, which is why the loop below erases three bytes
  // per find.
  const std::string leftQuote = "\u2018", rightQuote = "\u2019", enDash = "\u2013";
  const std::set<std::string> trailingBlank = {"JupiterPresent", "NeptunePresent", "SaturnSuggestion",
                                               "UranusSuggestion"};
  for (const ParagraphCase& c : kParagraphs) {
    SCOPED_TRACE(c.label);
    const std::string& text = (Loaded().*c.list)[c.slot];
    const std::string label = c.label;
    EXPECT_EQ(Count(text, leftQuote), label == "MercuryPresent" ? 2U : 0U);
    EXPECT_EQ(Count(text, rightQuote), label == "MercuryPresent" ? 2U : 0U);
    EXPECT_EQ(Count(text, enDash), label == "VenusPresent" ? 2U : 0U);
    // Strips every allowed mark from a copy, so any byte still at 0x80 or above belongs to some
    // other non-ASCII character.
    std::string rest = text;
    for (const std::string* special : {&leftQuote, &rightQuote, &enDash}) {
      for (auto at = rest.find(*special); at != std::string::npos; at = rest.find(*special)) rest.erase(at, 3);
    }
    for (const char ch : rest) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << "non-ASCII byte";
    // Exactly the four listed paragraphs end in a blank, and each of them ends in one blank only.
    const bool endsInBlank = text.back() == ' ';
    EXPECT_EQ(endsInBlank, trailingBlank.count(label) == 1);
    if (endsInBlank) {
      EXPECT_NE(text[text.size() - 2], ' ') << "more than one trailing blank";
    }
    // Only SaturnPresent contains a double blank, and it contains exactly one.
    EXPECT_EQ(Count(text, "  "), label == "SaturnPresent" ? 1U : 0U);
  }
  const std::string& saturn = Loaded().PresentLifeTexts[4];
  // The double blank must begin right after the first period, between the first two sentences.
  EXPECT_EQ(saturn.find("  "), saturn.find('.') + 1) << "the double blank follows the first sentence";
  // Slot 2's suggestion keeps its repeated word exactly once, matching the opening listed for
  // MarsSuggestion.
  EXPECT_EQ(Count(Loaded().SuggestionTexts[2], "the the"), 1U);
}

// Splits a paragraph into sentences, each with its closing mark.
std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    current += text[i];
    const bool mark = text[i] == '.' || text[i] == '!' || text[i] == '?';
    if (mark && (i + 1 == text.size() || text[i + 1] == ' ')) {
      const auto first = current.find_first_not_of(' ');
      out.push_back(current.substr(first));
      current.clear();
    }
  }
  // Text after the last mark counts as one more sentence unless it is only blanks, such as a
  // single trailing blank.
  if (current.find_first_not_of(' ') != std::string::npos) out.push_back(current.substr(current.find_first_not_of(' ')));
  return out;
}

TEST(ReadingTexts, NoSentenceIsRepeatedAnywhereInTheReading) {
  // Maps each sentence to the place it was first seen; emplace refuses a repeat, and the failure
  // message names both places.
  std::map<std::string, std::string> seenIn;
  auto check = [&](const std::string& where, const std::string& text) {
    for (const std::string& sentence : Sentences(text)) {
      const auto [it, fresh] = seenIn.emplace(sentence, where);
      EXPECT_TRUE(fresh) << "\"" << sentence << "\" is in " << it->second << " and in " << where;
    }
  };
  for (const ParagraphCase& c : kParagraphs) check(c.label, (Loaded().*c.list)[c.slot]);
  // The intro goes through the same map, so it may not share a sentence with any paragraph.
  check("IntroText", std::string(IntroText));
}

TEST(ReadingTexts, IntroTextHasItsFirstSentenceAndThreeSentences) {
  const std::string intro(IntroText);
  // The intro has 291 units in total and must split into exactly three sentences.
  EXPECT_EQ(Utf16Length(intro), 291U);
  const std::vector<std::string> sentences = Sentences(intro);
  ASSERT_EQ(sentences.size(), 3U) << intro;
  EXPECT_EQ(sentences[0],
            "Veyra Rizu Zidi Zorivuvav gives you an idea about the problems you may have faced in your past life and "
            "the lessons you may have failed to learn.");
  EXPECT_NE(sentences[1].find("retrograde planets"), std::string::npos) << sentences[1];
  EXPECT_NE(sentences[1].find("natal chart"), std::string::npos) << sentences[1];
  EXPECT_NE(sentences[2].find("lessons"), std::string::npos) << sentences[2];
}

TEST(ReadingTexts, TitlesAndPlanetNamesFollowTheSlotOrder) {
  const std::vector<std::string> titles = {"Mercury Past Life", "Venus Past Life",  "Mars Past Life",
                                           "Jupiter Past Life", "Saturn Past Life", "Uranus Past Life",
                                           "Neptune Past Life", "Pluto Past Life"};
  const std::vector<std::string> names = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
  // Slots 0 to 7 run from Mercury to Pluto; slot 8 lies past the planets, and ReadingPlanetName
  // throws std::out_of_range for it.
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) {
    EXPECT_EQ(Loaded().ReadingTitles[k], titles[k]);
    EXPECT_EQ(ReadingPlanetName(k), names[k]);
  }
  EXPECT_THROW(ReadingPlanetName(8), std::out_of_range);
}

// Slot 8 of every list stays empty after loading, and a second load writes slot 3 back in every
// list, so the state matches the shared copy again.
TEST(ReadingTexts, LoadingLeavesTheLastSlotEmptyAndRestoresEveryEntry) {
  RizuZidiZorivuvav state;
  LoadReadingTexts(state);
  for (ReadingList* list : {&state.ReadingTitles, &state.PresentLifeTexts, &state.PastLifeTexts, &state.EffectsTexts,
                            &state.SuggestionTexts}) {
    EXPECT_TRUE((*list)[8].empty());
    (*list)[3] = "changed";
  }
  LoadReadingTexts(state);
  EXPECT_EQ(state.ReadingTitles, Loaded().ReadingTitles);
  EXPECT_EQ(state.PresentLifeTexts, Loaded().PresentLifeTexts);
  EXPECT_EQ(state.PastLifeTexts, Loaded().PastLifeTexts);
  EXPECT_EQ(state.EffectsTexts, Loaded().EffectsTexts);
  EXPECT_EQ(state.SuggestionTexts, Loaded().SuggestionTexts);
}

// Counts the way UTF-16 does: one unit per code point up to U+FFFF, two above it, and one per
// malformed sequence.
TEST(Utf16Length, CountsUnitsNotBytes) {
  EXPECT_EQ(Utf16Length(""), 0U);
  EXPECT_EQ(Utf16Length("abc"), 3U);
  EXPECT_EQ(Utf16Length("\u2018x\u2019"), 3U);        // 7 bytes, 3 units
  EXPECT_EQ(Utf16Length("\U0001F600"), 2U);           // one code point above U+FFFF
  EXPECT_EQ(Utf16Length(std::string("a\xC3", 2)), 2U);  // a truncated sequence counts as one replacement
}

}  // namespace
}  // namespace rizu
