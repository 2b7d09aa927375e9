/*
 * Checks the member walk that writes a calculation report. TokenSink records every sink call as
 * one text token, so a test can read the walk's shape back as a flat list. TopKeys picks out the
 * outermost object's keys from that list, and Count tallies exact tokens. The first test drives
 * WriteReportMembers inside an object the test opens and closes itself. The second checks
 * BirthRecordCalendar and WriteCalendar, first with the default period writer and then with a
 * writer the test supplies.
 */
#include "core/report/calculation_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "birth_record_fixture.h"

namespace rizu {
namespace {

// Keeps every call as a token, so that the walk's shape can be read back
// without any JSON writer: the core builds without one, and this is the
// only place the walk is compiled with every core toolchain.
class TokenSink : public SinkMembers<TokenSink> {
 public:
  void BeginObject() { Add("{"); }
  void EndObject() { Add("}"); }
  void BeginArray() { Add("["); }
  void EndArray() { Add("]"); }
  // Keys are prefixed with "K:" so that a key and a string of the same text stay distinct tokens.
  void Key(std::string_view name) { Add("K:" + std::string(name)); }
  void String(std::string_view text) { Add("S:" + std::string(text)); }
  void Bool(bool value) { Add(value ? "B:true" : "B:false"); }
  // Integers keep their value in the token, so a test can check the number itself, e.g. "I:0" for
  // a default month.
  void Integer(std::int64_t value) { Add("I:" + std::to_string(value)); }
  // Only the kind is kept for a double, so a test can check that a member is written as a double
  // but never its value.
  void Double(double) { Add("D"); }
  void Null() { Add("N"); }

  // Public so a test can read the tokens after the walk; they stay in call order.
  std::vector<std::string> tokens;

 private:
  void Add(std::string token) { tokens.push_back(std::move(token)); }
};

// The keys of the outermost object, in order; fails on unbalanced brackets.
std::vector<std::string> TopKeys(const std::vector<std::string>& tokens) {
  std::vector<std::string> keys;
  // Objects and arrays both change the depth, so a key counts as top-level only while exactly the
  // outermost bracket is open. For "{", "K:A", "{", "K:B", "}", "}" the depth is 1 at K:A and 2 at
  // K:B, so only "A" is returned.
  int depth = 0;
  for (const std::string& t : tokens) {
    if (t == "{" || t == "[") ++depth;
    if (t == "}" || t == "]") --depth;
    // A close before its open takes the depth below zero; this reports it but keeps scanning.
    EXPECT_GE(depth, 0);
    // rfind with position 0 is a prefix test, and substr(2) drops the "K:" prefix.
    if (depth == 1 && t.rfind("K:", 0) == 0) keys.push_back(t.substr(2));
  }
  EXPECT_EQ(depth, 0);
  return keys;
}

std::size_t Count(const std::vector<std::string>& tokens, std::string_view token) {
  std::size_t n = 0;
  // The comparison adds 1 for each exact match and 0 otherwise.
  for (const std::string& t : tokens) n += t == token;
  return n;
}

TEST(CalculationReport, MembersInOrderWithEachValueAsItsTypeAsks) {
  const CalculateCommand command;  // not run: a record of no calendar day
  TokenSink sink;
  sink.BeginObject();
  // WriteReportMembers writes members only, which is why the test opens and closes the outer
  // object itself. The lambda writes the reading as two runs, "Past " and "life".
  WriteReportMembers(sink, command, {"LatDegrees"}, BirthRecordCalendar(command.Record()),
                     [](TokenSink& s) { WriteReadingRuns(s, {{"Past ", true, false, kBlack}, {"life", false, true, kBlack}}); });
  sink.EndObject();
  EXPECT_EQ(TopKeys(sink.tokens), (std::vector<std::string>{"BirthRecord", "RetroFlags", "Reading", "StageFailures",
                                                             "StageFailureReasons", "Chart", "MoonChart", "Calendar"}));
  const std::vector<std::string>& t = sink.tokens;
  // Returns the token after the first match of the key at any depth, not only at the top level; it
  // gives "(missing)" when the key is absent or is the last token.
  const auto after = [&](std::string_view key) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      if (t[i] == key) return t[i + 1];
    }
    return std::string("(missing)");
  };
  EXPECT_EQ(after("K:Month"), "I:0");
  EXPECT_EQ(after("K:EastSelected"), "B:false");
  EXPECT_EQ(after("K:ZoneHourText"), "S:");
  EXPECT_EQ(after("K:Ascendant"), "D");
  EXPECT_EQ(after("K:StageFailures"), "[");
  // The default record names no calendar day, so BirthRecordCalendar gives no calendar and the
  // member is written as null.
  EXPECT_EQ(after("K:Calendar"), "N");
  // The reading: its whole text, then each run.
  EXPECT_EQ(after("K:text"), "S:Past life");
  EXPECT_EQ(Count(t, "K:bold"), 2u);
  EXPECT_EQ(Count(t, "S:Past "), 1u);
}

TEST(CalculationReport, BirthCalendarPeriodsGoThroughTheGivenWriter) {
  const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(testing::Birth(1967, 10, 23, 14, 30));
  ASSERT_TRUE(calendar);
  // February 30 is no calendar day, so BirthRecordCalendar returns an empty optional.
  EXPECT_FALSE(BirthRecordCalendar(testing::Birth(1967, 2, 30, 14, 30)));

  std::size_t expected = 0;
  for (const PlanetCalendar& row : calendar->planets) {
    // Each present optional adds 1 to the count. A row with 3 periods and a during and before but
    // no after expects 5 Index keys.
    expected += row.periods.size() + row.during.has_value() + row.before.has_value() + row.after.has_value();
  }
  TokenSink plain;
  WriteCalendar(plain, *calendar);
  EXPECT_EQ(Count(plain.tokens, "K:Index"), expected);
  EXPECT_EQ(Count(plain.tokens, "K:Retrograde"), kPlanetCount);

  TokenSink own;
  std::vector<std::size_t> slots;
  // The supplied writer replaces the default per-period output. It gets each period's slot and
  // writes a null in its place.
  WriteCalendar(own, *calendar, [&](TokenSink& s, std::size_t slot, const RetrogradePeriod&) {
    slots.push_back(slot);
    s.Null();
  });
  ASSERT_EQ(slots.size(), expected);
  // Slots arrive in nondecreasing order; equal neighbours are allowed.
  for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_LE(slots[i - 1], slots[i]);
  // With the writer supplied, no default period object, and so no Index key, is written.
  EXPECT_EQ(Count(own.tokens, "K:Index"), 0u);
  EXPECT_EQ(TopKeys(own.tokens), (std::vector<std::string>{"From", "To", "Birth", "Planets"}));
}

}  // namespace
}  // namespace rizu
