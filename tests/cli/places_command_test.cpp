/*
 * Runs the `places` subcommand in this process on literal arguments and checks three kinds of
 * outcome: the first line it prints for several queries, dates and times; the exit status and
 * message for a name that matches nothing; and the same for malformed options. The local RunTool
 * overload copies the literals into strings for the shared runner, so each case can be written as
 * a plain list of C strings. The PrintTo overloads give each parameterised case a readable name in
 * test reports.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_runner.h"

namespace rizu::cli {
namespace {

// The shared runner takes strings; these cases are written as literals.
CliResult RunTool(const std::vector<const char*>& args) { return rizu::cli::RunTool({args.begin(), args.end()}); }

// With no newline, find returns npos and substr takes the whole text, so one-line and empty
// outputs still work.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// args are what follows "places" on the command line; firstLine is the exact first output line
// expected.
struct PlacesCase {
  std::vector<const char*> args;
  std::string firstLine;
};

// Lets the test framework name a failing case by its arguments instead of the raw bytes of the
// struct.
void PrintTo(const PlacesCase& c, std::ostream* os) {
  for (const char* a : c.args) *os << a << ' ';
}

class PlacesCommand : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PlacesCommand, PrintsTheBestMatchFirst) {
  std::vector<const char*> args{"places"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  // The subcommand is prepended above, so each case lists only what follows it.
  const CliResult o = RunTool(args);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(FirstLine(o.out), GetParam().firstLine);
}

// Each expected line is tab-separated. Without --date it ends at the zone name. With --date it
// adds the offset in hours, such as 5.5 for Kolkata, and three cells for that moment, which are
// "-" where no zone row fits.
INSTANTIATE_TEST_SUITE_P(
    Places, PlacesCommand,
    ::testing::Values(
        PlacesCase{{"New York New York USA Latitude Longitude"},
                   "New York\tNew York\tUnited States of America\t40\t43\tN\t74\t0\tW\tAmerica/New_York"},
        PlacesCase{{"New York", "--date", "1975-07-04", "--time", "12:00"},
                   "New York\tNew York\tUnited States of America\t40\t43\tN\t74\t0\tW\tAmerica/New_York\t-4\t1\t24\t0"},
        PlacesCase{{"London England", "--date", "1990-01-15", "--time", "9:05"},
                   "London\tEngland\tUnited Kingdom\t51\t31\tN\t0\t8\tW\tEurope/London\t0\t0\t29\t0"},
        // Only --date: the clock reads noon.
        PlacesCase{{"Kolkata", "--date", "1990-01-15"},
                   "Kolkata\tState of West Bengal\tIndia\t22\t34\tN\t88\t22\tE\tAsia/Kolkata\t5.5\t0\t34\t0"},
        // No zone row has +5:45: no slot and no box.
        PlacesCase{{"Kathmandu", "--date", "2000-01-01"},
                   "Kathmandu\tBagmati Province\tNepal\t27\t42\tN\t85\t19\tE\tAsia/Kathmandu\t5.75\t0\t-\t-"},
        PlacesCase{{"Sydney Australia", "--date", "1990-01-15", "--time", "12:00"},
                   "Sydney\tNew South Wales\tAustralia\t33\t52\tS\t151\t12\tE\tAustralia/Sydney\t11\t1\t7\t0"},
        // After 2037 the zones keep their daylight-saving rules.
        PlacesCase{{"New York", "--date", "2045-07-04"},
                   "New York\tNew York\tUnited States of America\t40\t43\tN\t74\t0\tW\tAmerica/New_York\t-4\t1\t24\t0"},
        PlacesCase{{"Sydney Australia", "--date", "2045-07-15"},
                   "Sydney\tNew South Wales\tAustralia\t33\t52\tS\t151\t12\tE\tAustralia/Sydney\t10\t0\t8\t0"}));

// A query that matches nothing exits 1, prints nothing on standard output, and names the query in
// its message.
TEST(PlacesCommandErrors, NoMatchIsSaidAndFails) {
  const CliResult o = RunTool({"places", "Xqzzyplatz Nowhereshire"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find("no place in the atlas matches \"Xqzzyplatz Nowhereshire\""), std::string::npos) << o.err;
}

struct BadArgs {
  std::vector<const char*> args;
  std::string message;
};

void PrintTo(const BadArgs& c, std::ostream* os) {
  for (const char* a : c.args) *os << a << ' ';
}

class PlacesCommandUsage : public ::testing::TestWithParam<BadArgs> {};

// Malformed or missing options exit 64 with nothing on standard output. The expected message need
// only appear somewhere in standard error.
TEST_P(PlacesCommandUsage, RefusesMalformedOptionsWithAMessage) {
  const CliResult o = RunTool(GetParam().args);
  EXPECT_EQ(o.status, 64);
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find(GetParam().message), std::string::npos) << o.err;
}

// Dates are checked at both ends of the zone history: 1899-12-31 and 2051-01-01 fail. 1990-02-30
// is refused as malformed, not as out of range. "9:05" passes in the cases above, while "12:5",
// ":30" and "1200" fail.
INSTANTIATE_TEST_SUITE_P(
    Usage, PlacesCommandUsage,
    ::testing::Values(BadArgs{{"places"}, "QUERY is required"},
                      BadArgs{{"places", "London", "--time", "12:00"}, "--time requires --date"},
                      BadArgs{{"places", "London", "--date", "1990-02-30"}, "expected a date YYYY-MM-DD"},
                      BadArgs{{"places", "London", "--date", "1899-12-31"}, "outside the zone history"},
                      BadArgs{{"places", "London", "--date", "2051-01-01"}, "outside the zone history"},
                      BadArgs{{"places", "London", "--date", "1990-01-15", "--time", "24:00"}, "hour 0-23"},
                      BadArgs{{"places", "London", "--date", "1990-01-15", "--time", "12:60"}, "minute 0-59"},
                      BadArgs{{"places", "London", "--date", "1990-01-15", "--time", "1200"}, "expected a clock time"},
                      BadArgs{{"places", "London", "--date", "1990-01-15", "--time", "12:5"}, "expected a clock time"},
                      BadArgs{{"places", "London", "--date", "1990-01-15", "--time", ":30"}, "expected a clock time"}));

}  // namespace
}  // namespace rizu::cli
