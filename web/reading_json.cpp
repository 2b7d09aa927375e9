#include "web/reading_json.h"

#include <algorithm>
#include <optional>

#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"
#include "core/ground/civil_date.h"
#include "core/report/calculation_report.h"

namespace rizu::web {
namespace {

std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  auto first = std::find_if_not(text.begin(), text.end(), blank);
  auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), blank).base();
  return std::string(first, last);
}

std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// The printout's header: whose reading, born when, where.
void WriteOwner(JsonOut& json, const BirthRecord& r) {
  const std::string name = Trimmed(r.Name);
  const std::string time = TwoDigits(r.Hour) + ":" + TwoDigits(r.Minute);
  std::string birth;
  if (IsValidDate(r.Year, r.Month, r.Day)) {
    birth = std::to_string(r.Day) + " " + MonthName(r.Month) + " " + std::to_string(r.Year) + ", " + time;
  } else {
    birth = std::to_string(r.Year) + "-" + TwoDigits(r.Month) + "-" + TwoDigits(r.Day) + ", " + time;
  }
  std::string place;
  for (const std::string* part : {&r.City, &r.State, &r.Country}) {
    const std::string text = Trimmed(*part);
    if (text.empty()) continue;
    if (!place.empty()) place += ", ";
    place += text;
  }
  json.BeginObject();
  json.Member("Name", name);
  json.Member("Birth", birth);
  json.Member("Place", place);
  json.Member("Title", name.empty() ? std::string("Rizu Zidi Zorivuvav reading")
                                    : "Rizu Zidi Zorivuvav reading for " + name);
  json.EndObject();
}

}  // namespace

void WriteReadingMembers(JsonOut& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                         const std::vector<ReadingRun>& runs, const HtmlSink& html) {
  const BirthRecord& record = command.Record();
  const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(record);
  WriteReportMembers(json, command, failedSteps, calendar, [&](JsonOut& j) { WriteReadingRuns(j, runs); });
  const std::string svg = calendar ? CalendarSvg(*calendar) : std::string();
  json.Member("Html", html.Document(svg));
  json.Member("CalendarSvg", svg);
  json.Member("CalendarTitle", calendar ? CalendarTitle(*calendar) : std::string());
  json.Member("CalendarDescription", calendar ? CalendarDescription(*calendar) : std::string());
  json.Key("Owner");
  WriteOwner(json, record);
}

}  // namespace rizu::web
