// Cost of the location lookup: reading the city list, building the atlas,
// one search, and one tz reading.
#include <benchmark/benchmark.h>

#include "entry/places/geonames_cities.h"
#include "entry/places/place_atlas.h"
#include "entry/places/zone_clock.h"

namespace {

void BM_LoadGeoNamesCities(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rizu::LoadGeoNamesCities());
}
BENCHMARK(BM_LoadGeoNamesCities)->Unit(benchmark::kMillisecond);

void BM_BuildAtlas(benchmark::State& state) {
  const auto cities = rizu::LoadGeoNamesCities();
  for (auto _ : state) {
    rizu::PlaceAtlas atlas(cities);
    benchmark::DoNotOptimize(atlas.size());
  }
}
BENCHMARK(BM_BuildAtlas)->Unit(benchmark::kMillisecond);

void BM_FindPhrase(benchmark::State& state) {
  const rizu::PlaceAtlas atlas(rizu::LoadGeoNamesCities());
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Find("London England United Kingdom Latitude Longitude"));
}
BENCHMARK(BM_FindPhrase)->Unit(benchmark::kMicrosecond);

void BM_FindBeginning(benchmark::State& state) {
  const rizu::PlaceAtlas atlas(rizu::LoadGeoNamesCities());
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Find("San"));
}
BENCHMARK(BM_FindBeginning)->Unit(benchmark::kMicrosecond);

void BM_ZoneStateAt(benchmark::State& state) {
  const rizu::LocalDateTime when{1975, 7, 4, 12, 0};
  for (auto _ : state) benchmark::DoNotOptimize(rizu::ZoneStateAt("America/New_York", when));
}
BENCHMARK(BM_ZoneStateAt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
