// Writes arbitrary runs (any bytes, bold, underline, colour) through the
// HTML and RTF forms of the reading and checks that each document stays
// well-formed: the HTML valid UTF-8 with only the sink's own tags, balanced,
// and every markup character escaped; the RTF printable ASCII with balanced
// braces and only the control words the sink writes. A violation aborts,
// which libFuzzer reports as a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ground/utf8_text.h"
#include "core/reading/html_sink.h"
#include "core/reading/rtf_sink.h"

namespace {

// Prints the reason and then the whole document before aborting, so the log of a finding shows the
// exact output that broke the rule; %.*s takes its length from doc.size() because a view need not
// end in a NUL.
[[noreturn]] void Fail(const char* what, std::string_view doc) {
  std::fprintf(stderr, "malformed document: %s\n%.*s\n", what, static_cast<int>(doc.size()), doc.data());
  std::abort();
}

// TakeCodePoint shortens text by the bytes it reads; a genuine U+FFFD takes three bytes in UTF-8,
// so only a replacement produced from a single byte counts as invalid.
bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t before = text.size();
    if (rizu::TakeCodePoint(text) == rizu::kReplacementCharacter && before - text.size() == 1) return false;
  }
  return true;
}

void CheckHtml(const std::string& doc) {
  if (!IsValidUtf8(doc)) Fail("HTML is not UTF-8", doc);
  const std::string open = "<div class=\"reading\">";
  const std::string close = "</div>\r\n</body>\r\n</html>\r\n";
  // Only the part between the reading div's opening tag and the fixed closing suffix is checked
  // tag by tag; the page head before the div is not.
  const std::size_t begin = doc.find(open);
  if (begin == std::string::npos || doc.size() < close.size() ||
      doc.compare(doc.size() - close.size(), close.size(), close) != 0) {
    Fail("HTML frame", doc);
  }
  const std::string_view body(doc.data() + begin + open.size(), doc.size() - close.size() - begin - open.size());
  static const std::set<std::string_view> kEntities{"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
  std::vector<std::string_view> stack;
  for (std::size_t i = 0; i < body.size();) {
    const char c = body[i];
    if (c == '<') {
      const std::size_t end = body.find('>', i);
      if (end == std::string_view::npos) Fail("unclosed tag", doc);
      const std::string_view tag = body.substr(i, end - i + 1);
      // The stack holds open tag names so that closers must come in reverse order: "<b>" pushes
      // "b" via substr(1, 1), and "</b>" yields the same name via substr(2, size - 3), as
      // "</span>" of size 7 yields "span".
      if (tag == "<b>" || tag == "<u>") {
        stack.push_back(tag.substr(1, 1));
      } else if (tag.substr(0, 20) == "<span style=\"color: " && tag.size() == 29 && tag.substr(27) == "\">") {
        stack.push_back("span");
      } else if (tag == "</b>" || tag == "</u>" || tag == "</span>") {
        const std::string_view name = tag.substr(2, tag.size() - 3);
        if (stack.empty() || stack.back() != name) Fail("unbalanced tag", doc);
        stack.pop_back();
      } else {
        Fail("a tag the sink does not write", doc);
      }
      i = end + 1;
    } else if (c == '>' || c == '"' || c == '\'') {
      Fail("unescaped markup character", doc);
    } else if (c == '&') {
      bool known = false;
      for (const std::string_view e : kEntities) known = known || body.substr(i, e.size()) == e;
      if (!known) Fail("bare ampersand", doc);
      // A known entity ends in its own ';', so this jumps just past it.
      i = body.find(';', i) + 1;
    } else {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 && c != '\t' && c != '\r' && c != '\n') Fail("control character", doc);
      ++i;
    }
  }
  if (!stack.empty()) Fail("tag left open", doc);
}

void CheckRtf(const std::string& doc) {
  static const std::set<std::string> kWords{"rtf",    "ansi", "ansicpg", "deff", "uc",    "fonttbl", "f",
                                            "fswiss", "fcharset", "colortbl", "red", "green", "blue", "pard",
                                            "plain",  "fs",   "cf",      "b",    "ul",    "par",     "tab", "u"};
  // Raw bytes may only be printable ASCII, CR or LF, so a tab or any non-ASCII text has to come
  // out as a listed control word such as tab or u.
  int depth = 0;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const auto u = static_cast<unsigned char>(doc[i]);
    if ((u < 0x20 && doc[i] != '\r' && doc[i] != '\n') || u >= 0x7F) Fail("RTF byte outside printable ASCII", doc);
    if (doc[i] == '{') {
      ++depth;
    } else if (doc[i] == '}') {
      if (--depth < 0) Fail("closing brace without opening", doc);
      // When the outer group closes, only CR LF may follow: the brace at i plus two bytes makes i
      // + 3 the size.
      if (depth == 0 && i + 3 != doc.size()) Fail("text after the document", doc);
    } else if (doc[i] == '\\') {
      if (i + 1 >= doc.size()) Fail("trailing backslash", doc);
      const char next = doc[i + 1];
      // An escaped backslash or brace is a literal character, so both bytes are skipped and depth
      // stays the same.
      if (next == '\\' || next == '{' || next == '}') {
        ++i;
        continue;
      }
      std::size_t j = i + 1;
      while (j < doc.size() && doc[j] >= 'a' && doc[j] <= 'z') ++j;
      // An escape with no letters, such as the \'hh hex form, gives an empty word that is not in
      // the set.
      if (kWords.count(doc.substr(i + 1, j - i - 1)) == 0) Fail("a control word the sink does not write", doc);
      if (j < doc.size() && doc[j] == '-') ++j;
      while (j < doc.size() && doc[j] >= '0' && doc[j] <= '9') ++j;
      // An optional minus and digits form the word's parameter; i = j - 1 lets the loop's ++i
      // resume right after it, where a delimiting space is checked as plain text.
      i = j - 1;
    }
  }
  if (depth != 0 || doc.substr(doc.size() - 3) != "}\r\n") Fail("unbalanced braces", doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider p(data, size);
  rizu::HtmlSink html;
  rizu::RtfSink rtf;
  // Each run reads one byte per flag, three colour bytes and up to 64 text bytes, and the same run
  // goes to both sinks; underline is set as sink state, while bold and colour go with each call.
  while (p.remaining_bytes() > 0) {
    const bool underline = p.ConsumeBool();
    const bool bold = p.ConsumeBool();
    const rizu::TextColor color{p.ConsumeIntegral<std::uint8_t>(), p.ConsumeIntegral<std::uint8_t>(),
                                p.ConsumeIntegral<std::uint8_t>()};
    const std::string text = p.ConsumeRandomLengthString(64);
    html.SetUnderline(underline);
    rtf.SetUnderline(underline);
    html.AppendText(bold, color, text);
    rtf.AppendText(bold, color, text);
  }
  CheckHtml(html.Document());
  CheckRtf(rtf.Document());
  return 0;
}
