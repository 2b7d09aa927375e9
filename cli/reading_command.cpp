#include "cli/reading_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch_reading.h"
#include "cli/chart_json.h"
#include "cli/cli_support.h"
#include "cli/json_report.h"
#include "cli/line_endings.h"
#include "cli/platform_edge.h"
#include "cli/reading_options.h"
#include "cli/stop_signals.h"
#include "cli/text_wrap.h"
#include "core/command/calculate_command.h"
#include "core/record/time_zone_table.h"
#include "core/command/validation.h"
#include "core/ground/message_text.h"
#include "core/reading/html_sink.h"
#include "core/calendar/calendar_svg.h"
#include "core/reading/plain_text_sink.h"
#include "core/reading/reading_owner.h"
#include "core/reading/rtf_sink.h"
#include "core/reading/run_recorder.h"
#include "core/report/calculation_report.h"

namespace rizu::cli {
namespace {

// The options of `reading` that choose the output, not the birth.
struct OutputOptions {
  std::string format = "text";
  bool crlf = false;
  bool quiet = false;
  std::string batch;
  std::string columns;
  std::string jobs;  // empty: one for each core
};

// One line on standard error that says which place --place took and what
// it filled, so that a reading never rests on a place nobody saw.
void ReportPlaceTaken(const std::string& phrase, const EntryInputs& in) {
  std::cerr << "rizuzidi-cli: --place " << QuotedForMessage(phrase) << " took " << in.txtCity << ", " << in.txtState
            << ", " << in.txtCountry << ": " << in.txtLatD << "\u00b0 " << in.txtLatM << "' "
            << (in.optLatSouth == OptionChoice::Member0 ? 'S' : 'N') << ", " << in.txtLonD << "\u00b0 " << in.txtLonM
            << "' " << (in.optLongEast == OptionChoice::Member1 ? 'W' : 'E') << ", zone " << in.cboTimeZone.text
            << (in.chkDST == CheckState::Ticked ? ", Daylight Saving Time ticked" : "") << "\n";
}

// Names on stderr the steps of the calculation that failed, each with its
// reason on a line of its own, so that an empty or partial reading never
// passes unnoticed; the JSON form also lists them under "StageFailures" and
// "StageFailureReasons".
constexpr std::size_t kShownReasonLimit = 200;

void ReportFailures(const std::vector<StageFailure>& failures) {
  if (failures.empty()) return;
  std::cerr << "rizuzidi-cli: steps that failed:";
  for (const StageFailure& f : failures) std::cerr << ' ' << f.step;
  std::cerr << "\n";
  for (const StageFailure& f : failures) {
    std::cerr << "rizuzidi-cli:   " << f.step << ": " << EscapedForMessage(f.reason, kShownReasonLimit) << "\n";
  }
}

// The document forms of the reading. An empty --format names none of them.
bool IsReadingFormat(const std::string& format) {
  return format == "text" || format == "html" || format == "rtf" || format == "json";
}

int RunBatchFrom(const std::string& file, const BirthValues& values, const OutputOptions& o, const CLI::App& sub) {
  if (sub.count("--crlf") > 0) throw UsageError("--crlf applies to a single reading's --format text only");
  const std::string format = sub.count("--format") > 0 ? o.format : "json";
  if (format != "json" && format != "csv") {
    throw UsageError("--format: a batch is written as json (JSON Lines, the default) or csv, got " +
                     QuotedForMessage(format));
  }
  BatchOptions options;
  options.table = format == "csv";
  options.columns = o.columns;
  constexpr int kMostJobs = 1024;
  options.jobs = !o.jobs.empty() ? static_cast<unsigned>(ParseIntInRange(o.jobs, 1, kMostJobs, "--jobs"))
                                 : std::max(1U, std::thread::hardware_concurrency());
  const auto run = [&](std::istream& in) {
    try {
      return RunBatch(in, std::cout, values, options);
    } catch (const std::ios_base::failure& e) {
      throw InputError("--batch: cannot read " + QuotedForMessage(file) + ": " + e.code().message());
    }
  };
  int status = kExitOk;
  // Standard input as main set it up (cli/platform_edge.h): bytes as they
  // come, read in blocks, on every system.
  if (file == "-") {
    status = run(std::cin);
  } else {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
      throw InputError("--batch: " + QuotedForMessage(file) + " is a directory; give a CSV file, or - for standard input");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputError("--batch: cannot open " + QuotedForMessage(file));
    status = run(in);
  }
  if (status > 128) {
    std::cerr << "rizuzidi-cli: --batch stopped by " << StopSignalName(status - 128)
              << "; the rows read before it are answered in full\n";
  }
  return status;
}

int RunReading(const BirthValues& values, const OutputOptions& o, const CLI::App& sub) {
  if (sub.count("--batch") > 0) return RunBatchFrom(o.batch, values, o, sub);
  if (o.format == "csv") throw UsageError("--format csv applies to --batch only");
  if (sub.count("--jobs") > 0 || sub.count("--columns") > 0) {
    throw UsageError(std::string(sub.count("--jobs") > 0 ? "--jobs" : "--columns") + " applies to --batch only");
  }
  if (!IsReadingFormat(o.format)) {
    throw UsageError("--format: expected text, html, rtf or json, got " + QuotedForMessage(o.format));
  }
  if (o.crlf && o.format != "text") throw UsageError("--crlf applies to --format text only");
  PlaceFinder places;
  const FilledInputs filled = EntryInputsFrom(values, places);
  CalculateCommand command(TodayFrom(values));
  if (const auto failed = FirstFailedRule(filled.inputs)) {
    std::cerr << "rizuzidi-cli: " << OptionsOfFailure(*failed) << ": " << failed->message << "\n";
    return kExitInvalidInput;
  }
  if (filled.zoneProblem) throw UsageError(*filled.zoneProblem);
  const EntryInputs& in = filled.inputs;
  if (const auto place = values.find("place"); place != values.end() && !o.quiet) ReportPlaceTaken(place->second, in);
  if (o.format == "json") {
    RunRecorder runs;
    const std::vector<std::string> failures = command.Run(in, runs);
    std::cout << JsonReportText(command, failures, runs.Runs()) << "\n";
  } else if (o.format == "html") {
    HtmlSink html;
    command.Run(in, html);
    const std::optional<RetrogradeCalendar> calendar = BirthRecordCalendar(command.Record());
    std::cout << html.Document(calendar ? CalendarSvg(*calendar) : std::string());
  } else if (o.format == "rtf") {
    RtfSink rtf;
    command.Run(in, rtf);
    std::cout << rtf.Document();
  } else {
    // The reading box's characters, then the chart table; the box breaks
    // lines with CR LF, which --crlf keeps.
    PlainTextSink text;
    command.Run(in, text);
    std::ostringstream page;
    page << text.Text();
    PrintChartTable(page, command);
    // At a terminal the paragraphs are wrapped to its width; a file or a
    // pipe gets a paragraph a line.
    // A person at a terminal is told first whose reading it is.
    const int columns = TerminalColumns();
    if (columns > 1 && !o.crlf) {
      std::cout << WrapParagraphs(OwnerLine(OwnerOfRecord(command.Record())) + "\n\n" + WithLineEndings(page.str(), false),
                                  static_cast<std::size_t>(columns - 1));
    } else {
      std::cout << WithLineEndings(page.str(), o.crlf);
    }
  }
  std::cout.flush();
  ReportFailures(command.Failures());
  // The reading stays written, as the window shows it; the status tells a
  // script that part of it is missing.
  return command.Failures().empty() ? kExitOk : kExitStepFailed;
}

}  // namespace

void AddReadingCommand(CLI::App& app, int& exitStatus) {
  auto values = std::make_shared<BirthValues>();
  auto output = std::make_shared<OutputOptions>();
  CLI::App* sub =
      app.add_subcommand("reading", "Compose the past-life reading for one birth, or for each row of a batch");
  sub->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  for (const BirthOption& option : kBirthOptions) {
    const std::string name = option.name;
    if (option.flag) {
      sub->add_flag_callback("--" + name, [values, name] { (*values)[name] = "1"; }, option.help);
    } else {
      sub->add_option_function<std::string>(
          "--" + name, [values, name](const std::string& v) { (*values)[name] = v; }, option.help);
    }
  }
  sub->add_option("--format", output->format,
                  "Output form: text (the default), html, rtf or json; for --batch json (the default) or csv")
      ->check(CLI::IsMember({"text", "html", "rtf", "json", "csv"}));
  sub->add_flag("--crlf", output->crlf, "End the text form's lines with CR LF, as the reading box does");
  sub->add_flag("--quiet", output->quiet, "Do not say on standard error which place --place took");
  sub->add_option("--batch", output->batch,
                  "CSV of births (- for standard input), columns named as these options; writes a JSON line, or "
                  "with --format csv a CSV line, for each row, in the rows' order");
  sub->add_option("--columns", output->columns,
                  "--format csv: the columns to write, by name, separated by commas (default: the input's own, "
                  "then row, status, message, retrograde, titles, ascendant, moon-longitude, moon-mansion, "
                  "topo-moon-mansion, current-periods, topo-current-periods)");
  sub->add_option("--jobs", output->jobs, "--batch: threads that answer rows, 1-1024 (default: one for each core)")
      ->type_name("N");
  sub->callback([values, output, sub, &exitStatus] { exitStatus = RunReading(*values, *output, *sub); });
}

void AddZonesCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("zones", "List the time-zone table: slot, row text, hour text, minute text");
  sub->callback([] {
    TimeZoneTable zones;
    LoadTimeZoneTable(zones);
    // A header for a person at a terminal; scripts get the rows alone.
    if (TerminalColumns() > 0) std::cout << "slot\tzone row\thours west\tminutes west\n";
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(kZoneRowsUsed); ++slot) {
      std::cout << slot << '\t' << zones.ZoneRowText[slot] << '\t' << zones.ZoneHourText[slot] << '\t'
                << zones.ZoneMinuteText[slot] << '\n';
    }
  });
}

}  // namespace rizu::cli
