#include "cli/batch_reading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/csv_records.h"
#include "cli/json_report.h"
#include "core/command/calculate_command.h"
#include "core/command/validation.h"
#include "core/reading/run_recorder.h"
#include "core/report/calculation_report.h"

namespace rizu::cli {
namespace {

constexpr int kExitNoAtlas = 1;  // a failure of the place look-up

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

// Writes the answer line of a refused row into `out`; returns its status.
int Refusal(std::string& out, std::size_t line, int status, const std::string& message) {
  JsonWriter json(out);
  json.BeginObject();
  json.Member("row", line);
  json.Member("status", status);
  json.Member("message", message);
  json.EndObject();
  return status;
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

// The reading of one row as the sink received it. Its texts are kept in one
// buffer that the next row reuses, so that a row costs no allocation.
class RowReading : public ReadingSink {
 public:
  void Clear() {
    underline_ = false;
    text_.clear();
    runs_.clear();
  }
  void SetUnderline(bool on) override { underline_ = on; }
  void AppendText(bool bold, TextColor color, std::string_view text) override {
    runs_.push_back({text_.size(), text.size(), bold, underline_, color});
    text_ += text;
  }
  // The same runs as a RunRecorder would have kept.
  std::vector<ReadingRun> Runs() const {
    std::vector<ReadingRun> runs;
    runs.reserve(runs_.size());
    for (const Run& r : runs_) runs.push_back({text_.substr(r.offset, r.size), r.bold, r.underline, r.color});
    return runs;
  }

 private:
  struct Run {
    std::size_t offset;
    std::size_t size;
    bool bold;
    bool underline;
    TextColor color;
  };
  bool underline_ = false;
  std::string text_;
  std::vector<Run> runs_;
};

bool Failed(const std::vector<std::string>& failures, std::string_view step) {
  return std::find(failures.begin(), failures.end(), step) != failures.end();
}

std::string CompactReading(const std::vector<ReadingRun>& runs) {
  std::string out;
  JsonWriter json(out);
  WriteReadingRuns(json, runs);
  return out;
}

// The written JSON of the readings of a batch. A reading that was composed
// to its end is its retrograde flags written out with the fixed texts, and a
// batch has few distinct sets of flags (at most 256), so each is written
// once and its text kept: writing the reading again is most of the cost of
// a row otherwise. A reading cut short is written from its own runs.
class ReadingDumps {
 public:
  std::string_view Of(const CalculateCommand& command, const std::vector<std::string>& failures,
                      const RowReading& reading) {
    if (Failed(failures, "LoadReadingTexts") || Failed(failures, "ComposeReading")) {
      spare_ = CompactReading(reading.Runs());
      return spare_;
    }
    const auto& flags = command.Reading().RetroFlags;
    const auto known = dumps_.find(flags);
    if (known != dumps_.end()) return known->second;
    return dumps_.emplace(flags, CompactReading(reading.Runs())).first->second;
  }

 private:
  std::map<std::array<std::int16_t, kReadingSlotCount>, std::string> dumps_;
  std::string spare_;
};

// The answer line of a row that gave a reading: the report as the single
// reading's JSON holds it, on one line.
void WriteReadingLine(std::string& out, std::size_t line, int status, const CalculateCommand& command,
                      const std::vector<std::string>& failures, std::string_view reading,
                      CalendarJsonCache& calendarParts) {
  JsonWriter json(out);
  json.BeginObject();
  json.Member("row", line);
  json.Member("status", status);
  json.Key("reading");
  WriteJsonReport(json, command, failures, [&](JsonWriter& j) { j.Raw(reading); }, &calendarParts);
  json.EndObject();
}

// What a batch keeps from row to row.
struct Batch {
  std::vector<std::string> columns;
  BirthValues commandLine;
  // The values of the current row: the command line's, with the row's
  // non-empty fields over them. Kept from row to row, so that its entries
  // are overwritten rather than made again.
  BirthValues values;
  PlaceFinder places;
  Commands commands;
  RowReading reading;
  ReadingDumps dumps;
  CalendarJsonCache calendarParts;
};

// Writes the answer line for one row into `out`, as the single reading would
// give it; returns its status.
int AnswerRow(std::string& out, const CsvRecord& row, Batch& batch) {
  const std::vector<std::string>& columns = batch.columns;
  if (row.fault) return Refusal(out, row.line, kExitUsage, *row.fault);
  if (row.fields.size() != columns.size()) {
    return Refusal(out, row.line, kExitUsage,
                   "the row has " + std::to_string(row.fields.size()) + " fields; the header names " +
                       std::to_string(columns.size()) + " columns");
  }
  BirthValues& values = batch.values;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& column = columns[i];
    if (!row.fields[i].empty()) {
      values[column] = row.fields[i];
    } else if (const auto given = batch.commandLine.find(column); given != batch.commandLine.end()) {
      values[column] = given->second;
    } else if (const auto previous = values.find(column); previous != values.end()) {
      values.erase(previous);
    }
  }
  try {
    const FilledInputs filled = EntryInputsFrom(values, batch.places);
    CalculateCommand& command = batch.commands.For(values);
    if (const auto failed = FirstFailedRule(filled.inputs)) {
      return Refusal(out, row.line, kExitInvalidInput, failed->message);
    }
    if (filled.zoneProblem) return Refusal(out, row.line, kExitUsage, *filled.zoneProblem);
    RowReading& reading = batch.reading;
    reading.Clear();
    const std::vector<std::string> failures = command.Run(filled.inputs, reading);
    // As the single reading: written, with 65 when a step failed.
    const int status = failures.empty() ? kExitOk : kExitStepFailed;
    WriteReadingLine(out, row.line, status, command, failures, batch.dumps.Of(command, failures, reading),
                     batch.calendarParts);
    return status;
  } catch (const UsageError& e) {
    out.clear();
    return Refusal(out, row.line, kExitUsage, e.what());
  } catch (const std::runtime_error& e) {
    out.clear();
    return Refusal(out, row.line, kExitNoAtlas, e.what());
  }
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, const BirthValues& commandLine) {
  CsvReader reader(in);
  Batch batch;
  batch.columns = ReadHeader(reader);
  batch.commandLine = commandLine;
  batch.values = commandLine;
  bool anyFailed = false;
  std::string line;  // one answer at a time, its buffer kept from row to row
  while (const std::optional<CsvRecord> row = reader.Next()) {
    line.clear();
    const int status = AnswerRow(line, *row, batch);
    anyFailed = anyFailed || status != kExitOk;
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
  out.flush();
  return anyFailed ? kExitInvalidInput : kExitOk;
}

}  // namespace rizu::cli
