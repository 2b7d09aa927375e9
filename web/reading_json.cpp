/*
 * Writes a calculation's result into a JSON object the caller has already opened. The report's
 * members come first, then the page's HTML and the calendar members, and last the Owner object
 * built from the birth record.
 */
#include "web/reading_json.h"

#include <optional>

#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"
#include "core/reading/reading_owner.h"
#include "core/report/calculation_report.h"

namespace rizu::web {
namespace {

// The printout's header: whose reading, born when, where.
void WriteOwner(JsonOut& json, const BirthRecord& r) {
  const ReadingOwner owner = OwnerOfRecord(r);
  json.BeginObject();
  json.Member("Name", owner.name);
  json.Member("Birth", owner.birth);
  json.Member("Place", owner.place);
  json.Member("Title", ReadingTitle(owner));
  json.EndObject();
}

}  // namespace

void WriteReadingMembers(JsonOut& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                         const std::vector<ReadingRun>& runs, const HtmlSink& html) {
  const BirthRecord& record = command.Record();
  // With no calendar for the birth record, the SVG, title and description are empty strings.
  const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(record);
  // The callback lets the report write the recorded runs wherever it places them.
  WriteReportMembers(json, command, failedSteps, calendar, [&](JsonOut& j) { WriteReadingRuns(j, runs); });
  const std::string svg = calendar ? CalendarSvg(*calendar) : std::string();
  json.Member("Html", html.Document(svg));
  json.Member("CalendarSvg", svg);
  json.Member("CalendarTitle", calendar ? CalendarTitle(*calendar) : std::string());
  json.Member("CalendarDescription", calendar ? CalendarDescription(*calendar) : std::string());
  // Key must come first because WriteOwner writes a bare nested object as this member's value.
  json.Key("Owner");
  WriteOwner(json, record);
}

}  // namespace rizu::web
