/*
 * Adds the `calendar` subcommand and runs it. Parsed options land in a shared CalendarOptions,
 * which the callback hands to PrintCalendar. PrintCalendar picks a mode from which options were
 * present, builds the calendar for one birth date or for a range of days, and prints it as text,
 * JSON or SVG. A bad combination or a bad date throws UsageError, which the tool's parse step
 * reports with status 64.
 */
#include "cli/calendar_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "cli/calendar_json.h"
#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu::cli {
namespace {

struct CalendarOptions {
  std::string from;
  std::string to;
  std::string date;
  std::string format = "text";
};

void PrintCalendar(const CalendarOptions& o, const CLI::App& sub) {
  // The mode comes from whether options were given, not from their values. Giving --date together
  // with --from or --to is refused, and so is giving neither; --from without --to, or --to without
  // --from, is refused next.
  const bool byDate = sub.count("--date") > 0;
  const bool byRange = sub.count("--from") > 0 || sub.count("--to") > 0;
  if (byDate == byRange) throw UsageError("give either --date, or both --from and --to");
  if (byRange && (sub.count("--from") == 0 || sub.count("--to") == 0)) throw UsageError("give both --from and --to");
  RetrogradeCalendar calendar;
  if (byDate) {
    calendar = BirthCalendar(ParseStationTableDate(o.date, "--date"));
  } else {
    const CivilDate from = ParseStationTableDate(o.from, "--from");
    const CivilDate to = ParseStationTableDate(o.to, "--to");
    // Dates are compared as day counts. Equal dates pass and give a one-day range.
    if (DaysFromCivil(from.year, from.month, from.day) > DaysFromCivil(to.year, to.month, to.day)) {
      throw UsageError("--from " + o.from + " is after --to " + o.to);
    }
    calendar = RangeCalendar(from, to);
  }
  if (o.format == "json") {
    std::string text;
    JsonWriter json(text, 2);
    WriteCalendarJson(json, calendar);
    std::cout << text << "\n";
  } else if (o.format == "svg") {
    std::cout << CalendarSvg(calendar);
  } else {
    std::cout << CalendarText(calendar);
  }
  std::cout.flush();
}

}  // namespace

void AddCalendarCommand(CLI::App& app, int& exitStatus) {
  // Shared so that the options outlive this function: the callback keeps its own pointer and reads
  // the values the parser stored into them.
  auto opts = std::make_shared<CalendarOptions>();
  CLI::App* sub = app.add_subcommand(
      "calendar",
      "The retrograde periods that overlap a range of days (--from, --to) or the six months either side of a birth "
      "date (--date), planet by planet, with their stations in UT");
  sub->add_option("--from", opts->from, "First day, YYYY-MM-DD");
  sub->add_option("--to", opts->to, "Last day, YYYY-MM-DD");
  sub->add_option("--date", opts->date, "Birth date, YYYY-MM-DD: the picture of the reading");
  sub->add_option("--format", opts->format, "text (one period a line), json or svg (default: text)")
      ->check(CLI::IsMember({"text", "json", "svg"}));
  // Runs only after parsing succeeded. A throw from PrintCalendar skips the status assignment, and
  // exitStatus refers to the caller's variable, read once parsing returns.
  sub->callback([opts, sub, &exitStatus] {
    PrintCalendar(*opts, *sub);
    exitStatus = kExitOk;
  });
}

}  // namespace rizu::cli
