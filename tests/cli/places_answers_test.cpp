// The compiled-in atlas and zone history answer `places` as the GeoNames
// library and the system's tz database did before them, over 323 queries:
// ambiguous names, accents, apostrophes, beginnings of names, odd input, and
// dates and clock times that change the suggested zone row.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace rizu::cli {
namespace {

// Splits on every tab, so a line with N tabs always gives N+1 cells, empty ones kept: "a\t\tb"
// gives "a", "", "b", and a trailing tab gives a last empty cell. This keeps the date and time
// columns of a Q row in place when they are blank.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
    cells.push_back(line.substr(from, tab - from));
  }
  cells.push_back(line.substr(from));
  return cells;
}

// Folds each byte into a 64-bit value by XOR and then multiply, wrapping as unsigned arithmetic
// does. It prints the result as 16 lower-case hex digits, zero-padded on the left, so it compares
// as text with the file's hash column.
std::string Fnv1a64(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  std::ostringstream hex;
  hex.width(16);
  hex.fill('0');
  hex << std::hex << h;
  return hex.str();
}

// Status, count and hash are kept as the file's text and compared as strings. expectedLines holds
// only the leading lines the file lists, not necessarily every line of the output.
struct Query {
  std::vector<std::string> args;
  std::string expectedStatus, expectedCount, expectedHash;
  std::vector<std::string> expectedLines;
};

// A Q row starts a new query, and S and L rows fill in the most recent one, so each must come
// after its Q row. Blank lines and # lines are skipped. A file that cannot be opened yields no
// queries, which the size check in the test reports.
std::vector<Query> ReadQueries() {
  std::ifstream file(RIZU_TEST_DATA_DIR "/places/places_answers.tsv");
  std::vector<Query> queries;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line);
    if (cells[0] == "Q") {
      Query q;
      // A blank date or time cell adds no option, so a Q row with only a query runs `places QUERY`
      // alone.
      q.args = {"places", cells.at(1)};
      if (!cells.at(2).empty()) q.args.insert(q.args.end(), {"--date", cells[2]});
      if (!cells.at(3).empty()) q.args.insert(q.args.end(), {"--time", cells[3]});
      queries.push_back(std::move(q));
    } else if (cells[0] == "S") {
      queries.back().expectedStatus = cells.at(1);
      queries.back().expectedCount = cells.at(2);
      queries.back().expectedHash = cells.at(3);
    } else if (cells[0] == "L") {
      // Drops the two-character "L" tag and its tab, keeping the rest, tabs included, as one
      // expected output line.
      queries.back().expectedLines.push_back(line.substr(2));
    }
  }
  return queries;
}

TEST(PlacesAnswers, AreThoseOfTheLibrariesTheAtlasCameFrom) {
  const std::vector<Query> queries = ReadQueries();
  ASSERT_GE(queries.size(), 200u) << "the answer file is missing or cut short";
  for (const Query& q : queries) {
    const CliResult o = RunTool(q.args);
    std::vector<std::string> lines;
    std::istringstream out(o.out);
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    std::string said;
    // Quotes each argument so a failure message shows where a query containing spaces begins and
    // ends.
    for (const std::string& a : q.args) said += "\"" + a + "\" ";
    EXPECT_EQ(std::to_string(o.status), q.expectedStatus) << said << o.err;
    EXPECT_EQ(std::to_string(lines.size()), q.expectedCount) << said;
    // Only lines present on both sides are compared, so a count mismatch is reported once above
    // without reading past either vector. The hash then covers every byte, line ends included.
    for (std::size_t i = 0; i < q.expectedLines.size() && i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], q.expectedLines[i]) << said << "line " << i + 1;
    }
    EXPECT_EQ(Fnv1a64(o.out), q.expectedHash) << said << "(the whole output)";
  }
}

}  // namespace
}  // namespace rizu::cli
