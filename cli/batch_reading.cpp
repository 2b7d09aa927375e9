#include "cli/batch_reading.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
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
    const bool known = std::any_of(std::begin(kBirthOptions), std::end(kBirthOptions),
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

std::string DumpLine(const nlohmann::ordered_json& j) {
  // Bytes that are not UTF-8 become U+FFFD, as in the single reading's JSON.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

struct Answer {
  int status = 0;
  std::string line;  // the JSON object, without its line break
};

Answer Refusal(std::size_t line, int status, const std::string& message) {
  return {status, DumpLine(nlohmann::ordered_json{{"row", line}, {"status", status}, {"message", message}})};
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

// The written JSON of the readings of a batch. A reading is its runs alone,
// and a batch has few distinct ones (one for each set of retrograde
// planets), so each is written once and its text kept; writing the reading
// again is most of the cost of a row otherwise.
class ReadingDumps {
 public:
  // The compact JSON of the report's "Reading" for these runs; `reading`
  // makes that JSON when these runs have not been written before.
  template <class MakeReading>
  const std::string& Of(const std::vector<ReadingRun>& runs, const MakeReading& reading) {
    const auto known = dumps_.find(runs);
    if (known != dumps_.end()) return known->second;
    if (dumps_.size() >= kMostKept) {
      spare_ = DumpLine(reading());
      return spare_;
    }
    return dumps_.emplace(runs, DumpLine(reading())).first->second;
  }

 private:
  static constexpr std::size_t kMostKept = 1024;  // 256 flag sets, and room for partial readings
  struct RunsLess {
    static auto Key(const ReadingRun& r) {
      return std::tie(r.text, r.bold, r.underline, r.color.red, r.color.green, r.color.blue);
    }
    bool operator()(const std::vector<ReadingRun>& a, const std::vector<ReadingRun>& b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](const ReadingRun& x, const ReadingRun& y) { return Key(x) < Key(y); });
    }
  };
  std::map<std::vector<ReadingRun>, std::string, RunsLess> dumps_;
  std::string spare_;
};

// The answer line of a row that gave a reading: the report as the single
// reading's JSON holds it, its "Reading" taken from the dumps already made.
std::string ReadingLine(std::size_t line, int status, const CalculateCommand& command,
                        const std::vector<std::string>& failures, const std::vector<ReadingRun>& runs,
                        ReadingDumps& dumps) {
  // The report is built without the reading's runs; its "Reading" is then
  // written from the runs, or taken from an earlier row with the same ones.
  const nlohmann::ordered_json report = BuildJsonReport(command, failures);
  const auto reading = [&] { return BuildJsonReport(command, failures, runs).at("Reading"); };
  std::string out = "{\"row\":" + std::to_string(line) + ",\"status\":" + std::to_string(status) + ",\"reading\":{";
  bool first = true;
  for (const auto& [key, value] : report.items()) {
    if (!first) out += ',';
    first = false;
    out += DumpLine(key);
    out += ':';
    out += key == "Reading" ? dumps.Of(runs, reading) : DumpLine(value);
  }
  out += "}}";
  return out;
}

// The answer for one row, as the single reading would give it.
Answer AnswerRow(const CsvRecord& row, const std::vector<std::string>& columns, const BirthValues& commandLine,
                 PlaceFinder& places, Commands& commands, ReadingDumps& dumps) {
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
    if (const auto failed = FirstFailedRule(filled.inputs)) {
      return Refusal(row.line, kExitInvalidInput, failed->message);
    }
    if (filled.zoneProblem) return Refusal(row.line, kExitUsage, *filled.zoneProblem);
    RunRecorder runs;
    const std::vector<std::string> failures = command.Run(filled.inputs, runs);
    // As the single reading: written, with 65 when a step failed.
    const int status = failures.empty() ? kExitOk : kExitStepFailed;
    return {status, ReadingLine(row.line, status, command, failures, runs.Runs(), dumps)};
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
  ReadingDumps dumps;
  bool anyFailed = false;
  while (const std::optional<CsvRecord> row = reader.Next()) {
    const Answer answer = AnswerRow(*row, columns, commandLine, places, commands, dumps);
    anyFailed = anyFailed || answer.status != kExitOk;
    out << answer.line << '\n';
  }
  out.flush();
  return anyFailed ? kExitInvalidInput : kExitOk;
}

}  // namespace rizu::cli
