#include "cli/reading_command.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <string>

#include "cli/calendar_json.h"
#include "cli/chart_json.h"
#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "entry/command/calculate_command.h"
#include "entry/record/entry_inputs.h"
#include "entry/record/time_zone_table.h"
#include "entry/command/validation.h"
#include "entry/ground/message_text.h"
#include "entry/ground/utf8_text.h"
#include "reading/html_sink.h"
#include "retro/calendar/calendar_svg.h"
#include "reading/plain_text_sink.h"
#include "reading/rtf_sink.h"
#include "reading/run_recorder.h"

namespace rizu::cli {
namespace {

// What the options of `reading` hold before they become entry inputs. An
// option left out keeps the entry window's start state.
struct ReadingOptions {
  std::string name, day, month, year, hour, minute, zone;
  bool dst = false, north = false, south = false, east = false, west = false;
  std::string latDeg, latMin, lonDeg, lonMin, city, state, country;
  std::string format = "text";
  std::string today;
};

int MonthIndex(const std::string& text) {
  for (int m = 1; m <= 12; ++m) {
    std::string name = MonthName(m);
    if (std::equal(name.begin(), name.end(), text.begin(), text.end(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                               std::tolower(static_cast<unsigned char>(b)); })) {
      return m - 1;
    }
  }
  return ParseIntInRange(text, 1, 12, "--month (a month name or 1-12)") - 1;
}

ListChoice ChooseZone(const std::string& text) {
  TimeZoneTable zones;
  LoadTimeZoneTable(zones);
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    if (zones.ZoneRowText[static_cast<std::size_t>(slot)] == text) return {text, slot};
  }
  const int slot = ParseIntInRange(text, 0, kZoneRowsUsed - 1, "--zone (a slot 0-70 or a row text)");
  return {zones.ZoneRowText[static_cast<std::size_t>(slot)], slot};
}

ListChoice ChooseNumber(const std::string& text, int low, int high, const char* what) {
  const int v = ParseIntInRange(text, low, high, what);
  return {std::to_string(v), v - low};
}

// The degree and minute boxes hold at most three characters, counted as
// the box counts them (an accented letter is one).
constexpr std::size_t kDegreeBoxLength = 3;

std::string DegreeBox(const std::string& text, const char* what) {
  if (Utf16Length(text) > kDegreeBoxLength) {
    throw UsageError(std::string(what) + ": at most 3 characters, got " + QuotedForMessage(text));
  }
  return text;
}

// The document forms of the reading. An empty --format names none of them.
bool IsReadingFormat(const std::string& format) {
  return format == "text" || format == "html" || format == "rtf" || format == "json";
}

EntryInputs ToEntryInputs(const ReadingOptions& o, CLI::App& sub) {
  EntryInputs in = EntryInputs::StartState();
  const auto given = [&](const char* opt) { return sub.count(opt) > 0; };
  if (given("--name")) in.txtName = o.name;
  if (given("--day")) in.cboDate = ChooseNumber(o.day, 1, 31, "--day");
  if (given("--month")) in.cboMonth = ChooseMonth(MonthIndex(o.month));
  if (given("--year")) in.cboYear = ChooseNumber(o.year, kFirstYear, kLastYear, "--year");
  if (given("--hour")) in.cboHour = ChooseNumber(o.hour, 0, 23, "--hour");
  if (given("--minute")) in.cboMinute = ChooseNumber(o.minute, 0, 59, "--minute");
  if (given("--zone")) in.cboTimeZone = ChooseZone(o.zone);
  if (o.dst) in.chkDST = CheckState::Ticked;
  if (o.north && o.south) throw UsageError("--north and --south exclude each other");
  if (o.east && o.west) throw UsageError("--east and --west exclude each other");
  if (o.south) in.optLatSouth = OptionChoice::Member0;
  if (o.north) in.optLatSouth = OptionChoice::Member1;
  if (o.east) in.optLongEast = OptionChoice::Member0;
  if (o.west) in.optLongEast = OptionChoice::Member1;
  if (given("--lat-deg")) in.txtLatD = DegreeBox(o.latDeg, "--lat-deg");
  if (given("--lat-min")) in.txtLatM = DegreeBox(o.latMin, "--lat-min");
  if (given("--lon-deg")) in.txtLonD = DegreeBox(o.lonDeg, "--lon-deg");
  if (given("--lon-min")) in.txtLonM = DegreeBox(o.lonMin, "--lon-min");
  if (given("--city")) in.txtCity = o.city;
  if (given("--state")) in.txtState = o.state;
  if (given("--country")) in.txtCountry = o.country;
  return in;
}

// Names on stderr the steps of the calculation that failed, each with its
// reason on a line of its own, so that an empty or partial reading never
// passes unnoticed; the JSON form also lists them under "StageFailures" and
// "StageFailureReasons".
constexpr std::size_t kShownReasonLimit = 200;

void ReportFailures(const std::vector<StageFailure>& failures) {
  if (failures.empty()) return;
  std::cerr << "rizuzidi-cli: steps that failed:";
  for (const StageFailure& f : failures) std::cerr << ' ' << f.step;
  std::cerr << "\n";
  for (const StageFailure& f : failures) {
    std::cerr << "rizuzidi-cli:   " << f.step << ": " << EscapedForMessage(f.reason, kShownReasonLimit) << "\n";
  }
}

int RunReading(const ReadingOptions& o, CLI::App& sub) {
  if (!IsReadingFormat(o.format)) {
    throw UsageError("--format: expected text, html, rtf or json, got " + QuotedForMessage(o.format));
  }
  const EntryInputs in = ToEntryInputs(o, sub);
  TodayClock today = SystemToday;
  if (sub.count("--today") > 0) {
    const CivilDate fixed = ParseIsoDate(o.today, "--today");
    today = [fixed] { return fixed; };
  }
  if (const auto failed = FirstFailedRule(in)) {
    std::cerr << failed->message << "\n";
    return kExitInvalidInput;
  }
  CalculateCommand command(today);
  std::vector<std::string> failures;
  if (o.format == "json") {
    RunRecorder runs;
    failures = command.Run(in, runs);
    std::cout << DumpJson(BuildJsonReport(command, failures, runs.Runs())) << "\n";
  } else if (o.format == "html") {
    HtmlSink html;
    failures = command.Run(in, html);
    const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(command.Record());
    std::cout << html.Document(calendar ? CalendarSvg(*calendar) : std::string());
  } else if (o.format == "rtf") {
    RtfSink rtf;
    failures = command.Run(in, rtf);
    std::cout << rtf.Document();
  } else {
    // The reading box's characters exactly: CR LF breaks, nothing added.
    PlainTextSink text;
    failures = command.Run(in, text);
    std::cout << text.Text();
    PrintChartTable(std::cout, command);
  }
  std::cout.flush();
  ReportFailures(command.Failures());
  // The reading stays written, as the window shows it; the status tells a
  // script that part of it is missing.
  return command.Failures().empty() ? kExitOk : kExitStepFailed;
}

}  // namespace

void AddReadingCommand(CLI::App& app, int& exitStatus) {
  auto opts = std::make_shared<ReadingOptions>();
  CLI::App* sub = app.add_subcommand("reading", "Compose the past-life reading for one birth");
  sub->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  sub->add_option("--name", opts->name, "Name (txtName)");
  sub->add_option("--day", opts->day, "Day of the month, 1-31");
  sub->add_option("--month", opts->month, "Month: a name (January) or 1-12");
  sub->add_option("--year", opts->year, "Year, 1900-2050");
  sub->add_option("--hour", opts->hour, "Hour of the local clock time, 0-23");
  sub->add_option("--minute", opts->minute, "Minute, 0-59");
  sub->add_option("--zone", opts->zone, "Time zone: a slot 0-70 or its row text (see `zones`)");
  sub->add_flag("--dst", opts->dst, "Daylight saving time was in force");
  sub->add_option("--lat-deg", opts->latDeg, "Latitude degrees, as typed");
  sub->add_option("--lat-min", opts->latMin, "Latitude minutes, as typed");
  sub->add_flag("--north", opts->north, "Latitude north (the default)");
  sub->add_flag("--south", opts->south, "Latitude south");
  sub->add_option("--lon-deg", opts->lonDeg, "Longitude degrees, as typed");
  sub->add_option("--lon-min", opts->lonMin, "Longitude minutes, as typed");
  sub->add_flag("--east", opts->east, "Longitude east (the default)");
  sub->add_flag("--west", opts->west, "Longitude west");
  sub->add_option("--city", opts->city, "City");
  sub->add_option("--state", opts->state, "State");
  sub->add_option("--country", opts->country, "Country");
  sub->add_option("--format", opts->format, "Output form of the reading (default: text)")->check(CLI::IsMember({"text", "html", "rtf", "json"}));
  sub->add_option("--today", opts->today, "Today's date, YYYY-MM-DD (default: the system clock)");
  sub->callback([opts, sub, &exitStatus] { exitStatus = RunReading(*opts, *sub); });
}

void AddZonesCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("zones", "List the time-zone table: slot, row text, hour text, minute text");
  sub->callback([] {
    TimeZoneTable zones;
    LoadTimeZoneTable(zones);
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(kZoneRowsUsed); ++slot) {
      std::cout << slot << '\t' << zones.ZoneRowText[slot] << '\t' << zones.ZoneHourText[slot] << '\t'
                << zones.ZoneMinuteText[slot] << '\n';
    }
  });
}

}  // namespace rizu::cli
