// One whole calculation, steps 2-27 of the calculate command, on a valid
// birth: zone table, birth record, chart angles, Moon chart, chart table
// and whatever later steps are wired in.
#include <benchmark/benchmark.h>

#include <string>

#include "core/engine/chart_table.h"
#include "core/engine/moon_chart.h"
#include "core/engine/numeric_routines.h"
#include "core/engine/planet_longitudes.h"
#include "core/engine/planet_position_western.h"
#include "core/engine/time_constants.h"
#include "core/engine/time_reduction.h"
#include "core/command/calculate_command.h"
#include "core/record/entry_inputs.h"

namespace {

// Throws the reading text away, so the timings cover the calculation and not any output.
class DiscardSink : public rizu::ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, rizu::TextColor, std::string_view) override {}
};

// A birth at New York: day 5, month 2, 1975, at 14:30, at 40°43' and 74°0'. The bounds given to
// each chooser match the entry window's lists.
rizu::EntryInputs NewYorkBirth() {
  // StartState gives the entry window's opening values; only the fields set below differ from it.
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
  // Today is fixed, so every run, here and in the helpers below, works from the same current date.
  rizu::CalculateCommand command([] { return rizu::CivilDate{2026, 12, 12}; });
  const rizu::EntryInputs in = NewYorkBirth();
  DiscardSink sink;
  // Run returns the names of the steps that failed. One untimed run checks that none of the three
  // engine steps fails; otherwise the timings would not measure a whole calculation, and the
  // benchmark stops with an error.
  for (const std::string& step : command.Run(in, sink)) {
    if (step == "ComputeChartAngles" || step == "DeriveMoonChart" || step == "BuildChartTable") {
      state.SkipWithError("an engine step failed");
      return;
    }
  }
  for (auto _ : state) {
    // The failures go through DoNotOptimize, so the compiler cannot drop the run as unused.
    auto failures = command.Run(in, sink);
    benchmark::DoNotOptimize(failures);
  }
}
BENCHMARK(BM_WholeCalculation);

// The three engine steps alone, on the record the whole calculation builds.
rizu::BirthRecord NewYorkRecord() {
  // Runs the whole command once, untimed, and keeps the birth record it built. Each step below
  // therefore starts from the same input it gets in a real calculation.
  rizu::CalculateCommand command([] { return rizu::CivilDate{2026, 12, 12}; });
  DiscardSink sink;
  command.Run(NewYorkBirth(), sink);
  return command.Record();
}

void BM_ComputeChartAngles(benchmark::State& state) {
  const rizu::BirthRecord r = NewYorkRecord();
  rizu::PlanetPositionWestern p;
  for (auto _ : state) {
    // The same output object is filled again on each iteration.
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
  // The chart table reads the Moon chart's results, so DeriveMoonChart runs once before the loop
  // and is not timed.
  rizu::DeriveMoonChart(r, rizu::CivilDate{2026, 12, 12}, e);
  rizu::PlanetPositionWestern p;
  for (auto _ : state) {
    rizu::BuildChartTable(r, e, p);
    benchmark::DoNotOptimize(p.ChartCells);
  }
}
BENCHMARK(BM_BuildChartTable);

// The floating-point work of the three engine steps alone, without a text:
// the planets with their Kepler solutions, the Moon series and the
// coordinate changes of the Moon chart. Every result must stay bit for bit,
// so this is the part of a calculation that string work cannot shorten.
void BM_EngineArithmetic(benchmark::State& state) {
  const rizu::BirthRecord r = NewYorkRecord();
  rizu::PlanetPositionWestern angles;
  for (auto _ : state) {
    rizu::ComputeChartAngles(r, angles);
    const rizu::SignedBirth birth = rizu::ApplySignRules(r);
    const double jd = rizu::JulianDayNumber(r.Year, r.Month, r.Day);
    // t0 counts Julian centuries up to the birth day alone. t also adds the universal hours as a
    // fraction of a day; for example, 12 hours add 0.5 day.
    const double t0 = (jd - rizu::kJulianDay2000 - 0.5) / rizu::kDaysPerCentury;
    const double t = (birth.universalHours / 24.0 + (jd - rizu::kJulianDay2000) - 0.5) / rizu::kDaysPerCentury;
    const double obliquity = rizu::ObliquityDegrees(t);
    // Values used nowhere else go through DoNotOptimize, so the compiler keeps the work that
    // produces them.
    benchmark::DoNotOptimize(rizu::SiderealOffsetAt(t));
    const rizu::MoonSeriesPosition moon = rizu::MoonSeriesAt(t);
    double declination = 0, rightAscension = 0, topoLongitude = 0;
    rizu::EclipticToEquatorial(moon.longitude, moon.latitude, obliquity, declination, rightAscension);
    // The observer's place needs the Greenwich sidereal time at the birth, taken from the day's
    // start t0 plus the universal hours.
    const rizu::ObserverPlace observer = rizu::ObserverAt(birth.longitude, birth.GeographicLatitude(),
                                                          rizu::GreenwichSiderealHours(t0, birth.universalHours));
    // The Moon's coordinates go from ecliptic to equatorial, through the observer step, and back
    // to ecliptic as topoLongitude.
    rizu::TopocentricMoon(observer, moon.parallax, rightAscension, declination);
    benchmark::DoNotOptimize(rizu::EquatorialToEcliptic(rightAscension, declination, obliquity, topoLongitude));

    // The planets use a second time scale: days since J2000 from the universal date and clock
    // time, not the centuries used above.
    const rizu::LocalDateTime ut = rizu::UniversalMomentOf(r);
    const double d = rizu::DaysSinceJ2000(ut.year, ut.month, ut.day, ut.hour, ut.minute);
    const rizu::EarthPlace earth = rizu::EarthAt(d);
    // Every planet index, from 0 up to kPlanetIndexCount minus one, is computed against the same
    // Earth position.
    for (int k = 0; k < rizu::kPlanetIndexCount; ++k) benchmark::DoNotOptimize(rizu::PlanetLongitude(k, d, earth));
    benchmark::DoNotOptimize(rizu::MoonNodeDegreesAt(d));
    benchmark::DoNotOptimize(topoLongitude);
  }
}
BENCHMARK(BM_EngineArithmetic);

}  // namespace

BENCHMARK_MAIN();
