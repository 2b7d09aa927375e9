/*
 * Derives the heading texts for a reading from a birth record. OwnerOfRecord trims the name,
 * formats the birth date-time and joins the non-blank place parts. ReadingTitle and OwnerLine then
 * assemble lines from whichever of those parts are non-empty.
 */
#include "core/reading/reading_owner.h"

#include <cstdio>

#include "core/ground/civil_date.h"
#include "core/ground/text_conversion.h"

namespace rizu {
namespace {

constexpr const char* kTitleStart = "Rizu Zidi Zorivuvav reading";

std::string TwoDigits(int n) {
  char text[16];
  // "%02d" pads 3 to "03" and leaves 12 as "12". Sixteen bytes hold any int with its sign and
  // terminator.
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

ReadingOwner OwnerOfRecord(const BirthRecord& r) {
  ReadingOwner owner;
  owner.name = TrimBlanks(r.Name);
  // The hour and minute are not validated here, so an hour of 25 shows as "25:00".
  const std::string time = TwoDigits(r.Hour) + ":" + TwoDigits(r.Minute);
  if (IsValidDate(r.Year, r.Month, r.Day)) {
    owner.birth = std::to_string(r.Day) + " " + MonthName(r.Month) + " " + std::to_string(r.Year) + ", " + time;
  } else {
    // A date that is not a real calendar day still shows its numbers, for example "2000-02-30".
    // MonthName is therefore never called with an impossible date.
    owner.birth = std::to_string(r.Year) + "-" + TwoDigits(r.Month) + "-" + TwoDigits(r.Day) + ", " + time;
  }
  // Parts are trimmed before the emptiness test, so an all-blank part is skipped, and the
  // separator is added only between parts that are kept.
  for (const std::string* part : {&r.City, &r.State, &r.Country}) {
    const std::string_view text = TrimBlanksView(*part);
    if (text.empty()) continue;
    if (!owner.place.empty()) owner.place += ", ";
    owner.place += text;
  }
  return owner;
}

std::string ReadingTitle(const ReadingOwner& owner) {
  return owner.name.empty() ? std::string(kTitleStart) : kTitleStart + std::string(" for ") + owner.name;
}

std::string OwnerLine(const ReadingOwner& owner) {
  std::string line = "Past life reading";
  if (!owner.name.empty()) line += " for " + owner.name;
  if (!owner.birth.empty()) line += ", born " + owner.birth;
  if (!owner.place.empty()) line += ", " + owner.place;
  return line;
}

}  // namespace rizu
