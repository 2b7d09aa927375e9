#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace rizu::cli {

// One line of a CSV text split into its fields, or what is wrong with it.
struct CsvRecord {
  std::size_t line = 0;  // 1 for the first line of the text
  std::vector<std::string> fields;
  std::optional<std::string> fault;  // set when the line cannot be read
};

// Reads CSV one line at a time, so that memory stays bounded whatever the
// length of the text. Fields are separated by commas; a field in double
// quotes may hold commas and doubled quotes, but no line break, so that an
// unclosed quote spoils its own line only. Lines end with LF or CR LF;
// empty lines are skipped; a UTF-8 byte-order mark before the first line is
// dropped. A line that is not valid UTF-8, has a stray or unclosed quote, or
// is longer than kLongestCsvLine bytes (its line end and a byte-order mark
// not counted) comes back with a fault and no fields, and reading goes on
// with the next line.
class CsvReader {
 public:
  static constexpr std::size_t kLongestCsvLine = 65536;

  explicit CsvReader(std::istream& in) : in_(in) {}

  // The next non-empty line; nothing at the end of the text.
  std::optional<CsvRecord> Next();

 private:
  std::istream& in_;
  std::size_t line_ = 0;
  std::string text_;
};

// Splits one line (without its line break) into fields; sets `fault` instead
// when the line is malformed.
CsvRecord SplitCsvLine(std::string_view line);

}  // namespace rizu::cli
