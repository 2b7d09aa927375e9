#include "core/engine/planet_position_western.h"

#include "core/engine/ascendant.h"
#include "core/engine/numeric_routines.h"
#include "core/engine/time_reduction.h"

namespace rizu {

void ComputeChartAngles(const BirthRecord& record, PlanetPositionWestern& state) {
  const SignedBirth birth = ApplySignRules(record);
  state.UniversalHours = birth.universalHours;
  // The local date as typed: the zone never shifts it on this clock, the
  // day change is carried by UniversalHours / 24.
  const double j0 = JulianDayNumber(record.Year, record.Month, record.Day);
  state.CenturiesT = CenturiesSince1900(j0, state.UniversalHours);
  state.SiderealAngle = SiderealAngleRadians(state.UniversalHours, state.CenturiesT, birth.longitude);
  state.Obliquity = ObliquityRadians(state.CenturiesT);
  state.Ascendant = AscendantDegrees(state.SiderealAngle, state.Obliquity, birth.GeographicLatitude());
}

}  // namespace rizu
