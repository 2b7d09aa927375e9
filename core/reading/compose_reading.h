#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "core/record/birth_record.h"
#include "core/ground/civil_date.h"
#include "core/reading/reading_sink.h"
#include "core/reading/rizu_zidi_zorivuvav.h"

namespace rizu {

// Whether a planet ("Mercury" ... "Pluto") was retrograde at a local birth
// date-time. May throw; the composition then stops where it is.
using RetrogradeTest = std::function<bool(std::string_view planet, const LocalDateTime& birth)>;

// A birth record whose date or clock time names no real moment.
class InvalidBirthDate : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// BirthDate: the record's Year, Month, Day, Hour and Minute as typed (local
// clock time, no zone or daylight-saving correction). Throws InvalidBirthDate
// for a date the calendar lacks (29 February 1900) or a time outside
// 00:00-23:59.
LocalDateTime BirthDateOf(const BirthRecord& record);

// Builds BirthDate from the record, asks the test about the eight planets in
// slot order and stores each answer in state.RetroFlags, then writes the
// reading from those flags. Nothing reaches the sink when BirthDate does not
// exist or the test throws; a failing sink leaves what it already took.
void ComposeReading(const BirthRecord& record, RizuZidiZorivuvav& state, const RetrogradeTest& isRetrograde,
                    ReadingSink& sink);

// Writes the reading for the flags already in state.RetroFlags: a title and
// four headed paragraphs for each retrograde planet, Mercury first; or, when
// no slot is set, the introduction and the two sentences saying the reading
// does not apply.
void ComposeReadingFromFlags(const RizuZidiZorivuvav& state, ReadingSink& sink);

}  // namespace rizu
