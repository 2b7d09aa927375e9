#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/calendar_json.h"
#include "cli/json_writer.h"
#include "core/command/calculate_command.h"
#include "core/reading/run_recorder.h"

namespace rizu::cli {

// The whole result of one calculation as one JSON object, the report's
// members as the core walks them (core/report/calculation_report.h);
// `writeReading` writes the value of its "Reading". A compact writer may
// take the calendar's periods from a cache.
void WriteJsonReport(JsonWriter& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                     const std::function<void(JsonWriter&)>& writeReading, CalendarJsonCache* calendarParts = nullptr);

// The report as `reading --format json` prints it, indented by two spaces,
// with the reading made of `readingRuns`.
std::string JsonReportText(const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                           const std::vector<ReadingRun>& readingRuns = {});

}  // namespace rizu::cli
