#pragma once

#include <optional>
#include <string>

#include "core/ground/civil_date.h"
#include "core/record/entry_inputs.h"
#include "core/command/validation.h"

namespace rizu {

// The location button's own check: city, then state, then country must not
// be empty (exactly the empty string). The first missing one, with its
// message and the box to focus, or nothing when all three are there.
std::optional<ValidationFailure> FirstMissingPlaceField(const EntryInputs& in);

// The phrase handed to the place search: city, state and country exactly as
// typed (not trimmed), each followed by one blank, then
// "Latitude Longitude".
std::string LocationSearchPhrase(const EntryInputs& in);

// The birth date and clock time the lists hold, for the place search's
// time-zone suggestion; nothing when they do not name a real date.
std::optional<LocalDateTime> TypedBirthMoment(const EntryInputs& in);

}  // namespace rizu
