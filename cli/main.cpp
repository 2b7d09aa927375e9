/*
 * Keeps the standard streams set up while RunCli runs, restoring them afterwards.
 */
#include "cli/cli_app.h"
#include "cli/platform_edge.h"

int main(int argc, char** argv) {
  const rizu::cli::StandardStreams streams;
  return rizu::cli::RunCli(argc, argv);
}
