/*
 * Checks that city, state and country were typed and reports the first empty one, in that order.
 * It also joins the three into the phrase for a latitude and longitude web search.
 */
#include "entry/location_lookup.h"

namespace rizu {

std::optional<ValidationFailure> FirstMissingPlaceField(const EntryInputs& in) {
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
  // Only emptiness is checked above, so fields holding just blanks pass through into the phrase.
  return in.txtCity + " " + in.txtState + " " + in.txtCountry + " Latitude Longitude";
}

}  // namespace rizu
