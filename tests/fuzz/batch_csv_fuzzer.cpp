// Reads arbitrary bytes as a `reading --batch` file, twice:
//
// - through CsvReader, line by line, against a model of the format as
//   cli/csv_records.h documents it (lines end with LF or CR LF, empty lines
//   are skipped, a BOM before the first line is dropped, a line longer than
//   kLongestCsvLine bytes is refused) and a field splitter written here
//   independently: each record has a fault or fields, never both; its line
//   number is the model's; the reader has read no further than the end of
//   that line (memory stays bounded); a record's fields, quoted again and
//   split again, are the same fields;
// - through RunBatch with a fixed --today, over the first lines only (a row
//   that gives a reading is slow under the sanitizers): RunBatch returns 0 or
//   2, or throws UsageError exactly when the header is unreadable, and then
//   writes nothing; otherwise every output line is one line of JSON, an
//   object beginning {"row":N,"status":S, for each data line in order.
//
// A violation aborts, which libFuzzer reports as a finding.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/batch_reading.h"
#include "cli/cli_support.h"
#include "cli/csv_records.h"
#include "cli/reading_options.h"

namespace {

using rizu::cli::CsvReader;
using rizu::cli::CsvRecord;

// Inputs up to one longest line and a little more, so that the line-length
// limit and its neighbours (with CR LF, with a BOM) can be reached.
constexpr std::size_t kLargestInput = CsvReader::kLongestCsvLine + 256;
// Lines of the input handed to RunBatch: the header and a few rows.
constexpr std::size_t kMostBatchLines = 16;

[[noreturn]] void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "batch_csv_fuzzer: %s\n%.*s\n", what, static_cast<int>(std::min<std::size_t>(detail.size(), 2000)),
               detail.data());
  std::abort();
}

// --- The model of the format ----------------------------------------------

// Valid UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing above
// U+10FFFF), written out here rather than taken from the core.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned lo = 0x80;
    unsigned hi = 0xBF;  // the range of the second byte
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      n = 2;
    } else if (b == 0xE0) {
      n = 3, lo = 0xA0;
    } else if (b == 0xED) {
      n = 3, hi = 0x9F;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
      n = 3;
    } else if (b == 0xF0) {
      n = 4, lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
      n = 4;
    } else if (b == 0xF4) {
      n = 4, hi = 0x8F;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < lo || second > hi) return false;
    for (std::size_t k = 2; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

enum class Fault { None, Utf8, Unclosed, TextAfterQuote, StrayQuote, TooLong, Other };

Fault FaultOf(const CsvRecord& r) {
  if (!r.fault) return Fault::None;
  const std::string& f = *r.fault;
  if (f == "the line is not valid UTF-8") return Fault::Utf8;
  if (f == "a quoted field is not closed before the end of the line") return Fault::Unclosed;
  if (f == "text follows the closing quote of a field") return Fault::TextAfterQuote;
  if (f == "a quote inside a field that does not begin with one") return Fault::StrayQuote;
  if (f == "the line is longer than " + std::to_string(CsvReader::kLongestCsvLine) + " bytes") return Fault::TooLong;
  return Fault::Other;
}

struct Split {
  Fault fault = Fault::None;
  std::vector<std::string> fields;
};

// The fields of one line as a character-at-a-time state machine; the first
// fault from the left, as the reader reports it.
Split ReferenceSplit(std::string_view line) {
  Split s;
  if (!IsValidUtf8(line)) {
    s.fault = Fault::Utf8;
    return s;
  }
  enum { Start, Plain, Quoted, AfterQuote } state = Start;
  std::string field;
  const auto fault = [&](Fault f) {
    s.fault = f;
    s.fields.clear();
    return s;
  };
  for (const char c : line) {
    switch (state) {
      case Start:
        if (c == '"') {
          state = Quoted;
        } else if (c == ',') {
          s.fields.emplace_back();
        } else {
          field += c;
          state = Plain;
        }
        break;
      case Plain:
        if (c == ',') {
          s.fields.push_back(std::move(field));
          field.clear();
          state = Start;
        } else if (c == '"') {
          return fault(Fault::StrayQuote);
        } else {
          field += c;
        }
        break;
      case Quoted:
        if (c == '"') {
          state = AfterQuote;
        } else {
          field += c;
        }
        break;
      case AfterQuote:
        if (c == '"') {
          field += '"';
          state = Quoted;
        } else if (c == ',') {
          s.fields.push_back(std::move(field));
          field.clear();
          state = Start;
        } else {
          return fault(Fault::TextAfterQuote);
        }
        break;
    }
  }
  if (state == Quoted) return fault(Fault::Unclosed);
  s.fields.push_back(std::move(field));
  return s;
}

// One line the reader must give back: its number, the text between its
// start (after a BOM on line 1) and its line end (LF or CR LF), and the
// offset just after its LF (or the end of the input).
struct ModelLine {
  std::size_t number;
  std::string_view text;
  std::size_t end;
};

std::vector<ModelLine> ModelLines(std::string_view input) {
  std::vector<ModelLine> lines;
  std::size_t start = 0;
  std::size_t number = 0;
  while (start < input.size()) {
    const std::size_t lf = input.find('\n', start);
    const std::size_t stop = lf == std::string_view::npos ? input.size() : lf;
    const std::size_t end = lf == std::string_view::npos ? input.size() : lf + 1;
    std::string_view text = input.substr(start, stop - start);
    ++number;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!text.empty()) lines.push_back({number, text, end});
    start = end;
  }
  return lines;
}

// What the reader must give for a model line.
Split Expected(const ModelLine& line) {
  if (line.text.size() > CsvReader::kLongestCsvLine) return {Fault::TooLong, {}};
  return ReferenceSplit(line.text);
}

std::string QuotedField(std::string_view field) {
  std::string out = "\"";
  for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos; field.remove_prefix(quote + 1)) {
    out.append(field.substr(0, quote + 1)) += '"';
  }
  out.append(field) += '"';
  return out;
}

// The fields written back as a line: every field quoted, or (`minimal`)
// only those that hold a comma or a quote.
std::string Join(const std::vector<std::string>& fields, bool minimal) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const bool quote = !minimal || fields[i].find_first_of(",\"") != std::string::npos;
    line += quote ? QuotedField(fields[i]) : fields[i];
  }
  return line;
}

std::string Describe(const ModelLine& line) {
  return "line " + std::to_string(line.number) + ": " + std::string(line.text.substr(0, 400));
}

// --- (a) CsvReader -----------------------------------------------------------

std::size_t Position(std::istream& in) {
  return static_cast<std::size_t>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
}

void CheckRecord(const CsvRecord& r, const ModelLine& line) {
  if (r.line != line.number) Fail("the record's line number is not the line's", Describe(line));
  if (r.fault.has_value() == !r.fields.empty()) Fail("a record has both a fault and fields, or neither", Describe(line));
  const Split want = Expected(line);
  const Fault got = FaultOf(r);
  if (got == Fault::Other) Fail("a fault the reader does not document", *r.fault);
  if (got != want.fault) {
    Fail(("the reader's fault differs from the model's: got \"" + r.fault.value_or("none") + "\", want fault " +
          std::to_string(static_cast<int>(want.fault)))
             .c_str(),
         Describe(line));
  }
  if (r.fields != want.fields) Fail("the reader's fields differ from the model's", Describe(line));
  std::size_t bytes = 0;
  for (const std::string& f : r.fields) {
    bytes += f.size();
    if (f.find('\n') != std::string::npos) Fail("a field holds a line break", Describe(line));
    if (!IsValidUtf8(f)) Fail("a field is not valid UTF-8", Describe(line));
  }
  if (bytes > CsvReader::kLongestCsvLine || r.fields.size() > CsvReader::kLongestCsvLine + 1) {
    Fail("a record holds more than its line", Describe(line));
  }
  if (r.fault) return;
  // Quoted again and split again: the same fields.
  for (const bool minimal : {false, true}) {
    const CsvRecord again = rizu::cli::SplitCsvLine(Join(r.fields, minimal));
    if (again.fault || again.fields != r.fields) Fail("the fields joined and split again differ", Describe(line));
  }
}

// Reads the whole input and checks each record against the model.
std::vector<CsvRecord> ReadAll(std::string_view input) {
  const std::vector<ModelLine> model = ModelLines(input);
  std::istringstream in{std::string(input)};
  CsvReader reader(in);
  std::vector<CsvRecord> records;
  std::size_t previous = 0;
  for (const ModelLine& line : model) {
    std::optional<CsvRecord> r = reader.Next();
    if (!r) Fail("the reader ends before the last line", Describe(line));
    if (r->line <= previous) Fail("line numbers do not increase", Describe(line));
    previous = r->line;
    CheckRecord(*r, line);
    // Streaming: nothing read beyond the line just answered.
    if (Position(in) != line.end) Fail("the reader has read beyond the line it answered", Describe(line));
    records.push_back(std::move(*r));
  }
  if (reader.Next()) Fail("the reader gives a record after the last line");
  if (reader.Next()) Fail("the reader gives a record after having ended");
  return records;
}

// Every good record written back quoted, one a line, reads back the same.
void CheckRewritten(const std::vector<CsvRecord>& records) {
  std::string text;
  std::vector<const CsvRecord*> written;
  for (const CsvRecord& r : records) {
    if (r.fault) continue;
    std::string line = Join(r.fields, false);
    if (line.size() > CsvReader::kLongestCsvLine) continue;  // quoting made it too long
    text += line + (written.size() % 2 == 0 ? "\n" : "\r\n");
    written.push_back(&r);
  }
  std::istringstream in(text);
  CsvReader reader(in);
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::optional<CsvRecord> r = reader.Next();
    if (!r || r->fault || r->line != i + 1 || r->fields != written[i]->fields) {
      Fail("a rewritten record does not read back the same", Join(written[i]->fields, false));
    }
  }
  if (reader.Next()) Fail("a rewritten text reads back more records than were written");
}

// --- (b) RunBatch --------------------------------------------------------------

bool KnownColumn(const std::string& name) {
  return std::any_of(std::begin(rizu::cli::kBirthOptions), std::end(rizu::cli::kBirthOptions),
                     [&](const rizu::cli::BirthOption& o) { return name == o.name; });
}

// Whether the header (the first record) must be refused.
bool BadHeader(const std::vector<CsvRecord>& records) {
  if (records.empty() || records.front().fault) return true;
  const std::vector<std::string>& columns = records.front().fields;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!KnownColumn(columns[i])) return true;
    if (std::find(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(i), columns[i]) !=
        columns.begin() + static_cast<std::ptrdiff_t>(i)) {
      return true;
    }
  }
  return false;
}

// What follows the row and status of an answer, once parsed.
struct AnswerTail {
  bool reading = false;  // a reading; otherwise a message
  std::string message;
};

// The answers of one batch already parsed, by what follows their status:
// rows with the same birth repeat the same reading, and parsing a reading
// (about 13 kB) is much of the cost of a run.
using ParsedTails = std::map<std::string, AnswerTail, std::less<>>;

void CheckAnswer(std::string_view text, const CsvRecord& row, std::size_t columns, ParsedTails& parsed,
                 bool& anyFailed) {
  const std::string head = "{\"row\":" + std::to_string(row.line) + ",\"status\":";
  if (!text.starts_with(head)) Fail("an answer does not begin with its row and status", text);
  int status = -1;
  const char* const statusEnd = text.data() + text.size();
  const auto [afterStatus, error] = std::from_chars(text.data() + head.size(), statusEnd, status);
  if (error != std::errc() || afterStatus == statusEnd || *afterStatus != ',') {
    Fail("an answer's status is not a number followed by a member", text);
  }
  const std::string_view tail = text.substr(static_cast<std::size_t>(afterStatus - text.data()));
  auto known = parsed.find(tail);
  if (known == parsed.end()) {
    const nlohmann::json answer = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (answer.is_discarded()) Fail("an answer line is not one JSON value", text);
    if (!answer.is_object() || !answer.contains("row") || !answer.contains("status")) {
      Fail("an answer is not an object with a row and a status", text);
    }
    if (!answer["row"].is_number_unsigned() || answer["row"].get<std::size_t>() != row.line) {
      Fail("an answer's row is not its line", text);
    }
    if (!answer["status"].is_number_integer() || answer["status"].get<int>() != status) {
      Fail("an answer's status is not the number written", text);
    }
    AnswerTail t;
    t.reading = answer.contains("reading");
    const bool hasMessage = answer.contains("message");
    if (answer.size() != 3 || t.reading == hasMessage) Fail("an answer has neither or both of reading and message", text);
    if (hasMessage && !answer["message"].is_string()) Fail("an answer's message is not a text", text);
    if (t.reading && !answer["reading"].is_object()) Fail("an answer's reading is not an object", text);
    if (hasMessage) t.message = answer["message"].get<std::string>();
    known = parsed.emplace(std::string(tail), std::move(t)).first;
  }
  const AnswerTail& answer = known->second;
  switch (status) {
    case rizu::cli::kExitOk:
    case rizu::cli::kExitStepFailed:
      if (!answer.reading) Fail("a reading's answer has no reading", text);
      break;
    case 1:  // the place look-up failed
    case rizu::cli::kExitInvalidInput:
    case rizu::cli::kExitUsage:
      if (answer.reading) Fail("a refusal has no message", text);
      break;
    default:
      Fail("an answer's status is not one the single reading ends with", text);
  }
  anyFailed = anyFailed || status != rizu::cli::kExitOk;
  // A row the reader refused, or of the wrong width, is refused for that.
  if (row.fault && (status != rizu::cli::kExitUsage || answer.message != *row.fault)) {
    Fail("a row the reader refused is not refused with its fault", text);
  }
  if (!row.fault && row.fields.size() != columns &&
      (status != rizu::cli::kExitUsage || answer.message.find(" fields; the header names ") == std::string::npos)) {
    Fail("a row of the wrong width is not refused for it", text);
  }
}

void CheckBatch(std::string_view input) {
  // The first lines only.
  std::size_t cut = 0;
  for (std::size_t lines = 0; cut < input.size() && lines < kMostBatchLines; ++lines) {
    const std::size_t lf = input.find('\n', cut);
    cut = lf == std::string_view::npos ? input.size() : lf + 1;
  }
  input = input.substr(0, cut);
  std::vector<CsvRecord> records;
  {
    std::istringstream in{std::string(input)};
    CsvReader reader(in);
    while (std::optional<CsvRecord> r = reader.Next()) records.push_back(std::move(*r));
  }
  const bool badHeader = BadHeader(records);

  std::istringstream in{std::string(input)};
  std::ostringstream out;
  const rizu::cli::BirthValues commandLine{{"today", "2026-12-12"}};
  int status = 0;
  try {
    status = rizu::cli::RunBatch(in, out, commandLine);
  } catch (const rizu::cli::UsageError& e) {
    if (!badHeader) Fail("RunBatch refuses a readable header", e.what());
    if (!out.str().empty()) Fail("RunBatch refuses the header but has written answers", out.str());
    return;
  } catch (const std::exception& e) {
    Fail("RunBatch throws what is not a UsageError", e.what());
  }
  if (badHeader) Fail("RunBatch accepts an unreadable header", input.substr(0, 400));

  const std::string text = out.str();
  if (!text.empty() && text.back() != '\n') Fail("the output does not end with a line break", text);
  std::size_t start = 0;
  bool anyFailed = false;
  ParsedTails parsed;
  const std::size_t columns = records.front().fields.size();
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (start >= text.size()) Fail("a row has no answer", Join(records[i].fields, true));
    const std::size_t lf = text.find('\n', start);
    CheckAnswer(std::string_view(text).substr(start, lf - start), records[i], columns, parsed, anyFailed);
    start = lf + 1;
  }
  if (start != text.size()) Fail("there are more answers than rows", text.substr(start));
  if (status != (anyFailed ? rizu::cli::kExitInvalidInput : rizu::cli::kExitOk)) {
    Fail("RunBatch's status does not follow its rows' statuses", std::to_string(status));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLargestInput) return -1;  // not added to the corpus
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<CsvRecord> records = ReadAll(input);
  CheckRewritten(records);
  CheckBatch(input);
  return 0;
}
