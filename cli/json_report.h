#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "entry/command/calculate_command.h"
#include "reading/run_recorder.h"

namespace rizu::cli {

// The whole result of one calculation as one JSON object, keyed by the
// names the values carry in the program. `readingRuns` is the reading as the
// sink received it; "Reading" holds its text and its runs in order.
nlohmann::ordered_json BuildJsonReport(const CalculateCommand& command, const std::vector<std::string>& failedSteps,
                                       const std::vector<ReadingRun>& readingRuns = {});

// Serialises as UTF-8; invalid byte sequences from hostile input become
// U+FFFD instead of aborting the output.
std::string DumpJson(const nlohmann::ordered_json& j);

}  // namespace rizu::cli
