// The retrograde test over every day of 1900-2050 for the eight planets:
// the parsed binary search against the plain form that splits the rows and
// builds their dates on every call.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/ground/civil_date.h"
#include "core/retro/retrogrades.h"
#include "core/retro/station_table.h"
#include "tests/core/retro/literal_retrograde.h"

namespace rizu {
namespace {

const std::int64_t kFirstDay = DaysFromCivil(1900, 1, 1);
const std::int64_t kLastDay = DaysFromCivil(2050, 12, 31);

// Runs perDay(day number) for every stride-th day of 1900-2050 in each
// iteration and reports the time per day visited.
template <class PerDay>
void OverDays(benchmark::State& state, std::int64_t stride, PerDay perDay) {
  std::int64_t days = 0;
  for (auto _ : state) {
    unsigned retrograde = 0;
    days = 0;
    for (std::int64_t day = kFirstDay; day <= kLastDay; day += stride, ++days) retrograde += perDay(day);
    benchmark::DoNotOptimize(retrograde);
  }
  state.counters["days"] = static_cast<double>(days);
  state.counters["per_day"] = benchmark::Counter(static_cast<double>(days),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

LocalDateTime NoonOf(std::int64_t day) {
  const CivilDate d = CivilFromDays(day);
  return {d.year, d.month, d.day, 12, 0};
}

// Eight lookups by slot and day number.
void BM_RetroBySlot(benchmark::State& state) {
  Retrogrades module;
  OverDays(state, 1, [&](std::int64_t day) {
    unsigned n = 0;
    for (std::size_t slot = 0; slot < kPlanetCount; ++slot) n += IsRetrogradeOnDay(slot, day, module);
    return n;
  });
}
BENCHMARK(BM_RetroBySlot)->Unit(benchmark::kMillisecond);

// What `retro` does: all eight planets from one search of the merged change
// days.
void BM_RetroSet(benchmark::State& state) {
  Retrogrades module;
  OverDays(state, 1, [&](std::int64_t day) { return unsigned{RetrogradeSetOnDay(day, module)}; });
}
BENCHMARK(BM_RetroSet)->Unit(benchmark::kMillisecond);

// The reading's call: eight IsRetrograde calls by name on a birth date.
void BM_RetroByName(benchmark::State& state) {
  Retrogrades module;
  OverDays(state, 1, [&](std::int64_t day) {
    const LocalDateTime birth = NoonOf(day);
    unsigned n = 0;
    for (const std::string_view planet : kPlanetNames) n += IsRetrograde(planet, birth, module);
    return n;
  });
}
BENCHMARK(BM_RetroByName)->Unit(benchmark::kMillisecond);

// The plain test: load, copy, split and build every row's date for each
// planet and day. At close to a millisecond a day, the argument samples
// every n-th day of the range (1 runs all 55,152 days, about a minute);
// the per-day figure compares with the lookups above.
void BM_RetroPlain(benchmark::State& state) {
  OverDays(state, state.range(0), [](std::int64_t day) {
    const LocalDateTime birth = NoonOf(day);
    unsigned n = 0;
    for (const std::string_view planet : kPlanetNames) n += testing::LiteralIsRetrograde(planet, birth);
    return n;
  });
}
BENCHMARK(BM_RetroPlain)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rizu

BENCHMARK_MAIN();
