#include "cli/csv_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_reading.h"
#include "cli/cli_support.h"

namespace rizu::cli {
namespace {

using Fields = std::vector<std::string>;

std::vector<CsvRecord> ReadAll(const std::string& text) {
  std::istringstream in(text);
  CsvReader reader(in);
  std::vector<CsvRecord> records;
  while (std::optional<CsvRecord> r = reader.Next()) records.push_back(std::move(*r));
  return records;
}

struct SplitCase {
  std::string line;
  Fields fields;      // empty when the line has a fault
  std::string fault;  // part of the fault, or "" for none
};

// The forms of a line the batch tests leave out: empty and quote-only
// fields, and the UTF-8 a line may and may not hold.
TEST(CsvRecords, SplitsEveryFormOfALine) {
  const std::vector<SplitCase> cases{
      {"", {""}, ""},
      {",", {"", ""}, ""},
      {"a,", {"a", ""}, ""},
      {"\"\"", {""}, ""},
      {"\"\",\"\"", {"", ""}, ""},
      {"\"\"\"\"", {"\""}, ""},
      {"\"a\"\"\",\",\"", {"a\"", ","}, ""},
      {"a\rb, c ", {"a\rb", " c "}, ""},
      {"\"\"\"", {}, "not closed"},
      {"\"a\" ", {}, "text follows the closing quote"},
      {"a,b\"", {}, "a quote inside a field"},
      {"\xEF\xBF\xBD", {"\xEF\xBF\xBD"}, ""},    // U+FFFD itself
      {"\xF4\x8F\xBF\xBF", {"\xF4\x8F\xBF\xBF"}, ""},  // U+10FFFF
      {"\xED\xA0\x80", {}, "not valid UTF-8"},   // a surrogate
      {"\xC0\xAF", {}, "not valid UTF-8"},       // overlong
      {"\xF4\x90\x80\x80", {}, "not valid UTF-8"},  // beyond U+10FFFF
      {"\"\xE2\x82\",x", {}, "not valid UTF-8"},  // cut short inside quotes
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.line);
    const CsvRecord r = SplitCsvLine(c.line);
    EXPECT_EQ(r.fields, c.fields);
    if (c.fault.empty()) {
      EXPECT_FALSE(r.fault) << *r.fault;
    } else {
      ASSERT_TRUE(r.fault);
      EXPECT_NE(r.fault->find(c.fault), std::string::npos) << *r.fault;
    }
  }
}

struct LengthCase {
  std::string before;  // what comes before the line's bytes
  std::size_t length;  // of the line, in bytes
  std::string end;     // the line end
  bool refused;
};

// The longest line is counted without its line end and without the
// byte-order mark before the first line: a spreadsheet that writes CR LF
// or a mark may write as long a line as one that does not.
TEST(CsvRecords, CountsTheLongestLineWithoutItsEndOrMark) {
  constexpr std::size_t kLongest = CsvReader::kLongestCsvLine;
  const std::vector<LengthCase> cases{
      {"", kLongest, "\n", false},
      {"", kLongest, "\r\n", false},
      {"\xEF\xBB\xBF", kLongest, "\n", false},
      {"\xEF\xBB\xBF", kLongest, "\r\n", false},
      {"", kLongest, "", false},  // the last line, without an end
      {"", kLongest + 1, "\n", true},
      {"", kLongest + 1, "\r\n", true},
      {"\xEF\xBB\xBF", kLongest + 1, "\r\n", true},
      {"", kLongest, "\r\r\n", true},  // the first CR is the line's own
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.before.size()) + " + " + std::to_string(c.length) + " + " +
                 std::to_string(c.end.size()));
    // A line after it, unless the line is the last and has no end.
    const std::vector<CsvRecord> records =
        ReadAll(c.before + std::string(c.length, 'x') + c.end + (c.end.empty() ? "" : "a,b\n"));
    ASSERT_EQ(records.size(), c.end.empty() ? 1u : 2u);
    EXPECT_EQ(records[0].line, 1u);
    if (c.refused) {
      ASSERT_TRUE(records[0].fault);
      EXPECT_NE(records[0].fault->find("longer than 65536 bytes"), std::string::npos) << *records[0].fault;
      EXPECT_TRUE(records[0].fields.empty());
    } else {
      EXPECT_FALSE(records[0].fault) << *records[0].fault;
      ASSERT_EQ(records[0].fields.size(), 1u);
      EXPECT_EQ(records[0].fields[0].size(), c.length);  // not the whole line: 64 KiB of text
      EXPECT_EQ(records[0].fields[0].find_first_not_of('x'), std::string::npos);
    }
    if (!c.end.empty()) {
      EXPECT_EQ(records[1].line, 2u);
      EXPECT_EQ(records[1].fields, (Fields{"a", "b"}));
    }
  }
}

// A NUL byte is a byte of its field like any other: it ends neither the
// field nor the line, in the header or in a row, and the answer writes it
// escaped on its one line.
TEST(CsvRecords, KeepsANulByteInItsField) {
  const std::string nul(1, '\0');
  const std::vector<CsvRecord> records = ReadAll("na" + nul + "me,\"" + nul + "\"\nA" + nul + "n,x\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields, (Fields{"na" + nul + "me", nul}));
  EXPECT_EQ(records[1].fields, (Fields{"A" + nul + "n", "x"}));

  std::istringstream in("name,date,time,zone,lat,lon,city,state,country\nA" + nul +
                        "nn,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA\n" + nul +
                        ",1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA\n");
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out, {{"today", "2026-12-12"}}), kExitOk);
  std::istringstream answers(out.str());
  std::vector<std::string> names;
  for (std::string line; std::getline(answers, line);) {
    EXPECT_NE(line.find("\\u0000"), std::string::npos) << line.substr(0, 200);
    names.push_back(nlohmann::json::parse(line).at("reading").at("BirthRecord").at("Name").get<std::string>());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A" + nul + "nn", nul}));

  std::istringstream badHeader("name,da" + nul + "te\nAnn,1967-10-23\n");
  std::ostringstream none;
  EXPECT_THROW(RunBatch(badHeader, none, {}), UsageError);
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace rizu::cli
