// Whole-process timings, side by side in one run: one reading as JSON from
// the command-line tool, by its controls, by coordinates and by place, and a
// place search, against an empty C++ program. Each iteration starts the
// program, with standard output and error going to /dev/null, and waits for
// it to end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

void RunProcess(benchmark::State& state, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

void BM_EmptyProgram(benchmark::State& state) { RunProcess(state, {RIZU_EMPTY_PROGRAM}); }

void BM_ReadingJsonProcess(benchmark::State& state) {
  RunProcess(state, {RIZU_CLI, "reading", "--name", "Ann Lee", "--day", "23", "--month", "10", "--year", "1967",
                     "--hour", "14", "--minute", "30", "--zone", "24", "--lat-deg", "41", "--lat-min", "51",
                     "--north", "--lon-deg", "87", "--lon-min", "39", "--west", "--city", "Chicago", "--state",
                     "Illinois", "--country", "USA", "--today", "2026-12-12", "--format", "json"});
}

// The same birth by coordinates and zone, and by the name of its place,
// which the compiled-in atlas and zone history turn into the same values.
void BM_ReadingByCoordinatesProcess(benchmark::State& state) {
  RunProcess(state, {RIZU_CLI, "reading", "--name", "Ann Lee", "--lat", "41.85", "--lon", "-87.65", "--zone", "CDT", "--city", "Chicago", "--state", "Illinois", "--country", "USA", "--date", "1967-10-23",
                     "--time", "14:30", "--today", "2026-12-12", "--format", "json"});
}

void BM_ReadingByPlaceProcess(benchmark::State& state) {
  RunProcess(state, {RIZU_CLI, "reading", "--name", "Ann Lee", "--place", "Chicago Illinois", "--date", "1967-10-23", "--time", "14:30",
                     "--today", "2026-12-12", "--format", "json"});
}

void BM_PlacesProcess(benchmark::State& state) {
  RunProcess(state, {RIZU_CLI, "places", "London", "--date", "1975-07-04", "--time", "12:00"});
}

}  // namespace

BENCHMARK(BM_EmptyProgram)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ReadingJsonProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ReadingByCoordinatesProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ReadingByPlaceProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PlacesProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
