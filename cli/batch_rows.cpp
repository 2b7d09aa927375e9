#include "cli/batch_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "cli/json_writer.h"
#include "core/command/calculate_command.h"
#include "core/command/validation.h"
#include "core/reading/run_recorder.h"
#include "core/report/calculation_report.h"

namespace rizu::cli {
namespace {

constexpr int kExitNoAtlas = 1;  // a failure of the place look-up

// The calculate commands of a batch, one for each "today" the rows name
// (mostly one). A command keeps its loaded tables for the whole batch; the
// birth values are put back before each row.
class Commands {
 public:
  CalculateCommand& For(const BirthValues& values) {
    const auto today = values.find("today");
    const std::string_view key = today == values.end() ? std::string_view() : std::string_view(today->second);
    auto known = byToday_.find(key);
    if (known == byToday_.end()) {
      known = byToday_.emplace(std::string(key), std::make_unique<CalculateCommand>(TodayFrom(values))).first;
    }
    return *known->second;
  }

 private:
  std::map<std::string, std::unique_ptr<CalculateCommand>, std::less<>> byToday_;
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

// The table form needs the reading's flags and titles, not its text.
class NoText : public ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, TextColor, std::string_view) override {}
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

}  // namespace

struct RowAnswerer::State {
  explicit State(const BatchPlan& p) : plan(p), values(p.commandLine) {}

  const BatchPlan& plan;
  // The values of the current row: the command line's, with the row's
  // non-empty fields over them. Kept from row to row, so that its entries
  // are overwritten rather than made again.
  BirthValues values;
  PlaceFinder places;
  Commands commands;
  RowReading reading;
  NoText noText;
  ReadingDumps dumps;
  CalendarJsonCache calendarParts;

  // The answer line of a refused row; returns its status.
  int Refusal(std::string& out, const CsvRecord& row, int status, const std::string& message) const {
    if (plan.table) {
      plan.table->AppendLine(out, {row.line, status, &row.fields, message, nullptr});
      return status;
    }
    JsonWriter json(out);
    json.BeginObject();
    json.Member("row", row.line);
    json.Member("status", status);
    json.Member("message", message);
    json.EndObject();
    out += '\n';
    return status;
  }

  // The answer line of a row that gave a reading: the report as the single
  // reading's JSON holds it, on one line, or the table's row.
  void ReadingLine(std::string& out, const CsvRecord& row, int status, const CalculateCommand& command,
                   const std::vector<std::string>& failures) {
    if (plan.table) {
      plan.table->AppendLine(out, {row.line, status, &row.fields, {}, &command});
      return;
    }
    const std::string_view written = dumps.Of(command, failures, reading);
    JsonWriter json(out);
    json.BeginObject();
    json.Member("row", row.line);
    json.Member("status", status);
    json.Key("reading");
    WriteJsonReport(json, command, failures, [&](JsonWriter& j) { j.Raw(written); }, &calendarParts);
    json.EndObject();
    out += '\n';
  }

  int Answer(const CsvRecord& row, std::string& out) {
    const std::vector<std::string>& columns = plan.columns;
    if (row.fault) return Refusal(out, row, kExitUsage, *row.fault);
    if (row.fields.size() != columns.size()) {
      return Refusal(out, row, kExitUsage,
                     "the row has " + std::to_string(row.fields.size()) + " fields; the header names " +
                         std::to_string(columns.size()) + " columns");
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string& column = columns[i];
      if (!row.fields[i].empty()) {
        values[column] = row.fields[i];
      } else if (const auto given = plan.commandLine.find(column); given != plan.commandLine.end()) {
        values[column] = given->second;
      } else if (const auto previous = values.find(column); previous != values.end()) {
        values.erase(previous);
      }
    }
    const std::size_t start = out.size();
    try {
      const FilledInputs filled = EntryInputsFrom(values, places);
      CalculateCommand& command = commands.For(values);
      if (const auto failed = FirstFailedRule(filled.inputs)) {
        return Refusal(out, row, kExitInvalidInput, failed->message);
      }
      if (filled.zoneProblem) return Refusal(out, row, kExitUsage, *filled.zoneProblem);
      command.ForgetBirth();
      std::vector<std::string> failures;
      if (plan.table) {
        failures = command.Run(filled.inputs, noText);
      } else {
        reading.Clear();
        failures = command.Run(filled.inputs, reading);
      }
      // As the single reading: written, with 65 when a step failed.
      const int status = failures.empty() ? kExitOk : kExitStepFailed;
      ReadingLine(out, row, status, command, failures);
      return status;
    } catch (const UsageError& e) {
      out.resize(start);
      return Refusal(out, row, kExitUsage, e.what());
    } catch (const std::runtime_error& e) {
      out.resize(start);
      return Refusal(out, row, kExitNoAtlas, e.what());
    }
  }
};

RowAnswerer::RowAnswerer(const BatchPlan& plan) : state_(std::make_unique<State>(plan)) {}

RowAnswerer::~RowAnswerer() = default;

int RowAnswerer::Answer(const CsvRecord& row, std::string& out) { return state_->Answer(row, out); }

}  // namespace rizu::cli
