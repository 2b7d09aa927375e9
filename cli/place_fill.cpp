/*
 * Turns a place phrase into one atlas city through a place lookup, which is created on first need
 * and then reused. Each phrase's outcome is cached in bestMatches_: its best match, its close
 * rivals, or nothing. So a repeated phrase, even one that failed, is not searched again. An
 * ambiguous or unmatched phrase throws UsageError. Otherwise the city's entry values are computed
 * afresh for each birth, with a message when no zone row came with them.
 */
#include "cli/place_fill.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "cli/cli_support.h"
#include "core/ground/message_text.h"

namespace rizu::cli {
namespace {

// "UTC-5", "UTC+5:45", "UTC+0".
std::string UtcOffsetText(int minutes) {
  char buf[32];
  // The sign is printed separately, so hours and minutes come from the magnitude: -345 gives
  // "UTC-5:45".
  const int size = std::abs(minutes);
  if (size % 60 == 0) {
    std::snprintf(buf, sizeof buf, "UTC%c%d", minutes < 0 ? '-' : '+', size / 60);
  } else {
    std::snprintf(buf, sizeof buf, "UTC%c%d:%02d", minutes < 0 ? '-' : '+', size / 60, size % 60);
  }
  return buf;
}

std::optional<std::string> ZoneProblem(const PlaceFill& fill, const std::optional<LocalDateTime>& birth) {
  const PlaceEntryValues& v = fill.values;
  switch (v.zone) {
    case PlaceZoneAnswer::NoBirth:
      return "the birth date and time do not make a real moment, so the zone in force cannot be read";
    case PlaceZoneAnswer::UnknownZone:
      return "the zone history does not know " + fill.city.timeZone + ", the zone of " +
             fill.city.name;
    case PlaceZoneAnswer::Read:
      // A zone read that also found a table row is not a problem.
      if (v.applied.zoneSlot >= 0) return std::nullopt;
      return "no row of the zone table has the offset in force in " + fill.city.name + " at " +
             IsoDateText(*birth).String() + " (" + UtcOffsetText(v.clock.utcOffsetMinutes) + ", " + v.clock.abbreviation +
             ")";
  }
  // Any other answer gives no problem text.
  return std::nullopt;
}

}  // namespace

PlaceFinder::PlaceFinder() : zones_(FixedTimeZoneTable()) {}

PlaceFinder::~PlaceFinder() = default;

PlaceFill PlaceFinder::Fill(const std::string& phrase, const std::optional<LocalDateTime>& birth) {
  auto known = bestMatches_.find(phrase);
  if (known == bestMatches_.end()) {
    // A cache entry exists only after this point has run once, so the lookup_ used below is always
    // set.
    if (!lookup_) lookup_ = MakePlaceLookup();
    std::vector<AtlasMatch> matches = lookup_->Find(phrase);
    Named named;
    named.rivals = CloseRivals(matches);
    // A best match is kept only when there are matches and none are close rivals; with neither,
    // the phrase counts as unmatched.
    if (!matches.empty() && named.rivals.empty()) named.best = std::move(matches.front().city);
    // Failures are cached too, so the same bad phrase throws again without another search.
    known = bestMatches_.emplace(phrase, std::move(named)).first;
  }
  if (!known->second.rivals.empty()) {
    constexpr std::size_t kMostListed = 6;
    const std::vector<AtlasCity>& rivals = known->second.rivals;
    std::string list;
    // At most six rivals are listed; nine rivals list six, then "; and 3 more".
    for (std::size_t i = 0; i < rivals.size() && i < kMostListed; ++i) {
      list += (i > 0 ? "; " : "") + rivals[i].name + ", " + rivals[i].state + ", " + rivals[i].country;
    }
    if (rivals.size() > kMostListed) list += "; and " + std::to_string(rivals.size() - kMostListed) + " more";
    // The suggested form is built from the first rival's name and state.
    throw UsageError("--place: " + QuotedForMessage(phrase) + " names several places alike (" + list +
                     "); add the state or country, as in --place " +
                     QuotedForMessage(rivals.front().name + " " + rivals.front().state));
  }
  if (!known->second.best) {
    throw UsageError("--place: no place in the atlas matches " + QuotedForMessage(phrase) +
                     "; run `rizuzidi-cli places " + QuotedForMessage(phrase) +
                     "` to find one, or give --lat, --lon and --zone");
  }
  PlaceFill fill;
  fill.city = *known->second.best;
  // Entry values depend on the birth moment, so they are not cached with the match.
  fill.values = lookup_->EntryValues(fill.city, zones_, birth);
  fill.zoneProblem = ZoneProblem(fill, birth);
  return fill;
}

}  // namespace rizu::cli
