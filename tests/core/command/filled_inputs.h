#pragma once

#include <string>

#include "core/record/entry_inputs.h"

namespace rizu::testing {

// Entry inputs that pass every validation rule: a birth in New York on
// 5 March 1975 at 14:30, Eastern Standard Time.
inline EntryInputs FilledInputs() {
  EntryInputs in = EntryInputs::StartState();
  in.txtName = "Ann Lee";
  in.cboDate = ChooseNumericItem("5", 1, 31);
  in.cboMonth = ChooseMonth(2);
  in.cboYear = ChooseNumericItem("1975", kFirstYear, kLastYear);
  in.cboHour = ChooseNumericItem("14", 0, 23);
  in.cboMinute = ChooseNumericItem("30", 0, 59);
  in.cboTimeZone = {"Eastern Standard Time,EST,-5.0", 27};
  in.txtLatD = "40";
  in.txtLatM = "43";
  in.txtLonD = "74";
  in.txtLonM = "0";
  in.optLongEast = OptionChoice::Member1;
  in.txtCity = "New York";
  in.txtState = "New York";
  in.txtCountry = "USA";
  return in;
}

// The same inputs with another birth date.
inline EntryInputs WithDate(EntryInputs in, int day, int month, int year) {
  in.cboDate = ChooseNumericItem(std::to_string(day), 1, 31);
  in.cboMonth = ChooseMonth(month - 1);
  in.cboYear = ChooseNumericItem(std::to_string(year), kFirstYear, kLastYear);
  return in;
}

}  // namespace rizu::testing
