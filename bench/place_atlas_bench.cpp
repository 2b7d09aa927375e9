// Cost of the location lookup over the compiled-in atlas: one search, and
// one reading of the zone history; and, for comparison, building the same
// index in memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/places/place_atlas.h"
#include "core/places/zone_clock.h"

namespace {

// The first search of a process touches the compiled-in tables for the
// first time; Google Benchmark's first iteration is it.
void BM_FirstSearch(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(rizu::CompiledAtlas().Find("London England United Kingdom Latitude Longitude"));
  }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMicrosecond)->Iterations(1);

void BM_BuildAtlasInMemory(benchmark::State& state) {
  std::vector<rizu::AtlasCity> cities;
  for (std::size_t i = 0; i < rizu::CompiledAtlas().size(); ++i) cities.push_back(rizu::CompiledAtlas().City(i));
  for (auto _ : state) {
    rizu::PlaceAtlas atlas(cities);
    benchmark::DoNotOptimize(atlas.size());
  }
}
BENCHMARK(BM_BuildAtlasInMemory)->Unit(benchmark::kMillisecond);

void BM_FindPhrase(benchmark::State& state) {
  const rizu::PlaceAtlas& atlas = rizu::CompiledAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Find("London England United Kingdom Latitude Longitude"));
}
BENCHMARK(BM_FindPhrase)->Unit(benchmark::kMicrosecond);

void BM_FindBeginning(benchmark::State& state) {
  const rizu::PlaceAtlas& atlas = rizu::CompiledAtlas();
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Find("San"));
}
BENCHMARK(BM_FindBeginning)->Unit(benchmark::kMicrosecond);

// A phrase of one city name repeated, as long as the dialog's box allows
// (32,767 characters): the search reads only the first words of it.
void FindRepeatedWord(benchmark::State& state, const std::string& word) {
  const rizu::PlaceAtlas& atlas = rizu::CompiledAtlas();
  std::string phrase;
  while (phrase.size() + word.size() + 1 <= 32767) phrase += word + " ";
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Find(phrase));
}
BENCHMARK_CAPTURE(FindRepeatedWord, springfield, std::string("springfield"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindRepeatedWord, paris, std::string("paris"))->Unit(benchmark::kMicrosecond);

void BM_ZoneStateAt(benchmark::State& state) {
  const rizu::LocalDateTime when{1975, 7, 4, 12, 0};
  for (auto _ : state) benchmark::DoNotOptimize(rizu::ZoneStateAt("America/New_York", when));
}
BENCHMARK(BM_ZoneStateAt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
