#pragma once

#include <stdexcept>
#include <string>

#include "validation_cases.h"

namespace rizu::cli::testing {

using rizu::testing::ValidationCase;

// Whether the tool can type a case: its direction flags always leave one
// member of each pair chosen (North and East when none is given), so a pair
// without a choice is the window's alone.
inline bool ToolCanType(const ValidationCase& c) { return !c.noDirection; }

// The option, and the batch column, that fills a text box.
inline std::string OptionOf(EntryControl box) {
  switch (box) {
    case EntryControl::txtName: return "name";
    case EntryControl::txtLatD: return "lat-deg";
    case EntryControl::txtLatM: return "lat-min";
    case EntryControl::txtLonD: return "lon-deg";
    case EntryControl::txtLonM: return "lon-min";
    case EntryControl::txtCity: return "city";
    case EntryControl::txtState: return "state";
    case EntryControl::txtCountry: return "country";
    case EntryControl::None: break;
  }
  throw std::invalid_argument("no option fills this control");
}

// The options the tool names before a failed rule's message.
inline std::string OptionsNamed(const ValidationFailure& f) {
  switch (f.followUp.focus) {
    case EntryControl::txtName: return "--name";
    case EntryControl::txtLatD: return "--lat-deg, --lat or --place";
    case EntryControl::txtLatM: return "--lat-min, --lat or --place";
    case EntryControl::txtLonD: return "--lon-deg, --lon or --place";
    case EntryControl::txtLonM: return "--lon-min, --lon or --place";
    case EntryControl::txtCity: return "--city or --place";
    case EntryControl::txtState: return "--state or --place";
    case EntryControl::txtCountry: return "--country or --place";
    case EntryControl::None: break;
  }
  return "--date, or --day and --month";
}

// "1999-09-31": a case's date as --date and the batch's date column take it.
inline std::string IsoDateOf(const CivilDate& d) {
  std::string text = std::to_string(d.year);
  text += d.month < 10 ? "-0" : "-";
  text += std::to_string(d.month);
  text += d.day < 10 ? "-0" : "-";
  text += std::to_string(d.day);
  return text;
}

}  // namespace rizu::cli::testing
