/*
 * Supports the location button: checks that the place fields are filled, builds the search phrase
 * from them, and reads the birth moment from the date and time lists.
 */
#include "core/command/location_lookup.h"

#include "core/ground/text_conversion.h"

namespace rizu {

std::optional<ValidationFailure> FirstMissingPlaceField(const EntryInputs& in) {
  // Checked in the order city, state, country, so only the first empty box is reported even when
  // several are empty.
  if (in.txtCity.empty()) return ValidationFailure{0, "Please Enter City", MessageIcon::Critical, {EntryControl::txtCity}};
  if (in.txtState.empty()) {
    return ValidationFailure{0, "Please Enter State", MessageIcon::Critical, {EntryControl::txtState}};
  }
  if (in.txtCountry.empty()) {
    return ValidationFailure{0, "Please Enter Country", MessageIcon::Critical, {EntryControl::txtCountry}};
  }
  return std::nullopt;
}

std::string LocationSearchPhrase(const EntryInputs& in) {
  return in.txtCity + " " + in.txtState + " " + in.txtCountry + " Latitude Longitude";
}

std::optional<LocalDateTime> TypedBirthMoment(const EntryInputs& in) {
  try {
    // The month comes from the list position, which is zero-based, so index 0 gives month 1. The
    // other parts are read from the lists' text, and a text that is no number throws
    // ConversionError.
    const LocalDateTime t{ToInteger16(in.cboYear.text), in.cboMonth.index + 1, ToInteger16(in.cboDate.text),
                          ToInteger16(in.cboHour.text), ToInteger16(in.cboMinute.text)};
    if (!IsValidDateTime(t)) {
      return std::nullopt;
    }
    return t;
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace rizu
