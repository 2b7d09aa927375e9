/*
 * Checks that one composed reading comes out alike in every document form: the RunRecorder runs,
 * plain text, HTML and RTF. A FanOut sink passes each write to all four sinks, so every form
 * receives identical calls. Two small strict readers parse the HTML and RTF documents back into
 * runs of text, bold, underline and colour. Those runs must equal the recorded runs once empty
 * ones are dropped. Further tests feed markup, RTF control text, malformed UTF-8 and characters
 * above the basic plane through both documents, and check RTF escapes, colour-table order, the
 * recorder and hex colour output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/reading/compose_reading.h"
#include "core/reading/html_sink.h"
#include "core/reading/plain_text_sink.h"
#include "core/reading/reading_texts.h"
#include "core/reading/rtf_sink.h"
#include "core/reading/run_recorder.h"
#include "core/ground/utf8_text.h"
#include "reading_test_support.h"

namespace rizu {
namespace {

// Feeds the same writes to every form.
class FanOut : public ReadingSink {
 public:
  // Holds sink pointers without owning them, so each sink must outlive the FanOut.
  explicit FanOut(std::vector<ReadingSink*> sinks) : sinks_(std::move(sinks)) {}
  // Underline is a separate call rather than a parameter of AppendText, so every sink has to keep
  // it as state between appends.
  void SetUnderline(bool on) override {
    for (ReadingSink* s : sinks_) s->SetUnderline(on);
  }
  void AppendText(bool bold, TextColor color, std::string_view text) override {
    for (ReadingSink* s : sinks_) s->AppendText(bold, color, text);
  }

 private:
  std::vector<ReadingSink*> sinks_;
};

// One sink of each form; composing into fan fills all four from the same calls.
struct AllForms {
  RunRecorder runs;
  PlainTextSink text;
  HtmlSink html;
  RtfSink rtf;
  // Declared after the four sinks, so they are built before fan takes their addresses and
  // destroyed after it.
  FanOut fan{{&runs, &text, &html, &rtf}};
};

// Runs with text; the document forms write nothing for an empty one.
std::vector<ReadingRun> NonEmpty(const std::vector<ReadingRun>& runs) {
  // The HTML and RTF forms produce no run for an empty append, so the recorder's list is filtered
  // before comparison; runs "" and "x" compare as just "x".
  std::vector<ReadingRun> out;
  for (const ReadingRun& r : runs) {
    if (!r.text.empty()) out.push_back(r);
  }
  return out;
}

// Reads "#RRGGBB" by parsing the two-digit fields at positions 1, 3 and 5 in base 16; "#0AABFF"
// gives 10, 171 and 255.
TextColor ParseHex(const std::string& hex) {
  const auto part = [&](std::size_t at) {
    return static_cast<std::uint8_t>(std::strtoul(hex.substr(at, 2).c_str(), nullptr, 16));
  };
  return TextColor{part(1), part(3), part(5)};
}

// Used to check that double quotes pair up inside a tag.
std::size_t Count(const std::string& s, char c) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), c)); }

// ---- HTML: a strict reader for the markup the sink promises ----

struct HtmlReading {
  std::string error;  // empty when the document is well formed
  // Text found inside span, b or u elements, in document order.
  std::vector<ReadingRun> runs;
};

// Decodes the five entities the sink may write. Any other entity, an entity with no closing
// semicolon, or a raw < or > in the text sets error; the caller checks error after the call.
// "&amp;lt;" decodes once, to "&lt;".
std::string Unescape(const std::string& text, std::string& error) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' || text[i] == '>') error = "raw markup character in text";
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const auto end = text.find(';', i);
    if (end == std::string::npos) {
      error = "unterminated entity";
      return out;
    }
    const std::string name = text.substr(i, end - i + 1);
    if (name == "&amp;") {
      out += '&';
    } else if (name == "&lt;") {
      out += '<';
    } else if (name == "&gt;") {
      out += '>';
    } else if (name == "&quot;") {
      out += '"';
    } else if (name == "&#39;") {
      out += '\'';
    } else {
      error = "unknown entity " + name;
    }
    // Jumps to the semicolon; the loop's ++i then steps past it.
    i = end;
  }
  return out;
}

// Checks that every element is closed in order (void elements written as
// "<meta ... />"), and collects the text inside the reading's spans as runs.
HtmlReading ReadHtml(const std::string& doc) {
  HtmlReading result;
  std::vector<std::string> open;
  // The colour comes from the most recent opening span tag and is not reset when the span closes,
  // so text inside b or u takes the colour of the span around it.
  TextColor color = kBlack;
  std::size_t i = 0;
  const std::string doctype = "<!DOCTYPE html>";
  // The document must begin with exactly this doctype; rfind at position 0 is a prefix check.
  if (doc.rfind(doctype, 0) != 0) return {"no doctype", {}};
  i = doctype.size();
  while (i < doc.size()) {
    if (doc[i] != '<') {
      const auto next = doc.find('<', i);
      const std::string raw = doc.substr(i, next - i);
      std::string text = Unescape(raw, result.error);
      if (!result.error.empty()) return result;
      // Text counts as a run only when the innermost open element is span, b or u; bold and
      // underline are on if b or u appears anywhere in the open stack.
      const bool inSpan = !open.empty() && (open.back() == "span" || open.back() == "b" || open.back() == "u");
      if (inSpan) {
        bool bold = false, underline = false;
        for (const std::string& e : open) bold = bold || e == "b", underline = underline || e == "u";
        result.runs.push_back({text, bold, underline, color});
      } else if (raw.find_first_not_of("\r\n") != std::string::npos &&
                 (open.empty() || (open.back() != "title" && open.back() != "style"))) {
        // Outside the spans, only line breaks may appear, except inside title or style; a blank or
        // stray word between two spans fails.
        return {"text outside the reading's spans: " + raw, {}};
      }
      // With no further '<', the text ran to the end of the document, and the loop stops.
      i = next == std::string::npos ? doc.size() : next;
      continue;
    }
    const auto close = doc.find('>', i);
    if (close == std::string::npos) return {"unterminated tag", {}};
    std::string tag = doc.substr(i + 1, close - i - 1);
    i = close + 1;
    // A closing tag must match the innermost open element: "<b><span></b>" fails as misnested.
    if (tag.rfind('/', 0) == 0) {
      const std::string name = tag.substr(1);
      if (open.empty() || open.back() != name) return {"misnested </" + name + ">", {}};
      open.pop_back();
      continue;
    }
    // A self-closed tag ends in '/'; the element name is cut at the first blank or slash, so "meta
    // charset=..." gives "meta".
    const bool selfClosed = !tag.empty() && tag.back() == '/';
    const std::string name = tag.substr(0, tag.find_first_of(" /"));
    // An odd number of double quotes means an attribute value was left open or held an unescaped
    // quote.
    if (Count(tag, '"') % 2 != 0) return {"unbalanced quotes in <" + tag + ">", {}};
    if (name == "meta" && !selfClosed) return {"void element not self-closed", {}};
    if (name == "span") {
      const std::string key = "style=\"color: #";
      const auto at = tag.find(key);
      if (at == std::string::npos) return {"span without colour", {}};
      // key.size() - 1 steps back onto the '#', so the seven characters read are "#RRGGBB".
      color = ParseHex(tag.substr(at + key.size() - 1, 7));
    }
    if (!selfClosed) open.push_back(name);
  }
  // An element still open at the end of the document is an error.
  if (!open.empty()) result.error = "unclosed <" + open.back() + ">";
  return result;
}


// ---- RTF: a reader for the document the sink writes ----

struct RtfReading {
  std::string error;
  std::string fontTable;
  std::vector<TextColor> colors;  // colour table entries from number 1 on
  std::vector<ReadingRun> runs;
};

RtfReading ReadRtf(const std::string& doc) {
  RtfReading result;
  int depth = 0;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    if (doc[i] == '\\' && i + 1 < doc.size()) {
      ++i;
    } else if (doc[i] == '{') {
      ++depth;
    } else if (doc[i] == '}' && --depth < 0) {
      return {"unbalanced braces", {}, {}, {}};
    }
    if (static_cast<unsigned char>(doc[i]) >= 0x80) return {"non-ASCII byte", {}, {}, {}};
  }
  if (depth != 0) return {"unbalanced braces", {}, {}, {}};
  if (doc.rfind("{\\rtf1", 0) != 0) return {"no \\rtf1 header", {}, {}, {}};
  const auto fonts = doc.find("{\\fonttbl");
  const auto colors = doc.find("{\\colortbl;");
  const auto body = doc.find("\\pard");
  if (fonts == std::string::npos || colors == std::string::npos || body == std::string::npos) {
    return {"missing font table, colour table or body", {}, {}, {}};
  }
  // Font-table text runs from "{\fonttbl" to the first "}}" after it, and is used only to look for
  // the font name.
  result.fontTable = doc.substr(fonts, doc.find("}}", fonts) - fonts);
  // Reads each "\redR\greenG\blueB;" between the colour table and the body; the ";" right after
  // "{\colortbl" is the empty entry 0, so colors[0] holds colour number 1.
  for (std::size_t at = doc.find("\\red", colors); at < body; at = doc.find("\\red", at + 1)) {
    int r = 0, g = 0, b = 0;
    if (std::sscanf(doc.c_str() + at, "\\red%d\\green%d\\blue%d;", &r, &g, &b) != 3) return {"bad colour", {}, {}, {}};
    result.colors.push_back(TextColor{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b)});
  }
  // Body: groups "{\cfN[\b][\ul] text}" holding escapes and paragraph marks.
  std::size_t i = doc.find('{', body);
  while (i != std::string::npos && i < doc.size() - 3) {
    ReadingRun run;
    std::size_t j = i + 1;
    int colorNumber = 0;
    // N must lie between 1 and colors.size(); \cf0 or a number past the table fails.
    if (std::sscanf(doc.c_str() + j, "\\cf%d", &colorNumber) != 1 || colorNumber < 1 ||
        colorNumber > static_cast<int>(result.colors.size())) {
      return {"run without a colour of the table", {}, {}, {}};
    }
    run.color = result.colors[static_cast<std::size_t>(colorNumber - 1)];
    // Starts at least one digit past "\cf" and stops at the next backslash or blank, the end of
    // the colour number.
    j = doc.find_first_of("\\ ", j + 3);
    if (doc.compare(j, 2, "\\b") == 0) run.bold = true, j += 2;
    if (doc.compare(j, 3, "\\ul") == 0) run.underline = true, j += 3;
    // Requires a blank after the control words, or the first letter of the text would run into the
    // last control word.
    if (doc[j] != ' ') return {"control word not ended by a blank", {}, {}, {}};
    ++j;
    std::u32string points;
    while (doc[j] != '}') {
      // \par followed by CRLF stands for a line break in the text; a bare CR or LF anywhere else
      // in a run is an error.
      if (doc.compare(j, 6, "\\par\r\n") == 0) {
        points += U"\r\n", j += 6;
      } else if (doc.compare(j, 5, "\\tab ") == 0) {
        points += U'\t', j += 5;
      } else if (doc.compare(j, 2, "\\u") == 0) {
        char* end = nullptr;
        const long value = std::strtol(doc.c_str() + j + 2, &end, 10);
        if (*end != '?') return {"\\u escape without its fallback", {}, {}, {}};
        points += static_cast<char32_t>(static_cast<std::uint16_t>(value));
        j = static_cast<std::size_t>(end - doc.c_str()) + 1;
      } else if (doc[j] == '\\') {
        // Any other escaped character stands for itself, as with \\, \{ and \}.
        points += static_cast<char32_t>(doc[j + 1]), j += 2;
      } else if (doc[j] == '{' || doc[j] == '\r' || doc[j] == '\n') {
        return {"unexpected character in run text", {}, {}, {}};
      } else {
        points += static_cast<char32_t>(doc[j]), ++j;
      }
    }
    for (std::size_t p = 0; p < points.size(); ++p) {
      char32_t cp = points[p];
      // Joins a high surrogate with the unit after it: 0xD83D then 0xDE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = 0x1F600.
      if (cp >= 0xD800 && cp < 0xDC00 && p + 1 < points.size()) cp = 0x10000 + ((cp - 0xD800) << 10) + (points[++p] - 0xDC00);
      AppendUtf8(run.text, cp);
    }
    result.runs.push_back(run);
    // The next run begins at the first '{' after this run's closing brace.
    i = doc.find('{', j);
  }
  return result;
}

// ---- tests ----

RizuZidiZorivuvav AllEightRetrograde() {
  // Every planet slot is flagged, so the reading holds all eight planet blocks.
  RizuZidiZorivuvav s;
  LoadReadingTexts(s);
  for (ReadingSlot k = 0; k < kReadingPlanetCount; ++k) s.RetroFlags[k] = kRetrogradeFlag;
  return s;
}

class DocumentForms : public ::testing::TestWithParam<bool> {
 protected:
  // Param: true for the reading with all eight planets, false for the empty chart.
  void SetUp() override {
    RizuZidiZorivuvav state;
    LoadReadingTexts(state);
    if (GetParam()) state = AllEightRetrograde();
    // Composed once per test into fan, so all four forms hold the output of the same calls.
    ComposeReadingFromFlags(state, forms_.fan);
  }
  AllForms forms_;
};

TEST_P(DocumentForms, PlainTextIsTheReadingsCharactersWithCrLf) {
  const std::string& text = forms_.text.Text();
  // Plain text must be exactly the recorder's joined run texts.
  EXPECT_EQ(text, forms_.runs.Text());
  // Every LF must follow a CR; an LF at position 0 has nothing before it and fails the ASSERT.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    ASSERT_GT(at, 0U);
    EXPECT_EQ(text[at - 1], '\r') << "line feed without carriage return at " << at;
  }
}

TEST_P(DocumentForms, HtmlIsWellFormedAndCarriesEveryRun) {
  const std::string doc = forms_.html.Document();
  const HtmlReading read = ReadHtml(doc);
  ASSERT_EQ(read.error, "");
  // Compared with NonEmpty because an empty append produces no span.
  EXPECT_EQ(read.runs, NonEmpty(forms_.runs.Runs()));
  EXPECT_NE(doc.find("<meta charset=\"utf-8\" />"), std::string::npos);
  EXPECT_NE(doc.find("font-family: Verdana, sans-serif"), std::string::npos);
  EXPECT_NE(doc.find("white-space: pre-wrap"), std::string::npos) << "blanks and breaks must show as typed";
}

TEST_P(DocumentForms, RtfHasItsTablesAndCarriesEveryRun) {
  const RtfReading read = ReadRtf(forms_.rtf.Document());
  ASSERT_EQ(read.error, "");
  // The font table must name Verdana, the same face as the HTML style.
  EXPECT_NE(read.fontTable.find("Verdana;"), std::string::npos) << read.fontTable;
  EXPECT_EQ(read.runs, NonEmpty(forms_.runs.Runs()));
}

INSTANTIATE_TEST_SUITE_P(Readings, DocumentForms, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "AllEight" : "NoPlanet"; });

TEST(RtfSink, EscapesNonAsciiAsSigned16BitUnits) {
  RtfSink rtf;
  // The input holds curly quotes, an en dash, a character above U+FFFF, a backslash and braces, a
  // tab and a CRLF.
  rtf.AppendText(false, kBlack, "\u2018a\u2019 \u2013 \U0001F600 \\{}\tb\r\nc");
  const std::string doc = rtf.Document();
  EXPECT_NE(doc.find("{\\cf1 \\u8216?a\\u8217? \\u8211? \\u-10179?\\u-8704? \\\\\\{\\}\\tab b\\par\r\nc}"),
            std::string::npos)
      << doc;
}

// Dark red is used first and gets number 1, black gets number 2, and the third append reuses
// number 1, so three runs need a two-entry table.
TEST(RtfSink, ColourTableListsColoursInOrderOfFirstUse) {
  RtfSink rtf;
  rtf.AppendText(true, kDarkRed, "a");
  rtf.AppendText(false, kBlack, "b");
  rtf.AppendText(false, kDarkRed, "c");
  const RtfReading read = ReadRtf(rtf.Document());
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.colors, (std::vector<TextColor>{kDarkRed, kBlack}));
  EXPECT_EQ(read.runs.size(), 3U);
}

struct HostileCase {
  const char* label;
  std::string input;
  std::string shown;  // the text the reader gets back
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.label; }

class HostileText : public ::testing::TestWithParam<HostileCase> {};

// Both sinks get the same bold, underlined, dark-red text, and each must read back as exactly one
// run showing the expected text.
TEST_P(HostileText, BothDocumentsStayValidAndShowTheText) {
  HtmlSink html;
  RtfSink rtf;
  html.SetUnderline(true);
  rtf.SetUnderline(true);
  html.AppendText(true, kDarkRed, GetParam().input);
  rtf.AppendText(true, kDarkRed, GetParam().input);
  const ReadingRun expected{GetParam().shown, true, true, kDarkRed};
  const HtmlReading h = ReadHtml(html.Document());
  ASSERT_EQ(h.error, "");
  EXPECT_EQ(h.runs, std::vector<ReadingRun>{expected});
  const RtfReading r = ReadRtf(rtf.Document());
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.runs, std::vector<ReadingRun>{expected});
}

// Each bad byte becomes one U+FFFD: 0xFF and the lone 0xC3 before 'z' give two, the overlong pair
// gives two, the three surrogate bytes give three, and the control bytes 0x01 and 0x1B give one
// each.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileText,
    ::testing::Values(HostileCase{"Markup", "<b>&amp;\"x\"'y'</b>", "<b>&amp;\"x\"'y'</b>"},
                      HostileCase{"RtfControls", "\\par{\\b}", "\\par{\\b}"},
                      HostileCase{"MalformedUtf8", std::string("a\xFF\xC3z", 4), "a\uFFFD\uFFFDz"},
                      HostileCase{"Overlong", std::string("\xC0\xAF", 2), "\uFFFD\uFFFD"},
                      HostileCase{"Surrogate", std::string("\xED\xA0\x80", 3), "\uFFFD\uFFFD\uFFFD"},
                      HostileCase{"ControlCharacters", std::string("a\x01\x1B", 3) + "b", "a\uFFFD\uFFFDb"},
                      HostileCase{"AboveBmp", "\U0001F600!", "\U0001F600!"}),
    [](const auto& p) { return std::string(p.param.label); });

// The recorder keeps a run even for empty text, and each run takes the underline set by the latest
// SetUnderline.
TEST(RunRecorder, KeepsOneRunPerAppendWithTheUnderlineOfThatMoment) {
  RunRecorder rec;
  rec.AppendText(true, kBlack, "");
  rec.SetUnderline(true);
  rec.AppendText(false, kDarkRed, "x\r\n");
  rec.SetUnderline(false);
  rec.AppendText(true, kBlack, "y");
  EXPECT_EQ(rec.Runs(), (std::vector<ReadingRun>{{"", true, false, kBlack},
                                                 {"x\r\n", false, true, kDarkRed},
                                                 {"y", true, false, kBlack}}));
  // Text joins the runs' texts, and the empty first run adds nothing.
  EXPECT_EQ(rec.Text(), "x\r\ny");
}

// Two upper-case hex digits per channel follow '#': 10, 171 and 255 give 0A, AB and FF.
TEST(ColorHex, WritesSixUpperCaseDigits) {
  EXPECT_EQ(ColorHex(kBlack), "#000000");
  EXPECT_EQ(ColorHex(kDarkRed), "#800000");
  EXPECT_EQ(ColorHex(TextColor{10, 171, 255}), "#0AABFF");
}

}  // namespace
}  // namespace rizu
