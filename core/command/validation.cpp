/*
 * Runs the entry window's twelve validation rules in a fixed order and returns the first one that
 * fails. Rules 1 to 8 are presence checks on text boxes, 9 and 10 the direction choices, and 11
 * and 12 calendar checks on the day and month lists. The presence rules are a table walked in
 * order, so an entry's position in the table is its rule number.
 */
#include "core/command/validation.h"

#include <array>

#include "core/ground/civil_date.h"
#include "core/ground/text_conversion.h"

namespace rizu {
namespace {

struct PresenceRule {
  // Pointer to the member string to test, so one loop serves all eight boxes.
  const std::string EntryInputs::*box;
  const char* message;
  EntryControl control;
};

constexpr std::array<PresenceRule, 8> kPresenceRules{{
    {&EntryInputs::txtName, "Please Enter Your Name", EntryControl::txtName},
    {&EntryInputs::txtLatD, "Please Enter Degree of Latitude", EntryControl::txtLatD},
    {&EntryInputs::txtLatM, "Please Enter Minutes of Latitude", EntryControl::txtLatM},
    {&EntryInputs::txtLonD, "Please Enter Degree of Longitude", EntryControl::txtLonD},
    {&EntryInputs::txtLonM, "Please Enter Minute of Longitude", EntryControl::txtLonM},
    {&EntryInputs::txtCity, "Please Enter Your City name", EntryControl::txtCity},
    {&EntryInputs::txtState, "Please Enter Your State name", EntryControl::txtState},
    {&EntryInputs::txtCountry, "Please Enter Your Country name", EntryControl::txtCountry},
}};

constexpr int kFebruary = 1;  // month list position

// Rule 11: a February day the year's February lacks. The year is read from
// the year list's text; a text that is no number skips the rule.
bool FailsFebruaryRule(const EntryInputs& in) {
  if (in.cboMonth.index != kFebruary) return false;
  int year = 0;
  try {
    year = ToInteger16(in.cboYear.text);
  } catch (const ConversionError&) {
    return false;
  }
  // Day positions are zero-based: position 28 is day 29, so a leap year allows up to position 28
  // and other years up to 27. Positions 29 and 30, days 30 and 31, always fail.
  const int lastDayPosition = IsLeapYear(year) ? 28 : 27;
  return in.cboDate.index > lastDayPosition && in.cboDate.index <= 30;
}

// Rule 12: day 31 in a month of 30 days.
bool FailsThirtyDayRule(const EntryInputs& in) {
  const int m = in.cboMonth.index;
  // Month positions 3, 5, 8 and 10 are April, June, September and November, and day position 30 is
  // day 31.
  return (m == 3 || m == 5 || m == 8 || m == 10) && in.cboDate.index == 30;
}

}  // namespace

std::optional<ValidationFailure> FirstFailedRule(const EntryInputs& in) {
  int rule = 0;
  for (const PresenceRule& p : kPresenceRules) {
    // The counter is raised before the check, so the first table entry is rule 1 and the last is
    // rule 8.
    ++rule;
    if ((in.*p.box).empty()) return ValidationFailure{rule, p.message, MessageIcon::Critical, {p.control}};
  }
  if (in.optLatSouth == OptionChoice::None) {
    // The follow-up chooses member 0 of the latitude pair rather than moving the focus.
    return ValidationFailure{9, "Please Select Direction For The Latitude", MessageIcon::Critical,
                             {EntryControl::None, true, false}};
  }
  if (in.optLongEast == OptionChoice::None) {
    return ValidationFailure{10, "Please Select Direction For The Longitude", MessageIcon::Critical,
                             {EntryControl::None, false, true}};
  }
  if (FailsFebruaryRule(in)) {
    return ValidationFailure{11, "Please Enter Correct Date Or Month!", MessageIcon::Information, {}};
  }
  if (FailsThirtyDayRule(in)) {
    return ValidationFailure{12, "Please Enter Correct Date Or Month !", MessageIcon::Information, {}};
  }
  return std::nullopt;
}

}  // namespace rizu
