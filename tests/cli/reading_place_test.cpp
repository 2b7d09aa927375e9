/*
 * Checks how `reading` fills the entry form from --place, --lat and --lon, --date, --time and the
 * friendlier --month and --zone forms. EntryInputsFrom turns option values into the window's
 * controls, using a PlaceFinder for --place. Its result is compared either with what applying the
 * atlas's first match through EntryValuesOf gives, or with hand-edited copies of a base or start
 * state. End-to-end runs through RunTool check the JSON birth record, the one-line note on
 * standard error and --quiet, and refusals by exit status and message. The validation table is
 * reused to show its rules still decide when a place form fills the rest.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/cli_support.h"
#include "cli/place_fill.h"
#include "cli/reading_options.h"
#include "core/places/applied_place.h"
#include "core/places/place_lookup.h"
#include "core/record/time_zone_table.h"
#include "validation_options.h"

namespace rizu::cli {
namespace {

// An empty fixture; the ReadingPlace alias below lets the TEST_F cases share one suite name.
class WithAtlas : public ::testing::Test {};

// The date is ISO YYYY-MM-DD and the time HH:MM with a two-digit hour, since the expected side
// reads minutes from position 3.
struct PlaceCase {
  const char* phrase;
  const char* date;
  const char* time;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.phrase << " " << c.date << " " << c.time; }

class PlaceOption : public ::testing::TestWithParam<PlaceCase> {};

// --place fills the boxes, directions, zone row and daylight-saving box as
// applying the atlas's best match in the dialog does, and the city, state
// and country boxes from the match.
TEST_P(PlaceOption, FillsWhatTheDialogApplies) {
  const PlaceCase& c = GetParam();
  PlaceFinder finder;
  // The values are given as option name and value pairs, as the command line would pass them.
  const FilledInputs f = EntryInputsFrom({{"place", c.phrase}, {"date", c.date}, {"time", c.time}}, finder);

  // The expected side is built separately: the lookup's first match, applied with the zone table
  // at the birth moment, as the dialog applies it.
  const std::unique_ptr<PlaceLookup> lookup = MakePlaceLookup();
  const std::vector<AtlasMatch> matches = lookup->Find(c.phrase);
  ASSERT_FALSE(matches.empty());
  TimeZoneTable zones;
  LoadTimeZoneTable(zones);
  const CivilDate d = ParseIsoDate(c.date, "date");
  // std::stoi reads the leading digits and stops at the colon, so "09:05" gives hour 9. substr(3)
  // then gives "05", which is minute 5.
  const LocalDateTime birth{d.year, d.month, d.day, std::stoi(c.time), std::stoi(std::string(c.time).substr(3))};
  const AppliedPlace dialog = EntryValuesOf(matches.front().city, zones, birth).applied;
  // A negative slot would mean no zone row fits that moment; each case here is chosen to have one.
  ASSERT_GE(dialog.zoneSlot, 0);

  EXPECT_EQ(f.zoneProblem, std::nullopt);
  EXPECT_EQ(f.inputs.txtLatD, std::to_string(dialog.latDegrees));
  EXPECT_EQ(f.inputs.txtLatM, std::to_string(dialog.latMinutes));
  EXPECT_EQ(f.inputs.txtLonD, std::to_string(dialog.lonDegrees));
  EXPECT_EQ(f.inputs.txtLonM, std::to_string(dialog.lonMinutes));
  // The two option groups map their members differently. Latitude north is Member1, while
  // longitude east is Member0.
  EXPECT_EQ(f.inputs.optLatSouth, dialog.north ? OptionChoice::Member1 : OptionChoice::Member0);
  EXPECT_EQ(f.inputs.optLongEast, dialog.east ? OptionChoice::Member0 : OptionChoice::Member1);
  EXPECT_EQ(f.inputs.cboTimeZone.index, dialog.zoneSlot);
  // The zone combo must match the row on both index and text.
  EXPECT_EQ(f.inputs.cboTimeZone.text, zones.ZoneRowText[static_cast<std::size_t>(dialog.zoneSlot)]);
  EXPECT_EQ(f.inputs.chkDST, dialog.daylightSaving ? CheckState::Ticked : CheckState::Unticked);
  EXPECT_EQ(f.inputs.txtCity, matches.front().city.name);
  EXPECT_EQ(f.inputs.txtState, matches.front().city.state);
  EXPECT_EQ(f.inputs.txtCountry, matches.front().city.country);
  // The day box text is unpadded ("4", not "04"), and the month combo index is zero-based, so July
  // is 6.
  EXPECT_EQ(f.inputs.cboDate.text, std::to_string(d.day));
  EXPECT_EQ(f.inputs.cboMonth.index, d.month - 1);
  EXPECT_EQ(f.inputs.cboYear.text, std::to_string(d.year));
}

INSTANTIATE_TEST_SUITE_P(
    AtlasPlaces, PlaceOption,
    ::testing::Values(PlaceCase{"New York New York USA", "1975-07-04", "12:00"},
                      PlaceCase{"London England United Kingdom", "1990-01-15", "09:05"},
                      PlaceCase{"London Ontario Canada", "1985-08-01", "23:59"},
                      PlaceCase{"Kolkata West Bengal India", "1990-01-15", "12:00"},
                      PlaceCase{"Sydney New South Wales Australia", "1990-01-15", "12:00"},
                      PlaceCase{"Sao Paulo Sao Paulo Brazil", "1970-06-30", "06:15"}));

using ReadingPlace = WithAtlas;

// The short form of the example, end to end, against values worked
// out by hand: 41.85 N 87.65 W, Central Daylight Time in force.
TEST_F(ReadingPlace, ChicagoFromPlaceDateAndTime) {
  // The full command the short form stands for, asking for JSON so single fields of the birth
  // record can be checked.
  const CliResult r = RunTool({"reading", "--name", "Ann", "--place", "Chicago Illinois USA", "--date", "1967-10-23",
                               "--time", "14:30", "--format", "json", "--today", "2026-12-12"});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const auto rec = nlohmann::json::parse(r.out).at("BirthRecord");
  EXPECT_EQ(rec.at("Day"), 23);
  EXPECT_EQ(rec.at("Month"), 10);
  EXPECT_EQ(rec.at("Year"), 1967);
  EXPECT_EQ(rec.at("Hour"), 14);
  EXPECT_EQ(rec.at("Minute"), 30);
  // 41.85 degrees is 41 degrees 51 minutes, because 0.85 times 60 is 51. Likewise 87.65 gives 87
  // degrees 39 minutes. The negative longitude leaves EastSelected false.
  EXPECT_EQ(rec.at("LatDegrees"), 41);
  EXPECT_EQ(rec.at("LatMinutes"), 51);
  EXPECT_EQ(rec.at("NorthSelected"), true);
  EXPECT_EQ(rec.at("LonDegrees"), 87);
  EXPECT_EQ(rec.at("LonMinutes"), 39);
  EXPECT_EQ(rec.at("EastSelected"), false);
  // The zone hour text carries no sign for the row's -5.0. The DaylightSaving box stays false
  // although daylight time is in force, because the chosen row is the daylight row itself.
  EXPECT_EQ(rec.at("ZoneHourText"), "5");  // Central Daylight Time,CDT,-5.0
  EXPECT_EQ(rec.at("DaylightSaving"), false);
  EXPECT_EQ(rec.at("City"), "Chicago");
  EXPECT_EQ(rec.at("State"), "Illinois");
}

// Options given with --place win over what the place fills; everything else
// stays as the place alone fills it.
TEST_F(ReadingPlace, ExplicitOptionsWin) {
  const BirthValues place{{"place", "Chicago Illinois USA"}, {"date", "1967-10-23"}, {"time", "14:30"}};
  PlaceFinder finder;
  // The base is what the place, date and time alone fill. Each override below should change only
  // the controls its edit names.
  const EntryInputs base = EntryInputsFrom(place, finder).inputs;
  // Pairs one extra option with the edit it should make to the base inputs.
  struct Override {
    BirthValues extra;
    void (*expect)(EntryInputs&);
  };
  const std::vector<Override> overrides{
      {{{"lat-deg", "40"}}, [](EntryInputs& in) { in.txtLatD = "40"; }},
      {{{"lon-min", "0"}}, [](EntryInputs& in) { in.txtLonM = "0"; }},
      {{{"south", "1"}}, [](EntryInputs& in) { in.optLatSouth = OptionChoice::Member0; }},
      {{{"east", "1"}}, [](EntryInputs& in) { in.optLongEast = OptionChoice::Member0; }},
      {{{"lat", "-33.5"}},
       [](EntryInputs& in) {
         // -33.5 degrees becomes 33 degrees 30 minutes south, since 0.5 times 60 is 30; south is
         // Member0 of the latitude group.
         in.txtLatD = "33";
         in.txtLatM = "30";
         in.optLatSouth = OptionChoice::Member0;
       }},
      {{{"zone", "CST"}}, [](EntryInputs& in) { in.cboTimeZone = {"Central Standard Time,CST,-6.0", 21}; }},
      {{{"dst", "1"}}, [](EntryInputs& in) { in.chkDST = CheckState::Ticked; }},
      {{{"city", "Evanston"}}, [](EntryInputs& in) { in.txtCity = "Evanston"; }},
      {{{"country", "US"}}, [](EntryInputs& in) { in.txtCountry = "US"; }},
  };
  for (const Override& o : overrides) {
    BirthValues values = place;
    // The place, date and time stay as given, and only the one extra option is added.
    values.insert(o.extra.begin(), o.extra.end());
    EntryInputs expected = base;
    o.expect(expected);
    // The option name is streamed with the result so a failure shows which override broke.
    EXPECT_EQ(EntryInputsFrom(values, finder).inputs, expected) << o.extra.begin()->first;
  }
}

// args is the whole command line, status the expected exit code, and message a fragment that must
// appear in standard error.
struct Refusal {
  std::vector<std::string> args;
  int status;
  std::string message;
};

void PrintTo(const Refusal& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
}

// Gives a name and a fixed --today; callers add the place, date, time and anything else the case
// needs.
std::vector<std::string> PlaceBirth(std::vector<std::string> extra) {
  std::vector<std::string> args{"reading", "--name", "Ann", "--today", "2026-12-12"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

class PlaceRefusal : public ::testing::TestWithParam<Refusal> {};

// A place the atlas does not know, or a moment no zone row fits, is refused
// with a pointer to `places`; the tool never guesses.
TEST_P(PlaceRefusal, SaysWhyAndPrintsNothing) {
  // A refusal must print nothing on standard output, so no partial reading is written.
  const CliResult r = RunTool(GetParam().args);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// The ambiguity message lists the close candidates in the order the code gives them and suggests a
// fuller phrase.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PlaceRefusal,
    ::testing::Values(
        Refusal{PlaceBirth({"--place", "Xqzzyplatz Nowhereshire", "--date", "1990-01-01"}), kExitUsage,
                "no place in the atlas matches \"Xqzzyplatz Nowhereshire\"; run `rizuzidi-cli places"},
        // Nepal keeps +5:45, which no zone row has.
        Refusal{PlaceBirth({"--place", "Kathmandu", "--date", "2000-01-01", "--time", "12:00"}), kExitUsage,
                "no row of the zone table has the offset in force in Kathmandu at 2000-01-01 12:00 (UTC+5:45"},
        // Nine Springfields, the largest two nearly alike: the phrase does
        // not say which is meant.
        Refusal{PlaceBirth({"--place", "Springfield", "--date", "1990-01-01"}), kExitUsage,
                "--place: \"Springfield\" names several places alike (Springfield, Missouri, United States of "
                "America; Springfield, Massachusetts, United States of America; Springfield, Illinois, United States "
                "of America); add the state or country, as in --place \"Springfield Missouri\""}));

// The cases of the validation table that change only the name or the birth
// date: --place, and --lat with --lon, fill the rest.
std::vector<testing::ValidationCase> NameAndDateCases() {
  // Keeps cases that do not start from the start state, are not marked noDirection, and edit only
  // the name box. all_of is true for an empty list, so cases with no box edits are kept too. These
  // are the cases the command line can express with --name and --date alone.
  std::vector<testing::ValidationCase> cases;
  for (const testing::ValidationCase& c : rizu::testing::ValidationCases()) {
    const bool nameOnly = std::all_of(c.boxes.begin(), c.boxes.end(),
                                      [](const auto& box) { return box.first == EntryControl::txtName; });
    if (!c.startState && !c.noDirection && nameOnly) cases.push_back(c);
  }
  return cases;
}

class ValidationWithPlaceForms : public ::testing::TestWithParam<testing::ValidationCase> {};

// When --place, or --lat and --lon, fill the place, the validation still
// comes first, with the window's message.
TEST_P(ValidationWithPlaceForms, TheWindowsRulesDecide) {
  const testing::ValidationCase& c = GetParam();
  std::string name = "Ann";
  // The last name-box edit wins; with no edit the name stays "Ann".
  for (const auto& box : c.boxes) name = box.second;
  const std::vector<std::vector<std::string>> forms{
      {"--place", "Chicago Illinois USA"},
      {"--lat", "41.85", "--lon", "-87.65", "--zone", "CDT", "--city", "X", "--state", "Y", "--country", "Z"}};
  for (const std::vector<std::string>& form : forms) {
    SCOPED_TRACE(form.front());
    std::vector<std::string> args{"reading", "--today", "2026-12-12", "--time", "14:30",
                                  "--date",  c.date ? testing::IsoDateOf(*c.date) : "1967-10-23"};
    args.insert(args.end(), form.begin(), form.end());
    // An empty name leaves --name off entirely rather than passing an empty value.
    if (!name.empty()) args.insert(args.end(), {"--name", name});
    const CliResult r = RunTool(args);
    if (!c.failure) {
      EXPECT_EQ(r.status, kExitOk) << r.err;
      continue;
    }
    EXPECT_EQ(r.status, kExitInvalidInput);
    EXPECT_EQ(r.out, "");
    // The message is the program name, the options that name the failing control, the window's own
    // message, and a newline.
    EXPECT_NE(r.err.find("rizuzidi-cli: " + testing::OptionsNamed(*c.failure) + ": " + c.failure->message + "\n"),
              std::string::npos)
        << r.err;
  }
}

// Names each instantiated case from the validation case, so failures read by case name rather than
// by index.
INSTANTIATE_TEST_SUITE_P(Table, ValidationWithPlaceForms, ::testing::ValuesIn(NameAndDateCases()),
                         [](const auto& param) { return rizu::testing::TestNameOf(param.param); });

// An explicit zone settles what the place could not.
TEST_F(ReadingPlace, ExplicitZoneSettlesAPlaceWithoutARow) {
  // Kathmandu alone is refused for lack of a row, as in the refusals above. An explicit --zone
  // supplies the row instead.
  const CliResult r = RunTool(PlaceBirth({"--place", "Kathmandu", "--date", "2000-01-01", "--zone", "Indian Time",
                                          "--format", "json"}));
  ASSERT_EQ(r.status, kExitOk) << r.err;
  // The record carries the minute text of the row that --zone named.
  EXPECT_EQ(nlohmann::json::parse(r.out).at("BirthRecord").at("ZoneMinuteText"), "-30");
}

// Whenever --place chose, one line on standard error says what it took;
// --quiet keeps it quiet.
TEST_F(ReadingPlace, SaysWhichPlaceItTook) {
  const std::vector<std::string> args =
      PlaceBirth({"--place", "Springfield Illinois", "--date", "1975-07-04", "--time", "12:00"});
  const CliResult said = RunTool(args);
  ASSERT_EQ(said.status, kExitOk) << said.err;
  // Coordinates are shown rounded to whole minutes with a degree sign, and the note is one line
  // ending in a newline.
  EXPECT_EQ(said.err,
            "rizuzidi-cli: --place \"Springfield Illinois\" took Springfield, Illinois, United States of America: "
            "39\u00b0 48' N, 89\u00b0 39' W, zone Central Daylight Time,CDT,-5.0\n");
  std::vector<std::string> quiet = args;
  quiet.push_back("--quiet");
  const CliResult hushed = RunTool(quiet);
  EXPECT_EQ(hushed.status, kExitOk);
  EXPECT_EQ(hushed.err, "");
  // --quiet changes only standard error; the reading itself must be byte for byte the same.
  EXPECT_EQ(hushed.out, said.out);
}

// Readings that name no place leave the place boxes as they are.
TEST(ReadingOptions, NoPlaceNoLookup) {
  PlaceFinder finder;
  // Coordinates alone leave the city box empty and report no zone problem, since no place was
  // looked up.
  const FilledInputs f = EntryInputsFrom({{"lat", "41.85"}, {"lon", "-87.65"}}, finder);
  EXPECT_EQ(f.inputs.txtCity, "");
  EXPECT_EQ(f.zoneProblem, std::nullopt);
}

struct FormCase {
  BirthValues values;
  void (*expect)(EntryInputs&);
};

// Each friendlier form fills the same controls as the plain options do.
TEST(ReadingOptions, FriendlierFormsFillTheSameControls) {
  // Each case starts from the start state and sets the controls it expects. For combos, the month
  // index is zero-based, the day index is the day minus 1 (23 gives 22), and the year index is the
  // year minus 1900 (1967 gives 67). Hour and minute indexes equal their values. --zone is matched
  // by abbreviation in any case, by full name, by verbatim row text, or by slot number ("70").
  const std::vector<FormCase> cases{
      {{{"month", "Oct"}}, [](EntryInputs& in) { in.cboMonth = {"October", 9}; }},
      {{{"month", "oct"}}, [](EntryInputs& in) { in.cboMonth = {"October", 9}; }},
      {{{"month", "OCTOBER"}}, [](EntryInputs& in) { in.cboMonth = {"October", 9}; }},
      {{{"month", "10"}}, [](EntryInputs& in) { in.cboMonth = {"October", 9}; }},
      {{{"month", "May"}}, [](EntryInputs& in) { in.cboMonth = {"May", 4}; }},
      {{{"zone", "CDT"}}, [](EntryInputs& in) { in.cboTimeZone = {"Central Daylight Time,CDT,-5.0", 18}; }},
      {{{"zone", "Central Daylight Time"}},
       [](EntryInputs& in) { in.cboTimeZone = {"Central Daylight Time,CDT,-5.0", 18}; }},
      {{{"zone", "ist"}}, [](EntryInputs& in) { in.cboTimeZone = {"Indian Time, IST, +5.3", 34}; }},
      {{{"zone", "Indian Time, IST, +5.3"}}, [](EntryInputs& in) { in.cboTimeZone = {"Indian Time, IST, +5.3", 34}; }},
      {{{"zone", "70"}}, [](EntryInputs& in) { in.cboTimeZone = {"Yukon War Time,YWT,-8.0", 70}; }},
      {{{"date", "1967-10-23"}},
       [](EntryInputs& in) {
         in.cboDate = {"23", 22};
         in.cboMonth = {"October", 9};
         in.cboYear = {"1967", 67};
       }},
      {{{"time", "9:05"}},
       [](EntryInputs& in) {
         in.cboHour = {"9", 9};
         in.cboMinute = {"5", 5};
       }},
      {{{"lat", "41.85"}},
       [](EntryInputs& in) {
         // 0.85 times 60 is 51, so the value is 41 degrees 51 minutes; a positive latitude selects
         // north, which is Member1.
         in.txtLatD = "41";
         in.txtLatM = "51";
         in.optLatSouth = OptionChoice::Member1;
       }},
      {{{"lat", "-0.0001"}},  // rounds to 0° 0', which counts as North
       [](EntryInputs& in) {
         // 0.0001 degrees is 0.006 minutes, which rounds to zero, and a zero value is placed north
         // despite its minus sign.
         in.txtLatD = "0";
         in.txtLatM = "0";
         in.optLatSouth = OptionChoice::Member1;
       }},
      {{{"lon", "-87.65"}},
       [](EntryInputs& in) {
         in.txtLonD = "87";
         in.txtLonM = "39";
         in.optLongEast = OptionChoice::Member1;
       }},
      {{{"lon", "+10.9925"}},  // 10° 59.55' rounds up and carries
       [](EntryInputs& in) {
         // 0.9925 times 60 is 59.55 minutes, which rounds to 60, so a degree is carried: 11
         // degrees 0 minutes.
         in.txtLonD = "11";
         in.txtLonM = "0";
         in.optLongEast = OptionChoice::Member0;
       }},
      {{{"lon", "179.9999"}},
       [](EntryInputs& in) {
         // 0.9999 times 60 is 59.994 minutes, which rounds up and carries to 180 degrees 0
         // minutes. No direction is set here, so it must equal the start state's.
         in.txtLonD = "180";
         in.txtLonM = "0";
       }},
  };
  // One finder serves every case, so each case must get its result from its own values.
  PlaceFinder finder;
  for (const FormCase& c : cases) {
    EntryInputs expected = EntryInputs::StartState();
    c.expect(expected);
    EXPECT_EQ(EntryInputsFrom(c.values, finder).inputs, expected)
        << c.values.begin()->first << "=" << c.values.begin()->second;
  }
}

// A complete reading given by coordinates, with the place text boxes filled by hand; each refusal
// adds one bad or conflicting option to it.
std::vector<std::string> CoordinateBirth(std::vector<std::string> extra) {
  std::vector<std::string> args{"reading", "--name",  "Ann",   "--lat",     "41.85", "--lon",
                                "-87.65",  "--city",  "X",     "--state",   "Y",     "--country",
                                "Z",       "--today", "2026-12-12"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

class FormRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(FormRefusal, SaysWhyAndPrintsNothing) {
  const CliResult r = RunTool(GetParam().args);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// Zone names and abbreviations that fit several rows are refused with each row listed by slot.
// Unknown and partial names ("Central") are refused outright. Month prefixes other than the
// accepted forms ("Oc", "Octo") fail. Decimal degrees must be plain signed numbers within range,
// so exponents, "nan", a doubled sign, a comma or an empty value are refused. Each long form
// excludes its short counterparts.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FormRefusal,
    ::testing::Values(
        Refusal{CoordinateBirth({"--zone", "NST"}), kExitUsage,
                "\"NST\" names more than one row; give the slot or the row text of one of them:\n"
                "  50  Newfoundland Standard Time,NST,-3.5\n  52  North Sumatra Time,NST,+6.5"},
        Refusal{CoordinateBirth({"--zone", "South Australia Daylight Time"}), kExitUsage,
                "  56  South Australia Daylight Time,SAD,+10.5\n  57  South Australia Daylight Time,SDT,+10.5"},
        Refusal{CoordinateBirth({"--zone", "Mars Time"}), kExitUsage, "a zone name or an abbreviation"},
        Refusal{CoordinateBirth({"--zone", "Central"}), kExitUsage, "a zone name or an abbreviation"},
        Refusal{CoordinateBirth({"--month", "Octo"}), kExitUsage, "--month: expected a month name"},
        Refusal{CoordinateBirth({"--month", "Oc"}), kExitUsage, "--month: expected a month name"},
        Refusal{CoordinateBirth({"--month", "0"}), kExitUsage, "--month"},
        Refusal{CoordinateBirth({"--lat", "90.01"}), kExitUsage, "--lat: expected signed decimal degrees within 90"},
        Refusal{CoordinateBirth({"--lon", "-180.5"}), kExitUsage, "--lon: expected signed decimal degrees within 180"},
        Refusal{CoordinateBirth({"--lon", "1e2"}), kExitUsage, "--lon: expected signed decimal degrees"},
        Refusal{CoordinateBirth({"--lon", "nan"}), kExitUsage, "--lon: expected signed decimal degrees"},
        Refusal{CoordinateBirth({"--lon", "+-5"}), kExitUsage, "--lon: expected signed decimal degrees"},
        Refusal{CoordinateBirth({"--lon", "41,85"}), kExitUsage, "--lon: expected signed decimal degrees"},
        Refusal{CoordinateBirth({"--lon", ""}), kExitUsage, "--lon: expected signed decimal degrees"},
        Refusal{CoordinateBirth({"--lat", "1", "--lat-deg", "2"}), kExitUsage,
                "--lat and --lat-deg exclude each other"},
        Refusal{CoordinateBirth({"--west"}), kExitUsage, "--lon and --west exclude each other"},
        Refusal{CoordinateBirth({"--date", "1967-10-23", "--day", "3"}), kExitUsage,
                "--date and --day exclude each other"},
        Refusal{CoordinateBirth({"--time", "14:30", "--minute", "3"}), kExitUsage,
                "--time and --minute exclude each other"},
        Refusal{CoordinateBirth({"--date", "1899-12-31"}), kExitUsage, "--date (year 1900-2050)"},
        Refusal{CoordinateBirth({"--date", "1967-13-01"}), kExitUsage, "--date (month 01-12)"},
        Refusal{CoordinateBirth({"--date", "1967-10-32"}), kExitUsage, "--date (day 01-31)"},
        Refusal{CoordinateBirth({"--date", "23.10.1967"}), kExitUsage, "--date: expected a date YYYY-MM-DD"},
        Refusal{CoordinateBirth({"--time", "24:00"}), kExitUsage, "--time (hour 0-23)"},
        Refusal{CoordinateBirth({"--time", "2pm"}), kExitUsage, "--time: expected a clock time HH:MM"}));
// (A day its month lacks, 1999-06-31, is no malformed value: the validation
// refuses it, as in the window; see ValidationWithPlaceForms.)

}  // namespace
}  // namespace rizu::cli
