#pragma once

#include <optional>
#include <string>

#include "core/record/entry_inputs.h"

namespace rizu {

// Application title, the caption of every message box.
inline constexpr const char* kApplicationTitle = "Veyra Rizu Zidi Zorivuvav";

enum class MessageIcon { Critical, Information };

// The controls a validation rule can send the focus to.
enum class EntryControl { None, txtName, txtLatD, txtLatM, txtLonD, txtLonM, txtCity, txtState, txtCountry };

// What the window does after a failed rule's message: move the focus, or
// choose an option of a pair.
struct ValidationFollowUp {
  EntryControl focus = EntryControl::None;
  bool chooseSouth = false;  // choose member 0 of optLatSouth
  bool chooseEast = false;   // choose member 0 of optLongEast
};

struct ValidationFailure {
  int rule = 0;  // 1-12
  std::string message;
  MessageIcon icon = MessageIcon::Critical;
  ValidationFollowUp followUp;
};

// The validation rules in their fixed order: the first rule the inputs
// fail, or nothing when they may be used for a calculation. Pure: showing
// the message and doing the follow-up is the caller's part.
std::optional<ValidationFailure> FirstFailedRule(const EntryInputs& in);

}  // namespace rizu
