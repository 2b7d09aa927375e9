#include "cli/batch_reading.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/csv_records.h"
#include "cli/json_report.h"
#include "entry/command/calculate_command.h"
#include "entry/command/validation.h"
#include "reading/run_recorder.h"

namespace rizu::cli {
namespace {

constexpr int kExitNoAtlas = 1;  // the places module or its atlas is missing

std::vector<std::string> ReadHeader(CsvReader& reader) {
  const std::optional<CsvRecord> header = reader.Next();
  if (!header) throw UsageError("--batch: the input is empty; its first line must name the columns");
  if (header->fault) throw UsageError("--batch: the header line: " + *header->fault);
  std::vector<std::string> columns = header->fields;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& c = columns[i];
    const bool known = std::any_of(kBirthOptions.begin(), kBirthOptions.end(),
                                   [&](const BirthOption& o) { return c == o.name; });
    if (!known) {
      std::string names;
      for (const BirthOption& o : kBirthOptions) names += std::string(names.empty() ? "" : ",") + o.name;
      throw UsageError("--batch: the header names an unknown column \"" + c + "\"; columns are " + names);
    }
    if (std::find(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(i), c) !=
        columns.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw UsageError("--batch: the header names the column \"" + c + "\" twice");
    }
  }
  return columns;
}

nlohmann::ordered_json Refusal(std::size_t line, int status, const std::string& message) {
  return {{"row", line}, {"status", status}, {"message", message}};
}

// The calculate commands of a batch, one for each "today" the rows name
// (mostly one), each living for the whole batch as the window's does for
// the whole run.
class Commands {
 public:
  CalculateCommand& For(const BirthValues& values) {
    const auto today = values.find("today");
    const std::string key = today == values.end() ? std::string() : today->second;
    std::unique_ptr<CalculateCommand>& command = byToday_[key];
    if (!command) command = std::make_unique<CalculateCommand>(TodayFrom(values));
    return *command;
  }

 private:
  std::map<std::string, std::unique_ptr<CalculateCommand>> byToday_;
};

// The answer for one row, as the single reading would give it.
nlohmann::ordered_json AnswerRow(const CsvRecord& row, const std::vector<std::string>& columns,
                                 const BirthValues& commandLine, PlaceFinder& places, Commands& commands) {
  if (row.fault) return Refusal(row.line, kExitUsage, *row.fault);
  if (row.fields.size() != columns.size()) {
    return Refusal(row.line, kExitUsage,
                   "the row has " + std::to_string(row.fields.size()) + " fields; the header names " +
                       std::to_string(columns.size()) + " columns");
  }
  BirthValues values = commandLine;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!row.fields[i].empty()) values[columns[i]] = row.fields[i];
  }
  try {
    const FilledInputs filled = EntryInputsFrom(values, places);
    CalculateCommand& command = commands.For(values);
    if (const auto failed = FirstFailedRule(filled.inputs)) return Refusal(row.line, kExitInvalidInput, failed->message);
    if (filled.zoneProblem) return Refusal(row.line, kExitUsage, *filled.zoneProblem);
    RunRecorder runs;
    const std::vector<std::string> failures = command.Run(filled.inputs, runs);
    return {{"row", row.line}, {"status", kExitOk}, {"reading", BuildJsonReport(command, failures, runs.Runs())}};
  } catch (const UsageError& e) {
    return Refusal(row.line, kExitUsage, e.what());
  } catch (const std::runtime_error& e) {
    return Refusal(row.line, kExitNoAtlas, e.what());
  }
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, const BirthValues& commandLine) {
  CsvReader reader(in);
  const std::vector<std::string> columns = ReadHeader(reader);
  PlaceFinder places;
  Commands commands;
  bool anyFailed = false;
  while (const std::optional<CsvRecord> row = reader.Next()) {
    const nlohmann::ordered_json answer = AnswerRow(*row, columns, commandLine, places, commands);
    anyFailed = anyFailed || answer.at("status") != kExitOk;
    // One line per answer; bytes that are not UTF-8 become U+FFFD, as in
    // the single reading's JSON.
    out << answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
  out.flush();
  return anyFailed ? kExitInvalidInput : kExitOk;
}

}  // namespace rizu::cli
