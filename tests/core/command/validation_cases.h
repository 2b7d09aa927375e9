#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/command/validation.h"
#include "core/ground/civil_date.h"
#include "core/record/entry_inputs.h"

namespace rizu::testing {

// The validation rules as a table of cases, one table for every front end:
// the core's rules, the entry window, the tool's single reading and its
// batch each run every case they can type.

// The pair of direction buttons a case leaves without a choice.
enum class DirectionPair { Latitude, Longitude };

// One case: a change to inputs that pass every rule, and what the rules
// answer to the changed inputs. The change is made in the order of the
// members.
struct ValidationCase {
  const char* label = "";
  // Start from the window's start state instead of inputs that pass.
  bool startState = false;
  // Text boxes given these texts; "" leaves a box empty.
  std::vector<std::pair<EntryControl, std::string>> boxes;
  // A pair of direction buttons with neither chosen (only the window can
  // do this; the tool's flags always leave one chosen).
  std::optional<DirectionPair> noDirection;
  // The birth date chosen from the day, month (1-12) and year lists.
  std::optional<CivilDate> date;
  // The first rule that fails, or nothing when every rule passes.
  std::optional<ValidationFailure> failure;
};

// Every case, in a fixed order; no two have the same label.
const std::vector<ValidationCase>& ValidationCases();

// The label with every character but letters and digits made "_", as a
// test's name.
std::string TestNameOf(const ValidationCase& c);

inline void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.label; }

// The control's name, as the window's object and the enumerator call it:
// "txtName", "txtLatD", ...; "" for EntryControl::None.
std::string_view ControlName(EntryControl control);

// The core's entry inputs of a case: FilledInputs() (a birth in New York on
// 5 March 1975), or the start state, changed as the case says.
EntryInputs InputsOf(const ValidationCase& c);

}  // namespace rizu::testing
