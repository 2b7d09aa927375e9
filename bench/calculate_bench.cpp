// One whole calculation, steps 2-27 of the calculate command, on a valid
// birth: zone table, birth record, chart angles, Moon chart, chart table
// and whatever later steps are wired in.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/chart_table.h"
#include "engine/moon_chart.h"
#include "engine/planet_position_western.h"
#include "entry/command/calculate_command.h"
#include "entry/record/entry_inputs.h"

namespace {

class DiscardSink : public rizu::ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, rizu::TextColor, std::string_view) override {}
};

rizu::EntryInputs NewYorkBirth() {
  rizu::EntryInputs in = rizu::EntryInputs::StartState();
  in.txtName = "Ada";
  in.cboDate = rizu::ChooseNumericItem("5", 1, 31);
  in.cboMonth = rizu::ChooseMonth(2);
  in.cboYear = rizu::ChooseNumericItem("1975", 1900, 2050);
  in.cboHour = rizu::ChooseNumericItem("14", 0, 23);
  in.cboMinute = rizu::ChooseNumericItem("30", 0, 59);
  in.cboTimeZone = {"Eastern Standard Time,EST,-5.0", 27};
  in.txtLatD = "40";
  in.txtLatM = "43";
  in.txtLonD = "74";
  in.txtLonM = "0";
  in.optLatSouth = rizu::OptionChoice::Member1;
  in.optLongEast = rizu::OptionChoice::Member1;
  in.txtCity = "New York";
  in.txtState = "New York";
  in.txtCountry = "USA";
  return in;
}

void BM_WholeCalculation(benchmark::State& state) {
  rizu::CalculateCommand command([] { return rizu::CivilDate{2026, 12, 12}; });
  const rizu::EntryInputs in = NewYorkBirth();
  DiscardSink sink;
  for (const std::string& step : command.Run(in, sink)) {
    if (step == "ComputeChartAngles" || step == "DeriveMoonChart" || step == "BuildChartTable") {
      state.SkipWithError("an engine step failed");
      return;
    }
  }
  for (auto _ : state) {
    auto failures = command.Run(in, sink);
    benchmark::DoNotOptimize(failures);
  }
}
BENCHMARK(BM_WholeCalculation);

// The three engine steps alone, on the record the whole calculation builds.
rizu::BirthRecord NewYorkRecord() {
  rizu::CalculateCommand command([] { return rizu::CivilDate{2026, 12, 12}; });
  DiscardSink sink;
  command.Run(NewYorkBirth(), sink);
  return command.Record();
}

void BM_ComputeChartAngles(benchmark::State& state) {
  const rizu::BirthRecord r = NewYorkRecord();
  rizu::PlanetPositionWestern p;
  for (auto _ : state) {
    rizu::ComputeChartAngles(r, p);
    benchmark::DoNotOptimize(p.Ascendant);
  }
}
BENCHMARK(BM_ComputeChartAngles);

void BM_DeriveMoonChart(benchmark::State& state) {
  const rizu::BirthRecord r = NewYorkRecord();
  rizu::EphemerisWestern e;
  for (auto _ : state) {
    rizu::DeriveMoonChart(r, rizu::CivilDate{2026, 12, 12}, e);
    benchmark::DoNotOptimize(e.MoonLongitude);
  }
}
BENCHMARK(BM_DeriveMoonChart);

void BM_BuildChartTable(benchmark::State& state) {
  const rizu::BirthRecord r = NewYorkRecord();
  rizu::EphemerisWestern e;
  rizu::DeriveMoonChart(r, rizu::CivilDate{2026, 12, 12}, e);
  rizu::PlanetPositionWestern p;
  for (auto _ : state) {
    rizu::BuildChartTable(r, e, p);
    benchmark::DoNotOptimize(p.ChartCells);
  }
}
BENCHMARK(BM_BuildChartTable);

}  // namespace

BENCHMARK_MAIN();
