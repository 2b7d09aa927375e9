#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/calendar_json.h"
#include "cli/json_writer.h"
#include "core/command/calculate_command.h"
#include "core/reading/run_recorder.h"

namespace rizu::cli {

// The reading as the sink received it: "text", all of it, and "runs", each
// run's text with its bold, underline and colour, in order.
void WriteReadingJson(JsonWriter& json, const std::vector<ReadingRun>& runs);

// The whole result of one calculation as one JSON object, keyed by the
// names the values carry in the program; `writeReading` writes the value of
// its "Reading". A compact writer may take the calendar's parts from a
// cache.
void WriteJsonReport(JsonWriter& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                     const std::function<void(JsonWriter&)>& writeReading, CalendarJsonCache* calendarParts = nullptr);

// The report as `reading --format json` prints it, indented by two spaces,
// with the reading made of `readingRuns`.
std::string JsonReportText(const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                           const std::vector<ReadingRun>& readingRuns = {});

}  // namespace rizu::cli
