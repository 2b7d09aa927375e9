#pragma once

#include <string>
#include <vector>

#include "core/command/calculate_command.h"
#include "core/reading/html_sink.h"
#include "core/reading/run_recorder.h"
#include "web/json_out.h"

namespace rizu::web {

// The members of a calculation's result, into the open object: the
// report's members as the core walks them (core/report/calculation_report.h:
// BirthRecord, RetroFlags, Reading with its text and runs, StageFailures,
// StageFailureReasons, Chart, MoonChart, Calendar), then what the page
// shows beside them: Html (the reading as the tool's HTML form writes it,
// with the calendar picture at its end), CalendarSvg, CalendarTitle and
// CalendarDescription (empty when the birth date is no calendar day), and
// Owner, the printout's header (Name, Birth, Place, Title).
void WriteReadingMembers(JsonOut& json, const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                         const std::vector<ReadingRun>& runs, const HtmlSink& html);

}  // namespace rizu::web
