// `reading --batch` throughput: births read from CSV, calculated and written
// as JSON Lines or as the CSV table, by coordinates and by place (atlas
// look-ups cached within the batch), on one thread and on two. Items per
// second are rows per second of wall-clock time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/batch_reading.h"
#include "core/ground/civil_date.h"

namespace {

// Counts what is written and keeps none of it.
class CountingSink : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
};

// Large enough that what a batch does once (loading the atlas, writing each
// distinct reading and station period the first time) weighs as little as
// in a large file.
constexpr int kRows = 20000;

// Row i's birth date: the rows step through 1900-2050 by a prime number of
// days, so that nearly every row has a date of its own.
std::string BirthDate(int i) {
  constexpr std::int64_t kStride = 7919;
  const std::int64_t first = rizu::DaysFromCivil(1900, 1, 1);
  const std::int64_t span = rizu::DaysFromCivil(2050, 12, 31) - first + 1;
  return rizu::IsoDateText(rizu::CivilFromDays(first + (i * kStride) % span)).String();
}

std::string CoordinateBatch() {
  std::string csv = "name,date,time,zone,lat,lon,city,state,country\n";
  char row[160];
  for (int i = 0; i < kRows; ++i) {
    std::snprintf(row, sizeof row, "P%d,%s,%02d:%02d,%d,%d.5,-%d.25,C,S,K\n", i, BirthDate(i).c_str(), i % 24,
                  i % 60, i % 71, i % 90, i % 180);
    csv += row;
  }
  return csv;
}

std::string PlaceBatch() {
  static const char* const kPlaces[] = {"Chicago Illinois USA", "New York New York USA", "London England",
                                        "Kolkata West Bengal India", "Sydney New South Wales Australia",
                                        "Sao Paulo Sao Paulo Brazil"};
  std::string csv = "name,date,time,place\n";
  char row[160];
  for (int i = 0; i < kRows; ++i) {
    std::snprintf(row, sizeof row, "P%d,%s,%02d:%02d,%s\n", i, BirthDate(i).c_str(), i % 24, i % 60, kPlaces[i % 6]);
    csv += row;
  }
  return csv;
}

// The table a study would take: who, what came out, and the chart's
// main values.
constexpr const char* kStudyColumns = "name,date,status,retrograde,ascendant,moon-mansion,topo-moon-mansion,current-periods";

// range(0): threads; range(1): 1 for the table, 0 for JSON Lines.
void RunBatchBench(benchmark::State& state, const std::string& csv) {
  CountingSink sink;
  std::ostream out(&sink);
  rizu::cli::BatchOptions options;
  options.jobs = static_cast<unsigned>(state.range(0));
  options.table = state.range(1) == 1;
  if (options.table) options.columns = kStudyColumns;
  for (auto _ : state) {
    std::istringstream in(csv);
    benchmark::DoNotOptimize(rizu::cli::RunBatch(in, out, {{"today", "2026-12-12"}}, options));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["bytes_per_row"] =
      static_cast<double>(sink.bytes) / static_cast<double>(state.iterations() * kRows);
}

void BM_BatchByCoordinates(benchmark::State& state) { RunBatchBench(state, CoordinateBatch()); }
BENCHMARK(BM_BatchByCoordinates)
    ->ArgNames({"jobs", "csv"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_BatchByPlace(benchmark::State& state) { RunBatchBench(state, PlaceBatch()); }
BENCHMARK(BM_BatchByPlace)
    ->ArgNames({"jobs", "csv"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
