/*
 * Builds list choices from a text or a position, and the entry window's start state.
 */
#include "core/record/entry_inputs.h"

#include "core/ground/civil_date.h"
#include "core/record/time_zone_table.h"

namespace rizu {

ListChoice ChooseNumericItem(const std::string& text, int first, int last) {
  for (int v = first; v <= last; ++v) {
    // The match is exact on decimal text, so "05" chooses nothing, while "1905" in 1900..2050 gets
    // index 5.
    if (std::to_string(v) == text) return {text, v - first};
  }
  return {text, -1};
}

ListChoice ChooseMonth(int index) {
  if (index < 0 || index > 11) return {"", -1};
  return {MonthName(index + 1), index};
}

EntryInputs EntryInputs::StartState() {
  EntryInputs in;
  in.cboDate = {"1", 0};
  in.cboMonth = {"January", 0};
  in.cboYear = {"1900", 0};
  in.cboHour = {"0", 0};
  in.cboMinute = {"0", 0};
  in.cboTimeZone = {FixedTimeZoneTable().ZoneRowText[0], 0};
  return in;
}

}  // namespace rizu
