// The retrograde test over every day of 1900-2050 for the eight planets:
// the parsed binary search against the plain form that splits the rows and
// builds their dates on every call.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "entry/civil_date.h"
#include "retro/retrogrades.h"
#include "retro/station_table.h"
#include "tests/retro/literal_retrograde.h"

namespace rizu {
namespace {

const std::int64_t kFirstDay = DaysFromCivil(1900, 1, 1);
const std::int64_t kLastDay = DaysFromCivil(2050, 12, 31);

void ReportPerDay(benchmark::State& state, std::int64_t daysPerIteration) {
  state.counters["days"] = static_cast<double>(daysPerIteration);
  state.counters["per_day"] = benchmark::Counter(static_cast<double>(daysPerIteration),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

// What `retro` does for each day: eight lookups by slot and day number.
void BM_RetroBySlot(benchmark::State& state) {
  Retrogrades module;
  for (auto _ : state) {
    int retrograde = 0;
    for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) {
      for (std::size_t slot = 0; slot < kPlanetCount; ++slot) retrograde += IsRetrogradeOnDay(slot, day, module);
    }
    benchmark::DoNotOptimize(retrograde);
  }
  ReportPerDay(state, kLastDay - kFirstDay + 1);
}
BENCHMARK(BM_RetroBySlot)->Unit(benchmark::kMillisecond);

// All eight planets from one search of the merged change days.
void BM_RetroSet(benchmark::State& state) {
  Retrogrades module;
  for (auto _ : state) {
    unsigned retrograde = 0;
    for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) retrograde += RetrogradeSetOnDay(day, module);
    benchmark::DoNotOptimize(retrograde);
  }
  ReportPerDay(state, kLastDay - kFirstDay + 1);
}
BENCHMARK(BM_RetroSet)->Unit(benchmark::kMillisecond);

// The reading's call: eight IsRetrograde calls by name on a birth date.
void BM_RetroByName(benchmark::State& state) {
  Retrogrades module;
  for (auto _ : state) {
    int retrograde = 0;
    for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) {
      const CivilDate d = CivilFromDays(day);
      const LocalDateTime birth{d.year, d.month, d.day, 12, 0};
      for (const std::string_view planet : kPlanetNames) retrograde += IsRetrograde(planet, birth, module);
    }
    benchmark::DoNotOptimize(retrograde);
  }
  ReportPerDay(state, kLastDay - kFirstDay + 1);
}
BENCHMARK(BM_RetroByName)->Unit(benchmark::kMillisecond);

// The plain test: load, copy, split and build every row's date for each
// planet and day. At close to a millisecond a day, the argument samples
// every n-th day of the range (1 runs all 55,152 days, about a minute);
// the per-day figure compares with the lookups above.
void BM_RetroPlain(benchmark::State& state) {
  const std::int64_t stride = state.range(0);
  std::int64_t days = 0;
  for (auto _ : state) {
    int retrograde = 0;
    days = 0;
    for (std::int64_t day = kFirstDay; day <= kLastDay; day += stride, ++days) {
      const CivilDate d = CivilFromDays(day);
      const LocalDateTime birth{d.year, d.month, d.day, 12, 0};
      for (const std::string_view planet : kPlanetNames) retrograde += testing::LiteralIsRetrograde(planet, birth);
    }
    benchmark::DoNotOptimize(retrograde);
  }
  ReportPerDay(state, days);
}
BENCHMARK(BM_RetroPlain)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rizu

BENCHMARK_MAIN();
