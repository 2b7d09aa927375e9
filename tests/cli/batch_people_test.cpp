// A batch is a list of different people: what one row computed must never
// show in another's answer, whatever the form and however many threads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/batch_reading.h"
#include "cli/batch_table.h"
#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "cli/csv_records.h"
#include "cli/output_stream.h"

namespace rizu::cli {
namespace {

const std::string kHeader = "name,date,time,zone,lat-deg,lat-min,lon-deg,lon-min,west,city,state,country\n";
// Ann is calculated in full; Ben's degrees of latitude are no number, so
// that step of his fails and must leave a fresh program's value, not Ann's.
const std::string kAnn = "Ann,1967-10-23,14:30,CDT,41,51,87,39,yes,Chicago,Illinois,USA\n";
const std::string kBen = "Ben,1970-02-11,06:15,CST,4x,0,87,39,yes,Chicago,Illinois,USA\n";
const std::vector<std::string> kBenOptions{"--name",    "Ben",     "--date",    "1970-02-11", "--time",  "06:15",
                                           "--zone",    "CST",     "--lat-deg", "4x",         "--lat-min", "0",
                                           "--lon-deg", "87",      "--lon-min", "39",         "--west",  "--city",
                                           "Chicago",   "--state", "Illinois",  "--country",  "USA",     "--today",
                                           "2026-12-12"};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Batch(const std::string& csv, BatchOptions options, int* status = nullptr) {
  std::istringstream in(csv);
  std::ostringstream out;
  const int s = RunBatch(in, out, {{"today", "2026-12-12"}}, options);
  if (status != nullptr) *status = s;
  return out.str();
}

BatchOptions Options(bool table, unsigned jobs, std::string columns = {}) {
  BatchOptions o;
  o.table = table;
  o.jobs = jobs;
  o.columns = std::move(columns);
  return o;
}

// Ben after Ann gets exactly what Ben alone gets from a freshly started
// tool: the same report, the same reading text and the same table row.
TEST(BatchPeople, NoValueOfOneRowReachesTheNext) {
  std::vector<std::string> single{"reading", "--format", "json"};
  single.insert(single.end(), kBenOptions.begin(), kBenOptions.end());
  const CliResult alone = RunTool(single);
  ASSERT_EQ(alone.status, kExitStepFailed) << alone.err;
  const nlohmann::json benAlone = nlohmann::json::parse(alone.out);
  ASSERT_EQ(benAlone.at("StageFailures"), nlohmann::json::array({"LatDegrees"}));
  EXPECT_EQ(benAlone.at("BirthRecord").at("LatDegrees"), 0);

  std::vector<std::string> text{"reading", "--format", "text", "--crlf"};
  text.insert(text.end(), kBenOptions.begin(), kBenOptions.end());
  const CliResult benText = RunTool(text);

  for (const unsigned jobs : {1U, 2U}) {
    SCOPED_TRACE(jobs);
    const std::vector<std::string> json = Lines(Batch(kHeader + kAnn + kBen, Options(false, jobs)));
    ASSERT_EQ(json.size(), 2u);
    const nlohmann::json ann = nlohmann::json::parse(json[0]).at("reading");
    const nlohmann::json ben = nlohmann::json::parse(json[1]).at("reading");
    ASSERT_EQ(ann.at("BirthRecord").at("LatDegrees"), 41);
    EXPECT_EQ(ben, benAlone);
    const std::string benReading = ben.at("Reading").at("text");
    EXPECT_EQ(benText.out.compare(0, benReading.size(), benReading), 0) << benText.out;

    const std::vector<std::string> table = Lines(Batch(kHeader + kAnn + kBen, Options(true, jobs)));
    const std::vector<std::string> benTable = Lines(Batch(kHeader + kBen, Options(true, jobs)));
    ASSERT_EQ(table.size(), 3u);
    ASSERT_EQ(benTable.size(), 2u);
    // The same but for the row the answer names: 3 after Ann, 2 alone.
    std::string expected = benTable[1];
    expected.replace(expected.find(",USA,2,"), 7, ",USA,3,");
    EXPECT_EQ(table[2], expected);
    EXPECT_NE(table[2].find(",3,65,\"steps that failed: LatDegrees: "), std::string::npos) << table[2];
  }
}

// Many mixed rows, good and bad, give the same bytes on one thread as on
// several, in both forms.
TEST(BatchPeople, ThreadsChangeNothingButTheSpeed) {
  std::string csv = "name,date,time,zone,lat,lon,city,state,country,lat-deg\n";
  for (int i = 0; i < 1500; ++i) {
    const int day = 1 + i % 28;
    const int month = 1 + i % 12;
    const int year = 1900 + (i * 7) % 151;
    char row[200];
    std::snprintf(row, sizeof row, "P%d,%04d-%02d-%02d,%02d:%02d,%d,%s,-%d.25,C,S,K,%s\n", i, year, month, day,
                  i % 24, i % 60, i % 71, i % 13 == 0 ? "" : std::to_string(i % 90).c_str(), i % 180,
                  i % 13 == 0 ? "4x" : "");
    csv += row;
  }
  for (const bool table : {false, true}) {
    SCOPED_TRACE(table);
    int serialStatus = -1;
    int parallelStatus = -1;
    const std::string serial = Batch(csv, Options(table, 1), &serialStatus);
    const std::string parallel = Batch(csv, Options(table, 4), &parallelStatus);
    EXPECT_EQ(serialStatus, parallelStatus);
    EXPECT_EQ(Lines(serial).size(), table ? 1501u : 1500u);
    EXPECT_TRUE(serial == parallel);
  }
}

// The table's columns, chosen and in their order; fields that hold commas
// or quotes are quoted, so that the table reads back as it was written.
TEST(BatchPeople, TableColumns) {
  const std::string csv = kHeader + kAnn + "\"Lee, \"\"Al\"\"\"," + kAnn.substr(4) + ",,,,,,,,,,,\n";
  const std::vector<std::string> lines = Lines(
      Batch(csv, Options(true, 1, "name,status,retrograde,titles,ascendant,moon-mansion,topo-moon-mansion,"
                                  "current-periods,row,message")));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "name,status,retrograde,titles,ascendant,moon-mansion,topo-moon-mansion,current-periods,row,message");
  // Ann's values agree with her single reading (reading_format_test holds them).
  EXPECT_EQ(lines[1],
            "Ann,0,Mercury Saturn,Mercury Past Life; Saturn Past Life,306.3586746749468,Punarvasu,Punarvasu,Ve/Ju/Ju,2,");
  const CsvRecord lee = SplitCsvLine(lines[2]);
  ASSERT_FALSE(lee.fault);
  ASSERT_EQ(lee.fields.size(), 10u);
  EXPECT_EQ(lee.fields[0], "Lee, \"Al\"");
  EXPECT_EQ(lee.fields[2], "Mercury Saturn");
  const CsvRecord empty = SplitCsvLine(lines[3]);
  ASSERT_FALSE(empty.fault);
  EXPECT_EQ(empty.fields[1], "2");
  EXPECT_EQ(empty.fields[9], "Please Enter Your Name");
  EXPECT_EQ(empty.fields[2], "");  // no reading, no planets

  for (const char* wrong : {"name,planets", "status,status", "name,,status"}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(Batch(csv, Options(true, 1, wrong)), UsageError);
  }
  EXPECT_THROW(Batch(csv, Options(false, 1, "name")), UsageError);
}

// Raises a signal once the batch has read `at` lines of its input.
class SignallingInput : public std::streambuf {
 public:
  SignallingInput(std::string text, std::size_t at, int signal) : text_(std::move(text)), at_(at), signal_(signal) {
    setg(text_.data(), text_.data(), text_.data());
  }

 protected:
  int_type underflow() override {
    const char* next = gptr();
    if (next == text_.data() + text_.size()) return traits_type::eof();
    const char* end = static_cast<const char*>(std::memchr(next, '\n', text_.data() + text_.size() - next));
    end = end == nullptr ? text_.data() + text_.size() : end + 1;
    if (++lines_ == at_) std::raise(signal_);
    setg(text_.data(), const_cast<char*>(next), const_cast<char*>(end));
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  std::size_t at_;
  int signal_;
  std::size_t lines_ = 0;
};

// An interrupt or a request to end stops the reading of rows; every row
// read is answered in full, so that every line written is whole, and the
// status says which signal it was.
TEST(BatchPeople, ASignalEndsTheBatchOnAWholeLine) {
  std::string csv = kHeader;
  for (int i = 0; i < 1500; ++i) csv += kAnn;
  for (const int signal : {SIGINT, SIGTERM}) {
    for (const unsigned jobs : {1U, 2U}) {
      SCOPED_TRACE(std::to_string(signal) + " with jobs " + std::to_string(jobs));
      SignallingInput source(csv, 300, signal);
      std::istream in(&source);
      std::ostringstream out;
      EXPECT_EQ(RunBatch(in, out, {{"today", "2026-12-12"}}, Options(false, jobs)), 128 + signal);
      const std::string written = out.str();
      ASSERT_FALSE(written.empty());
      EXPECT_EQ(written.back(), '\n');
      const std::vector<std::string> lines = Lines(written);
      EXPECT_GE(lines.size(), 298u);
      EXPECT_LT(lines.size(), 1500u);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json answer = nlohmann::json::parse(lines[i]);
        ASSERT_EQ(answer.at("row"), i + 2);
      }
    }
  }
}

// Counts the input lines the batch has read.
class CountingInput : public std::streambuf {
 public:
  explicit CountingInput(std::size_t rows) : rows_(rows) {}
  std::size_t lines = 0;

 protected:
  int_type underflow() override {
    if (lines > rows_) return traits_type::eof();
    line_ = lines++ == 0 ? kHeader : kAnn;
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::size_t rows_;
  std::string line_;
};

// Takes nothing, as a full disk does.
class FullOutput : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The first write that fails ends the batch: no further rows are read or
// calculated for an output that takes nothing.
TEST(BatchPeople, AFailedWriteStopsTheBatch) {
  for (const bool table : {false, true}) {
    for (const unsigned jobs : {1U, 2U}) {
      SCOPED_TRACE(std::to_string(table) + " with jobs " + std::to_string(jobs));
      CountingInput source(100000);
      FullOutput full;
      std::istream in(&source);
      std::ostream out(&full);
      EXPECT_THROW(RunBatch(in, out, {{"today", "2026-12-12"}}, Options(table, jobs)), OutputFailed);
      EXPECT_LT(source.lines, 1000u);
    }
  }
}

// A directory or a missing file given as the batch is an input that
// cannot be read: status 66 and a message that says why.
TEST(BatchPeople, AnUnreadableBatchFileIsStatus66) {
  const CliResult directory = RunTool({"reading", "--batch", ::testing::TempDir()});
  EXPECT_EQ(directory.status, kExitNoInput);
  EXPECT_NE(directory.err.find("is a directory"), std::string::npos) << directory.err;
  EXPECT_EQ(directory.err.find('\n'), directory.err.size() - 1) << directory.err;
  EXPECT_TRUE(directory.out.empty());
}

// Values that reach a usage message are shown escaped and cut, wherever the
// message was made.
TEST(BatchPeople, UsageMessagesShowNoControlCharacters) {
  const std::string path = ::testing::TempDir() + "batch_people_header.csv";
  {
    std::ofstream f(path, std::ios::binary);
    f << "name,\x1b[2J\x1b]0;owned\x07" << std::string(60000, 'x') << std::string(1, '\0') << "tail,date\n";
  }
  const CliResult header = RunTool({"reading", "--batch", path});
  std::remove(path.c_str());
  const CliResult planet = RunTool({"stations", "--planet", "\x1b[31mMars" + std::string(100000, 'y')});
  for (const CliResult* r : {&header, &planet}) {
    EXPECT_EQ(r->status, kExitUsage) << r->err;
    EXPECT_LT(r->err.size(), 1200u);
    EXPECT_EQ(r->err.find('\n'), r->err.size() - 1) << r->err;
    for (const char c : r->err.substr(0, r->err.size() - 1)) {
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << r->err;
    }
  }
  EXPECT_NE(header.err.find("unknown column \"\\x1B[2J"), std::string::npos) << header.err;
  EXPECT_NE(planet.err.find("--planet"), std::string::npos) << planet.err;
}

}  // namespace
}  // namespace rizu::cli
