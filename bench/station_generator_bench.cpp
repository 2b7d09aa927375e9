// The whole station search, as the generator runs it: eight planets from
// mid-1899 to 2051 with every check, and the rendering of the source.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/station_search.h"

namespace rizu::tools {
namespace {

void BM_BuildStationTable(benchmark::State& state) {
  UseEphemerisFiles(RIZU_SWE_EPHE_PATH);
  for (auto _ : state) {
    std::vector<std::string> notes;
    const std::string source = RenderStationSource(BuildStationRows(notes));
    benchmark::DoNotOptimize(source.data());
  }
  CloseEphemerisFiles();
}
BENCHMARK(BM_BuildStationTable)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
}  // namespace rizu::tools

BENCHMARK_MAIN();
