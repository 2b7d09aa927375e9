#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "cli/calendar_command.h"
#include "cli/cli_app.h"
#include "cli/cli_support.h"
#include "cli/output_stream.h"
#include "cli/places_command.h"
#include "cli/reading_command.h"
#include "cli/retro_commands.h"
#include "cli/text_wrap.h"
#include "core/ground/message_text.h"
#include "core/ground/version.h"
#include "core/retro/station_table.h"

namespace rizu::cli {

namespace {

// A message of the parser quotes the value it refused: shown escaped and cut.
constexpr std::size_t kShownMessageLimit = 200;
// The tool's own messages quote values already cut; some list every choice
// there is, which the cut must leave whole.
constexpr std::size_t kShownUsageLimit = 1000;

// Help fits an 80-column terminal, and the manual page, which indents the
// subcommands' help by seven more, too.
constexpr std::size_t kHelpWidth = 72;

// A usage message as shown: its own line breaks (a list of candidates)
// kept, every other control character escaped, each line cut.
std::string ShownUsageMessage(std::string_view message) {
  std::string shown;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(message.find('\n', start), message.size());
    shown += EscapedForMessage(message.substr(start, end - start), kShownUsageLimit);
    if (end == message.size()) return shown;
    shown += '\n';
    start = end + 1;
  }
}

class WrappingFormatter final : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
    return WrapLines(CLI::Formatter::make_help(app, std::move(name), mode), kHelpWidth);
  }
};

int ParseAndRun(CLI::App& app, int argc, const char* const* argv, const int& exitStatus) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "rizuzidi-cli: " << EscapedForMessage(e.what(), kShownMessageLimit) << " (see --help)\n";
    return kExitUsage;
  } catch (const UsageError& e) {
    // The one place where usage errors are shown: whatever a message took
    // in, no control character reaches the terminal.
    std::cerr << "rizuzidi-cli: " << ShownUsageMessage(e.what()) << " (see --help)\n";
    return kExitUsage;
  } catch (const InputError& e) {
    std::cerr << "rizuzidi-cli: " << ShownUsageMessage(e.what()) << "\n";
    return kExitNoInput;
  } catch (const OutputFailed& e) {
    ReportOutputFailure(std::cerr, e.cause);
    return kExitCantWrite;
  } catch (const std::exception& e) {
    std::cerr << "rizuzidi-cli: " << EscapedForMessage(e.what(), kShownMessageLimit) << "\n";
    return 1;
  }
  return exitStatus;
}

}  // namespace

int RunCli(int argc, const char* const* argv) {
  CLI::App app{"Veyra Rizu Zidi Zorivuvav: past-life readings from the command line", "rizuzidi-cli"};
  app.set_version_flag("--version", std::string("rizuzidi-cli ") + kVersion);
  app.require_subcommand(1);
  // Subcommands take the formatter from the app when they are added.
  app.formatter(std::make_shared<WrappingFormatter>());
  // A repeated option counts with its last value, in every subcommand;
  // subcommands take their option defaults from the app when added.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  int exitStatus = kExitOk;
  AddReadingCommand(app, exitStatus);
  AddZonesCommand(app);
  AddRetroCommands(app, exitStatus);
  AddCalendarCommand(app, exitStatus);
  AddPlacesCommand(app, exitStatus);
  // The exit statuses once, on the tool's own help: set after the
  // subcommands, which would take a copy.
  app.footer("Exit status: 0 the result was written; 1 places: no match; 2 a validation rule refused "
             "the input; 64 an unknown option, a malformed value or a date outside the station tables (" +
             std::to_string(kFirstStationYear) + "-01-01 to " + std::to_string(kLastStationYear) +
             "-12-31); 65 reading: written, but a calculation step failed; 66 an input file could not be read; "
             "74 the output could not be written; 130 or 143 a batch was stopped by an interrupt or a request to "
             "end.");
  const int status = ParseAndRun(app, argc, argv, exitStatus);
  if (status == kExitCantWrite) return status;  // already said
  // Whatever was written, help included, must have reached the output.
  if (!FinishOutput(std::cout, std::cerr)) return kExitCantWrite;
  return status;
}

}  // namespace rizu::cli
