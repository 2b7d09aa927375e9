// Runs the command-line tool in this process on arbitrary arguments (the
// input split at NUL bytes), with its output discarded, and drives the date
// and clock-time parsers directly. Any crash, uncaught exception or
// sanitizer report is a finding; so is a status the tool does not document.
// The places subcommand is left to the zone-suggestion target: it loads the
// whole city list on every run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_support.h"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

template <typename Parse>
void ParseOrRefuse(Parse parse) {
  try {
    parse();
  } catch (const rizu::cli::UsageError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args{"rizuzidi-cli"};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= input.size(); ++i) {
    if (i == input.size() || input[i] == '\0') {
      args.emplace_back(input.substr(start, i - start));
      start = i + 1;
    }
  }

  for (const std::string& a : args) {
    ParseOrRefuse([&] { rizu::cli::ParseIsoDate(a, "--date"); });
    ParseOrRefuse([&] {
      const rizu::CivilDate d = rizu::cli::ParseStationTableDate(a, "--from");
      if (d.year < 1900 || d.year > 2050) std::abort();
    });
    ParseOrRefuse([&] {
      rizu::LocalDateTime t{2000, 1, 1, 12, 0};
      rizu::cli::ParseClockTime(a, t);
      if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59) std::abort();
    });
  }

  for (std::string& a : args) {
    if (a == "places") return 0;
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  NullBuffer null;
  auto* out = std::cout.rdbuf(&null);
  auto* err = std::cerr.rdbuf(&null);
  const int status = rizu::cli::RunCli(static_cast<int>(argv.size()), argv.data());
  std::cout.rdbuf(out);
  std::cerr.rdbuf(err);
  switch (status) {
    case rizu::cli::kExitOk:
    case 1:
    case rizu::cli::kExitInvalidInput:
    case rizu::cli::kExitUsage:
    case rizu::cli::kExitStepFailed:
      return 0;
    default:
      std::fprintf(stderr, "undocumented status %d\n", status);
      std::abort();
  }
}
