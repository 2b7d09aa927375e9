// The retrograde calendar of a birth: the model and its SVG picture, as the
// reading window, the HTML export and `calendar --date` make them. Births
// step through 1900-2050 so that every kind of window is drawn.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/ground/civil_date.h"
#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"

namespace rizu {
namespace {

const std::int64_t kFirstDay = DaysFromCivil(1900, 1, 1);
const std::int64_t kLastDay = DaysFromCivil(2050, 12, 31);
constexpr std::int64_t kStride = 97;

CivilDate NextBirth(std::int64_t& day) {
  day += kStride;
  if (day > kLastDay) day = kFirstDay + day % kStride;
  return CivilFromDays(day);
}

void BM_BirthCalendarModel(benchmark::State& state) {
  std::int64_t day = kFirstDay;
  for (auto _ : state) benchmark::DoNotOptimize(BirthCalendar(NextBirth(day)));
}
BENCHMARK(BM_BirthCalendarModel)->Unit(benchmark::kMicrosecond);

void BM_BirthCalendarModelAndSvg(benchmark::State& state) {
  std::int64_t day = kFirstDay;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string svg = CalendarSvg(BirthCalendar(NextBirth(day)));
    bytes += svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["svg_bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BirthCalendarModelAndSvg)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rizu

BENCHMARK_MAIN();
