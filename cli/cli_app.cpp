#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>

#include "cli/cli_app.h"
#include "cli/cli_support.h"
#include "cli/places_command.h"
#include "cli/reading_command.h"
#include "cli/retro_commands.h"
#include "entry/ground/version.h"

namespace rizu::cli {

int RunCli(int argc, const char* const* argv) {
  CLI::App app{"Veyra Rizu Zidi Zorivuvav: past-life readings from the command line", "rizuzidi-cli"};
  app.set_version_flag("--version", std::string("rizuzidi-cli ") + kVersion);
  app.require_subcommand(1);
  // A repeated option counts with its last value, in every subcommand;
  // subcommands take their option defaults from the app when added.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  int exitStatus = kExitOk;
  AddReadingCommand(app, exitStatus);
  AddZonesCommand(app);
  AddRetroCommands(app, exitStatus);
  AddPlacesCommand(app, exitStatus);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "rizuzidi-cli: " << e.what() << "\nRun with --help for usage.\n";
    return kExitUsage;
  } catch (const UsageError& e) {
    std::cerr << "rizuzidi-cli: " << e.what() << "\nRun with --help for usage.\n";
    return kExitUsage;
  } catch (const std::exception& e) {
    std::cerr << "rizuzidi-cli: " << e.what() << "\n";
    return 1;
  }
  return exitStatus;
}

}  // namespace rizu::cli
