/*
 * Reads CSV text one line at a time for batches. CsvReader::Next pulls bytes from the stream
 * buffer into a bounded line, strips the line end and a leading byte-order mark, skips empty
 * lines, and passes the rest to SplitCsvLine. SplitCsvLine checks the UTF-8 and splits on commas,
 * honouring quotes. A line that is too long, not UTF-8 or badly quoted comes back with its line
 * number, a fault, and no fields.
 */
#include "cli/csv_records.h"

#include <algorithm>
#include <streambuf>
#include <string_view>

#include "core/ground/utf8_text.h"

namespace rizu::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReplacementBytes = 3;  // U+FFFD written out in UTF-8

// Relies on TakeCodePoint shrinking the view by the length of each code point it takes.
bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t before = text.size();
    // A malformed sequence decodes as U+FFFD and gives up a single byte;
    // a real U+FFFD takes its three.
    if (TakeCodePoint(text) == kReplacementCharacter && before - text.size() != kReplacementBytes) return false;
  }
  return true;
}

}  // namespace

CsvRecord SplitCsvLine(std::string_view line) {
  CsvRecord r;
  if (!IsValidUtf8(line)) {
    r.fault = "the line is not valid UTF-8";
    return r;
  }
  std::size_t i = 0;
  // Each pass takes one field, and the loop ends at the end of the line after the last field. So
  // "a," gives two fields, the second one empty.
  while (true) {
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // Inside quotes, a doubled quote stands for one quote and does not close the field.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        field += line[i++];
      }
      if (!closed) {
        r.fault = "a quoted field is not closed before the end of the line";
        r.fields.clear();
        return r;
      }
      // After a closing quote, only a comma or the end of the line may follow.
      if (i < line.size() && line[i] != ',') {
        r.fault = "text follows the closing quote of a field";
        r.fields.clear();
        return r;
      }
    } else {
      const std::size_t end = std::min(line.find(',', i), line.size());
      field.assign(line.substr(i, end - i));
      if (field.find('"') != std::string::npos) {
        r.fault = "a quote inside a field that does not begin with one";
        r.fields.clear();
        return r;
      }
      i = end;
    }
    r.fields.push_back(std::move(field));
    if (i >= line.size()) return r;
    ++i;  // the comma
  }
}

std::optional<CsvRecord> CsvReader::Next() {
  std::streambuf& buf = *in_.rdbuf();
  while (true) {
    text_.clear();
    // Room for the longest line, the CR of a CR LF and, before the first
    // line, a byte-order mark: neither counts towards the line's length.
    const std::size_t room = kLongestCsvLine + 1 + (line_ == 0 ? kByteOrderMark.size() : 0);
    bool tooLong = false;
    bool any = false;
    int c = 0;
    while ((c = buf.sbumpc()) != std::char_traits<char>::eof()) {
      any = true;
      if (c == '\n') break;
      if (text_.size() < room) {
        text_.push_back(static_cast<char>(c));
      } else {
        tooLong = true;
      }
    }
    // The end of the text is reached only when no byte at all was read, so a last line without an
    // LF is still returned.
    if (!any) return std::nullopt;
    ++line_;
    if (!text_.empty() && text_.back() == '\r') text_.pop_back();
    if (line_ == 1 && text_.starts_with(kByteOrderMark)) text_.erase(0, kByteOrderMark.size());
    // Length is checked again after dropping the CR and the mark, so a line of exactly
    // kLongestCsvLine bytes plus a CR passes.
    if (text_.size() > kLongestCsvLine) tooLong = true;
    // line_ is counted even for skipped empty lines, so record numbers match the text's own lines.
    if (text_.empty() && !tooLong) continue;
    CsvRecord r;
    if (tooLong) {
      r.fault = "the line is longer than " + std::to_string(kLongestCsvLine) + " bytes";
    } else {
      r = SplitCsvLine(text_);
    }
    r.line = line_;
    return r;
  }
}

}  // namespace rizu::cli
