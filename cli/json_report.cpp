/*
 * Writes one calculation as a JSON report object. The calendar is built from the record's birth
 * date, and the reading is written by a callback the caller passes in.
 */
#include "cli/json_report.h"

#include "core/report/calculation_report.h"

namespace rizu::cli {

void WriteJsonReport(JsonWriter& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                     const std::function<void(JsonWriter&)>& writeReading, CalendarJsonCache* calendarParts) {
  json.BeginObject();
  WriteReportMembers(json, command, failedSteps, BirthRecordCalendar(command.Record()), writeReading,
                     CalendarPeriodsJson{calendarParts});
  json.EndObject();
}

std::string JsonReportText(const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                           const std::vector<ReadingRun>& readingRuns) {
  std::string out;
  JsonWriter json(out, 2);
  // Indented by two, so no cache is passed: Raw throws on an indented writer.
  WriteJsonReport(json, command, failedSteps, [&](JsonWriter& j) { WriteReadingRuns(j, readingRuns); });
  return out;
}

}  // namespace rizu::cli
