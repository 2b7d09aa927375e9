#include "cli/batch_reading.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "cli/csv_records.h"
#include "cli/platform_edge.h"
#include "validation_options.h"

namespace rizu::cli {
namespace {

const char* const kHeader = "name,date,time,zone,lat,lon,city,state,country\n";
const char* const kGoodRow = "Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA\n";

std::vector<nlohmann::json> Answers(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The answers of a batch in which some row fails.
std::vector<nlohmann::json> BatchAnswers(const std::string& csv) {
  std::istringstream in(csv);
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out, {{"today", "2026-12-12"}}), kExitInvalidInput);
  return Answers(out.str());
}

struct RowCase {
  std::string row;  // one data line, without its line break
  int status;
  std::string message;  // the message, or "" for a reading
};

// Each row is answered on its own line, in order, with its line number; a
// bad row says why and the rows after it are still answered. (The
// validation rules' answers are the shared table's, below; an empty lat or
// lon column leaves both boxes of its coordinate empty.)
TEST(BatchReading, AnswersEveryRowInOrder) {
  const std::vector<RowCase> cases{
      {"Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA", 0, ""},
      {"Ann,1967-10-23,14:30,CDT,,-87.65,Chicago,Illinois,USA", 2, "Please Enter Degree of Latitude"},
      {"Ann,1967-10-23,14:30,CDT,41.85,,Chicago,Illinois,USA", 2, "Please Enter Degree of Longitude"},
      {"Ann,1967-10-23,14:30,NST,41.85,-87.65,Chicago,Illinois,USA", 64, "\"NST\" names more than one row"},
      {"Ann,1967-10-23,25:00,CDT,41.85,-87.65,Chicago,Illinois,USA", 64, "--time (hour 0-23)"},
      {"\"Lee, Ann \"\"Jr\"\"\",1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA", 0, ""},
      {"\"Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA", 64,
       "a quoted field is not closed before the end of the line"},
      {"Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois", 64, "the row has 8 fields; the header names 9"},
      {"Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA,extra", 64, "the row has 10 fields"},
      {"A\xC3(,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA", 64, "not valid UTF-8"},
      {"An\"n,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA", 64, "a quote inside a field"},
      {"\"Ann\"x,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA", 64, "text follows the closing quote"},
      {"Ann,1967-10-23,14:30,CDT,41.85,-87.65,Chicago,Illinois,USA\r", 0, ""},
  };
  std::string csv = kHeader;
  for (const RowCase& c : cases) csv += c.row + "\n";
  const std::vector<nlohmann::json> answers = BatchAnswers(csv);
  ASSERT_EQ(answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const nlohmann::json& a = answers[i];
    SCOPED_TRACE(cases[i].row);
    EXPECT_EQ(a.at("row"), i + 2);  // line 1 is the header
    EXPECT_EQ(a.at("status"), cases[i].status);
    if (cases[i].message.empty()) {
      ASSERT_TRUE(a.contains("reading")) << a.dump();
      EXPECT_EQ(a.at("reading").at("BirthRecord").at("LatMinutes"), 51);
    } else {
      ASSERT_TRUE(a.contains("message")) << a.dump();
      EXPECT_NE(a.at("message").get<std::string>().find(cases[i].message), std::string::npos) << a.dump();
    }
  }
  EXPECT_EQ(answers[5].at("reading").at("BirthRecord").at("Name"), "Lee, Ann \"Jr\"");
}

// Each column stands for the option of its name, and the entry window's
// rules answer every row as they answer a single reading: each case of the
// validation table the tool can type is a row of one batch, the birth date
// in the date column.
TEST(BatchReading, AnswersEveryCaseOfTheValidationTable) {
  const std::vector<std::string> columns{"name",    "date",    "time", "zone", "lat-deg", "lat-min",
                                         "lon-deg", "lon-min", "west", "city", "state",   "country"};
  const std::vector<std::string> filled{"Ann Lee", "1975-03-05", "14:30", "27",       "40",       "43",
                                        "74",      "0",          "yes",   "New York", "New York", "USA"};
  const auto joined = [](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k) line += (k > 0 ? "," : "") + cells[k];
    return line + "\n";
  };
  const auto column = [&columns](const std::string& name) {
    return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
  };
  std::vector<testing::ValidationCase> cases;
  std::string csv = joined(columns);
  for (const testing::ValidationCase& c : rizu::testing::ValidationCases()) {
    if (!testing::ToolCanType(c)) continue;
    std::vector<std::string> cells = c.startState ? std::vector<std::string>(columns.size()) : filled;
    for (const auto& [box, text] : c.boxes) cells.at(column(testing::OptionOf(box))) = text;
    if (c.date) cells.at(column("date")) = testing::IsoDateOf(*c.date);
    csv += joined(cells);
    cases.push_back(c);
  }
  const std::vector<nlohmann::json> answers = BatchAnswers(csv);
  ASSERT_EQ(answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const nlohmann::json& a = answers[i];
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(a.at("row"), i + 2);
    if (!cases[i].failure) {
      EXPECT_EQ(a.at("status"), kExitOk);
      EXPECT_TRUE(a.contains("reading")) << a.dump();
    } else {
      EXPECT_EQ(a.at("status"), kExitInvalidInput);
      EXPECT_EQ(a.value("message", ""), cases[i].failure->message) << a.dump();
    }
  }
}

// A row's reading is the single reading's JSON, also when rows repeat a
// reading already written.
TEST(BatchReading, ReadingIsTheSingleReadingsJson) {
  const CliResult single = RunTool({"reading", "--name", "Ann", "--date", "1967-10-23", "--time", "14:30", "--zone",
                                    "CDT", "--lat", "41.85", "--lon", "-87.65", "--city", "Chicago", "--state",
                                    "Illinois", "--country", "USA", "--today", "2026-12-12", "--format", "json"});
  ASSERT_EQ(single.status, kExitOk) << single.err;
  std::istringstream in(std::string(kHeader) + kGoodRow + kGoodRow);
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out, {{"today", "2026-12-12"}}), kExitOk);
  const std::vector<nlohmann::json> answers = Answers(out.str());
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].at("reading"), nlohmann::json::parse(single.out));
  EXPECT_EQ(answers[1].at("reading"), answers[0].at("reading"));
}

// Options on the command line stand for every row; a row's cell wins.
TEST(BatchReading, CommandLineOptionsFillEmptyCells) {
  std::istringstream in("name,zone,date\nAnn,,1967-10-23\nBen,EST,\n");
  std::ostringstream out;
  const BirthValues common{{"zone", "CDT"},  {"date", "1970-01-02"}, {"lat", "41.85"}, {"lon", "-87.65"},
                           {"city", "C"},    {"state", "S"},         {"country", "K"}, {"today", "2026-12-12"}};
  EXPECT_EQ(RunBatch(in, out, common), kExitOk);
  const std::vector<nlohmann::json> answers = Answers(out.str());
  ASSERT_EQ(answers.size(), 2u);
  const auto& ann = answers[0].at("reading").at("BirthRecord");
  const auto& ben = answers[1].at("reading").at("BirthRecord");
  EXPECT_EQ(ann.at("Year"), 1967);
  EXPECT_EQ(ann.at("ZoneHourText"), "5");
  EXPECT_EQ(ben.at("Year"), 1970);
  EXPECT_EQ(ben.at("ZoneHourText"), "5");
  EXPECT_EQ(ben.at("Name"), "Ben");
}

// An empty cell takes nothing from the row before it: the row's values are
// the command line's and its own only.
TEST(BatchReading, EmptyCellKeepsNothingFromThePreviousRow) {
  std::istringstream in("name,city,dst\nAnn,Paris,yes\nCy,Rome,\nBen,,\n");
  std::ostringstream out;
  const BirthValues common{{"zone", "CDT"}, {"date", "1970-01-02"}, {"lat", "41.85"}, {"lon", "-87.65"},
                           {"state", "S"},  {"country", "K"},       {"today", "2026-12-12"}};
  EXPECT_EQ(RunBatch(in, out, common), kExitInvalidInput);
  const std::vector<nlohmann::json> answers = Answers(out.str());
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].at("reading").at("BirthRecord").at("DaylightSaving"), true);
  EXPECT_EQ(answers[1].at("reading").at("BirthRecord").at("DaylightSaving"), false);
  EXPECT_EQ(answers[1].at("reading").at("BirthRecord").at("State"), "S");
  EXPECT_EQ(answers[2].at("message"), "Please Enter Your City name");
}

struct BadHeader {
  std::string csv;
  std::string message;
};

// A text whose header cannot name the columns is refused as a whole, before
// any row: nothing is answered.
TEST(BatchReading, RefusesAnUnreadableHeader) {
  const std::vector<BadHeader> cases{
      {"", "the input is empty"},
      {"\n\n", "the input is empty"},
      {"name,colour\nAnn,red\n", "unknown column \"colour\""},
      {"name,format\nAnn,json\n", "unknown column \"format\""},
      {"name,name\nAnn,Ben\n", "the column \"name\" twice"},
      {"\"name\n", "the header line: a quoted field is not closed"},
  };
  for (const BadHeader& c : cases) {
    std::istringstream in(c.csv);
    std::ostringstream out;
    try {
      RunBatch(in, out, {});
      ADD_FAILURE() << "accepted: " << c.csv;
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(out.str(), "");
  }
}

// A byte-order mark before the header and CR LF line ends are read as any
// spreadsheet writes them; empty lines hold no birth.
TEST(BatchReading, ReadsSpreadsheetCsv) {
  std::istringstream in("\xEF\xBB\xBFname,lat,lon,city,state,country,zone\r\n\r\nAnn,1,2,C,S,K,0\r\n");
  std::ostringstream out;
  EXPECT_EQ(RunBatch(in, out, {{"today", "2026-12-12"}}), kExitOk);
  const std::vector<nlohmann::json> answers = Answers(out.str());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].at("row"), 3);
}

// The kinds of row a generated batch cycles through, and the status each is
// answered with: every thousandth row a whole reading, the others refused
// in each of the ways a row can be.
int GeneratedStatus(std::size_t line) {
  if (line % 1000 == 0) return kExitOk;
  return line % 4 == 0 ? kExitInvalidInput : kExitUsage;
}

std::string GeneratedRow(std::size_t line) {
  char row[160];
  const int status = GeneratedStatus(line);
  const char* name = status == kExitOk ? "P" : "";
  std::snprintf(row, sizeof row, "%s%s,19%02zu-%02zu-%02zu,%02zu:%02zu,%s,%zu.5,-%zu.25,C,S,K\n",
                line % 4 == 1 && status != kExitOk ? "\"" : "", name, line % 100, line % 12 + 1, line % 28 + 1,
                line % 24, line % 60, line % 4 == 3 && status != kExitOk ? "Mars" : "18", line % 90, line % 180);
  std::string text = row;
  if (line % 4 == 2 && status != kExitOk) text.erase(text.rfind(','));  // one field short
  if (line % 4 == 2 && status != kExitOk) text += '\n';
  return text;
}

// Hands out a CSV of `rows` births one line at a time, counting the lines
// handed out, so that a test can see how far ahead of its answers the batch
// reads.
class GeneratedCsv : public std::streambuf {
 public:
  explicit GeneratedCsv(std::size_t rows) : rows_(rows) { Refill(kHeader); }
  std::size_t LinesHandedOut() const { return handedOut_; }

 protected:
  int_type underflow() override {
    if (handedOut_ > rows_) return traits_type::eof();
    Refill(GeneratedRow(handedOut_ + 1));
    return traits_type::to_int_type(*gptr());
  }

 private:
  void Refill(std::string text) {
    line_ = std::move(text);
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    ++handedOut_;
  }
  std::size_t rows_;
  std::size_t handedOut_ = 0;
  std::string line_;
};

// Checks each answer line as it is written, keeping only the head of the
// line being written: its row number and status.
class AnswerChecker : public std::streambuf {
 public:
  explicit AnswerChecker(const GeneratedCsv& in) : in_(in) {}
  std::size_t answers = 0;
  std::size_t largestLead = 0;  // lines read beyond the rows answered
  std::size_t wrongAnswers = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return c;
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) {
      if (s[i] != '\n') {
        if (head_.size() < kHead) head_ += s[i];
        continue;
      }
      ++answers;
      const std::size_t line = answers + 1;
      const int status = GeneratedStatus(line);
      const std::string expected = "{\"row\":" + std::to_string(line) + ",\"status\":" + std::to_string(status) +
                                   (status == kExitOk ? ",\"reading\":" : ",\"message\":");
      if (head_.compare(0, expected.size(), expected) != 0) {
        if (++wrongAnswers < 5) ADD_FAILURE() << "expected " << expected << "..., got " << head_;
      }
      largestLead = std::max(largestLead, in_.LinesHandedOut() - line);
      head_.clear();
    }
    return n;
  }

 private:
  static constexpr std::size_t kHead = 64;
  const GeneratedCsv& in_;
  std::string head_;
};

// A hundred thousand rows: each answered once and in order, on one thread
// or several, and the batch never reads more than a few chunks of rows
// ahead of what it has written, so its memory does not grow with the input.
TEST(BatchReading, StreamsAHundredThousandRows) {
  constexpr std::size_t kRows = 100000;
  constexpr std::size_t kRowsPerChunk = 128;
  for (const unsigned jobs : {1U, 3U}) {
    SCOPED_TRACE(jobs);
    GeneratedCsv source(kRows);
    AnswerChecker sink(source);
    std::istream in(&source);
    std::ostream out(&sink);
    BatchOptions options;
    options.jobs = jobs;
    EXPECT_EQ(RunBatch(in, out, {{"today", "2026-12-12"}}, options), kExitInvalidInput);
    EXPECT_EQ(sink.answers, kRows);
    EXPECT_EQ(sink.wrongAnswers, 0u);
    EXPECT_LE(sink.largestLead, (2 * jobs + 1) * kRowsPerChunk);
  }
}

// The tool reads the batch from a file, and a file it cannot open is a
// usage error.
TEST(BatchReading, ReadsAFileGivenByName) {
  const std::string path = ::testing::TempDir() + "batch_reading_test.csv";
  {
    std::ofstream f(path, std::ios::binary);
    f << kHeader << kGoodRow << ",,,,,,,,\n";
  }
  const CliResult r = RunTool({"reading", "--batch", path, "--today", "2026-12-12"});
  EXPECT_EQ(r.status, kExitInvalidInput) << r.err;
  const std::vector<nlohmann::json> answers = Answers(r.out);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].at("status"), 0);
  EXPECT_EQ(answers[1].at("message"), "Please Enter Your Name");
  std::remove(path.c_str());

  const CliResult missing = RunTool({"reading", "--batch", path + ".missing"});
  EXPECT_EQ(missing.status, kExitNoInput);
  EXPECT_NE(missing.err.find("cannot open"), std::string::npos) << missing.err;
  const CliResult withFormat = RunTool({"reading", "--batch", path, "--format", "text"});
  EXPECT_EQ(withFormat.status, kExitUsage);
}

// "--batch -" reads the tool's standard input, std::cin, which main hands
// the process's standard input in blocks, every byte as it came (CR LF and
// all, over many blocks).
TEST(BatchReading, ReadsStandardInput) {
  std::istringstream csv(std::string(kHeader) + kGoodRow + ",,,,,,,,\n");
  auto* const oldIn = std::cin.rdbuf(csv.rdbuf());
  const CliResult r = RunTool({"reading", "--batch", "-", "--today", "2026-12-12"});
  std::cin.rdbuf(oldIn);
  EXPECT_EQ(r.status, kExitInvalidInput) << r.err;
  const std::vector<nlohmann::json> answers = Answers(r.out);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].at("reading").at("BirthRecord").at("Name"), "Ann");
  EXPECT_EQ(answers[1].at("message"), "Please Enter Your Name");

  std::string bytes;
  for (int i = 0; bytes.size() < 200000; ++i) bytes += "Zo\xC3\xAB," + std::to_string(i) + "\r\n\x1A\n";
  const std::string path = ::testing::TempDir() + "batch_standard_input.bin";
  std::FILE* file = std::fopen(path.c_str(), "w+b");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::rewind(file);
  StandardInputBuffer buffer(file);
  std::istream in(&buffer);
  std::ostringstream read;
  read << in.rdbuf();
  std::fclose(file);
  std::remove(path.c_str());
  EXPECT_EQ(read.str(), bytes);
}

TEST(CsvLines, TooLongALineIsRefusedAndTheNextStillRead) {
  std::istringstream in(std::string(CsvReader::kLongestCsvLine + 10, 'x') + "\na,b\n");
  CsvReader reader(in);
  const auto first = reader.Next();
  ASSERT_TRUE(first && first->fault);
  EXPECT_TRUE(first->fields.empty());
  const auto second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->line, 2u);
  EXPECT_EQ(second->fields, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace rizu::cli
