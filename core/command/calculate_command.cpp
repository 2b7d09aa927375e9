/*
 * Turns entry inputs into a birth record and a composed reading through a fixed sequence of named
 * steps, each run through RunStep. The zone table and reading texts are loaded by the first run in
 * which their load succeeds. The field steps then convert each input into record_, the zone steps
 * read zones_ at the chosen slot, and the chart steps and ComposeReading work from the record and
 * the module state the command keeps. A step that throws adds a StageFailure and the run goes on;
 * Run returns the failed step names.
 */
#include "core/command/calculate_command.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "core/engine/chart_table.h"
#include "core/engine/moon_chart.h"
#include "core/ground/programming_error.h"
#include "core/ground/text_conversion.h"
#include "core/reading/reading_texts.h"

namespace rizu {
namespace {

// -32768 has no positive int16 counterpart, so it fails as a conversion instead of being negated.
std::int16_t AbsoluteValue16(std::int16_t v) {
  if (v == -32768) throw ConversionError("zone value out of range");
  return static_cast<std::int16_t>(v < 0 ? -v : v);
}

// An index outside 0 to ZoneSlotCount - 1, -1 included, throws before any lookup in the zone
// table.
std::size_t ZoneSlot(const ListChoice& zone) {
  if (zone.index < 0 || zone.index >= ZoneSlotCount) throw std::out_of_range("no zone slot chosen");
  return static_cast<std::size_t>(zone.index);
}

}  // namespace

CalculateCommand::CalculateCommand(TodayClock today, RetrogradeTest isRetrograde) : today_(std::move(today)) {
  SetRetrogradeTest(std::move(isRetrograde));
}

void CalculateCommand::SetRetrogradeTest(RetrogradeTest isRetrograde) {
  if (isRetrograde) {
    isRetrograde_ = std::move(isRetrograde);
  } else {
    // The default test captures this and reads this object's retro_ at each call, which is why
    // copying is deleted.
    isRetrograde_ = [this](std::string_view planet, const LocalDateTime& birth) {
      return IsRetrograde(planet, birth, retro_);
    };
  }
}

// Only RetroFlags of reading_ is reset, so the loaded texts stay and readingTextsLoaded_ still
// holds.
void CalculateCommand::ForgetBirth() {
  record_ = BirthRecord{};
  reading_.RetroFlags = {};
  planetPosition_ = PlanetPositionWestern{};
  ephemeris_ = EphemerisWestern{};
  failures_.clear();
}

template <class Step>
void CalculateCommand::RunStep(const char* name, Step&& step) {
  // ProgrammingError and std::bad_function_call, which calling an empty std::function raises, are
  // rethrown before the std::exception handler. Without this, that handler would record them as
  // ordinary step failures.
  try {
    step();
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::bad_function_call&) {
    throw;
  } catch (const std::exception& e) {
    failures_.push_back({name, e.what()});
  }
}

std::vector<std::string> CalculateCommand::Run(const EntryInputs& in, ReadingSink& sink) {
  failures_.clear();
  BirthRecord& r = record_;

  // The zone table and the reading texts are fixed, and nothing but these
  // loads writes them in this command's state: once a load has gone through,
  // the state already holds what it would write again.
  RunStep("LoadTimeZoneTable", [&] {
    // zonesLoaded_ is set only after the load returns, so a load that throws is tried again on the
    // next run.
    if (zonesLoaded_) return;
    LoadTimeZoneTable(zones_);
    zonesLoaded_ = true;
  });
  RunStep("LoadReadingTexts", [&] {
    if (readingTextsLoaded_) return;
    LoadReadingTexts(reading_);
    readingTextsLoaded_ = true;
  });
  RunStep("Name", [&] { r.Name = TrimBlanks(in.txtName); });
  RunStep("Month", [&] {
    // Position -1 is accepted and stores month 0; anything else outside 0 to 11 fails the step and
    // keeps the previous month.
    if (in.cboMonth.index < -1 || in.cboMonth.index > 11) throw std::out_of_range("month position");
    r.Month = static_cast<std::int16_t>(in.cboMonth.index + 1);
  });
  RunStep("Day", [&] { r.Day = ToInteger16(in.cboDate.text); });
  RunStep("Year", [&] { r.Year = ToInteger16(in.cboYear.text); });
  RunStep("Hour", [&] { r.Hour = ToInteger16(in.cboHour.text); });
  RunStep("Minute", [&] { r.Minute = ToInteger16(in.cboMinute.text); });
  // The zone offsets are stored as magnitudes; ZoneHourText and ZoneMinuteText below keep the
  // table's text as it stands.
  RunStep("ZoneHours", [&] { r.ZoneHours = AbsoluteValue16(ToInteger16(zones_.ZoneHourText[ZoneSlot(in.cboTimeZone)])); });
  RunStep("ZoneMinutes",
          [&] { r.ZoneMinutes = AbsoluteValue16(ToInteger16(zones_.ZoneMinuteText[ZoneSlot(in.cboTimeZone)])); });
  RunStep("ZoneHourText", [&] { r.ZoneHourText = zones_.ZoneHourText[ZoneSlot(in.cboTimeZone)]; });
  RunStep("ZoneMinuteText", [&] { r.ZoneMinuteText = zones_.ZoneMinuteText[ZoneSlot(in.cboTimeZone)]; });
  RunStep("LonDegrees", [&] { r.LonDegrees = ToInteger16(in.txtLonD); });
  RunStep("LonMinutes", [&] { r.LonMinutes = ToInteger16(in.txtLonM); });
  RunStep("LatDegrees", [&] { r.LatDegrees = ToInteger16(in.txtLatD); });
  RunStep("LatMinutes", [&] { r.LatMinutes = ToInteger16(in.txtLatM); });
  RunStep("EastSelected", [&] { r.EastSelected = in.optLongEast == OptionChoice::Member0; });
  RunStep("NorthSelected", [&] { r.NorthSelected = in.optLatSouth == OptionChoice::Member1; });
  RunStep("DaylightSaving", [&] { r.DaylightSaving = in.chkDST != CheckState::Unticked; });
  RunStep("City", [&] { r.City = TrimBlanks(in.txtCity); });
  RunStep("State", [&] { r.State = TrimBlanks(in.txtState); });
  RunStep("Country", [&] { r.Country = TrimBlanks(in.txtCountry); });
  // The chart steps run after every field step, so they see this run's values, or a field's
  // previous value where its step failed.
  RunStep("ComputeChartAngles", [&] { ComputeChartAngles(r, planetPosition_); });
  RunStep("DeriveMoonChart", [&] { DeriveMoonChart(r, today_(), ephemeris_); });
  RunStep("BuildChartTable", [&] { BuildChartTable(r, ephemeris_, planetPosition_); });
  // record_ is the same object as r.
  RunStep("ComposeReading", [&] { ComposeReading(record_, reading_, isRetrograde_, sink); });
  std::vector<std::string> names;
  names.reserve(failures_.size());
  // The names follow the order in which the steps failed.
  for (const StageFailure& f : failures_) names.push_back(f.step);
  return names;
}

}  // namespace rizu
