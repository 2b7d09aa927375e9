#pragma once

#include <string>
#include <vector>

#include "core/engine/ephemeris_western.h"
#include "core/engine/planet_position_western.h"
#include "core/record/birth_record.h"
#include "core/ground/civil_date.h"
#include "core/record/entry_inputs.h"
#include "core/record/time_zone_table.h"
#include "core/reading/compose_reading.h"
#include "core/reading/reading_sink.h"
#include "core/reading/rizu_zidi_zorivuvav.h"
#include "core/retro/retrogrades.h"

namespace rizu {

// A calculation step that failed, and why.
struct StageFailure {
  std::string step;    // the step's name, "LatDegrees"
  std::string reason;  // what went wrong, "not a number: \"4x\""
  friend bool operator==(const StageFailure&, const StageFailure&) = default;
};

// The one path from filled-in entry inputs to a composed reading. Owns every
// value that lives for the whole run: the birth record, the zone table and
// the state of each calculation module. Each step is isolated: a step that
// throws is abandoned, its name is recorded, and the next step runs, so a
// field whose conversion fails keeps its value from the previous run.
// A ProgrammingError, or a call of an empty function, is not an ordinary
// failure of a step: it leaves Run.
class CalculateCommand {
 public:
  // Without a retrograde test of its own, the reading asks the station
  // tables; tests pass a test that answers from flags they set.
  explicit CalculateCommand(TodayClock today = SystemToday, RetrogradeTest isRetrograde = {});
  // The default retrograde test refers to this object's own station tables:
  // a copy would keep asking the original's, so there are no copies.
  CalculateCommand(const CalculateCommand&) = delete;
  CalculateCommand& operator=(const CalculateCommand&) = delete;
  void SetRetrogradeTest(RetrogradeTest isRetrograde);

  // Steps 2-27. Validation (step 1) is the caller's: the window shows its
  // message, the command-line tool prints it. Returns the names of the steps
  // that failed, in order.
  std::vector<std::string> Run(const EntryInputs& in, ReadingSink& sink);

  // Puts every value of the last birth back as a freshly started program
  // has it, keeping the fixed tables already loaded: the next run is then
  // one of another person, and a step of it that fails leaves its starting
  // value, never the last person's. The window never calls this: there a
  // failed step keeps the value of the previous try of the same person.
  void ForgetBirth();

  // The failed steps of the last run with their reasons, in order.
  const std::vector<StageFailure>& Failures() const { return failures_; }

  const BirthRecord& Record() const { return record_; }
  const TimeZoneTable& Zones() const { return zones_; }
  const RizuZidiZorivuvav& Reading() const { return reading_; }
  const Retrogrades& Retro() const { return retro_; }
  const PlanetPositionWestern& PlanetPosition() const { return planetPosition_; }
  const EphemerisWestern& Ephemeris() const { return ephemeris_; }

 private:
  template <class Step>
  void RunStep(const char* name, Step&& step);

  TodayClock today_;
  TimeZoneTable zones_;
  // Whether zones_ and the texts of reading_ hold their fixed values; only
  // the two load steps write them, and only Run calls those.
  bool zonesLoaded_ = false;
  bool readingTextsLoaded_ = false;
  BirthRecord record_;
  RizuZidiZorivuvav reading_;
  Retrogrades retro_;
  RetrogradeTest isRetrograde_;
  PlanetPositionWestern planetPosition_;
  EphemerisWestern ephemeris_;
  std::vector<StageFailure> failures_;
};

}  // namespace rizu
