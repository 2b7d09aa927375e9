/*
 * Turns the `reading` command's birth values, a map from option name to text, into the entry
 * window's control states. EntryInputsFrom indexes the map once into a Given and refuses options
 * that exclude each other. It then starts from EntryInputs::StartState() and fills the date and
 * time, then the place from the atlas, then the remaining options, so a later explicit value
 * overwrites what the place set. Option positions are resolved at compile time. OptionsOfFailure
 * maps a validation failure back to options, and TodayFrom picks the clock.
 */
#include "cli/reading_options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>

#include "cli/cli_support.h"
#include "cli/value_forms.h"
#include "core/command/location_lookup.h"
#include "core/ground/message_text.h"
#include "core/ground/utf8_text.h"
#include "core/record/time_zone_table.h"

namespace rizu::cli {
namespace {

constexpr double kLargestLatitude = 90.0;
constexpr double kLargestLongitude = 180.0;

constexpr std::size_t kBirthOptionCount = std::size(kBirthOptions);

// The position of a birth option in kBirthOptions; used with a literal name,
// it is worked out when the program is built, and an unknown name does not
// build.
consteval std::size_t Option(std::string_view name) {
  for (std::size_t i = 0; i < kBirthOptionCount; ++i) {
    if (kBirthOptions[i].name == name) return i;
  }
  throw "not a birth option";
}

// The birth options' names in the order of BirthValues, each with its
// position in kBirthOptions.
constexpr std::array<std::pair<std::string_view, std::size_t>, kBirthOptionCount> kOptionsByName = [] {
  std::array<std::pair<std::string_view, std::size_t>, kBirthOptionCount> byName{};
  for (std::size_t i = 0; i < kBirthOptionCount; ++i) byName[i] = {kBirthOptions[i].name, i};
  // Pairs compare by name first and the names are distinct, so this sorts by name with the same
  // character comparison BirthValues's std::less<> uses; Given's single walk depends on both
  // orders agreeing.
  std::sort(byName.begin(), byName.end());
  return byName;
}();

// Reads the given values by option; messages name the option as typed. The
// values are sorted out by option once, so that each look-up is an index.
class Given {
 public:
  // Both the values and kOptionsByName are in the order of their names:
  // one walk through both pairs them (a batch does this for every row).
  explicit Given(const BirthValues& values) {
    // A merge of two sorted sequences whose cursor only moves forward: a key the cursor has
    // already passed is no birth option and is skipped, and once every option name is passed no
    // later key can match. For keys {"city", "zone", "zzz"} the cursor stops at "city", then
    // "zone", then runs off the end.
    auto option = kOptionsByName.begin();
    for (const auto& [name, value] : values) {
      while (option != kOptionsByName.end() && option->first < name) ++option;
      if (option == kOptionsByName.end()) break;
      if (option->first == name) values_[option->second] = &value;
    }
  }

  // Points into the BirthValues map, or is nullptr when the option was not given, so the map must
  // outlive this Given.
  const std::string* Value(std::size_t option) const { return values_[option]; }
  bool Has(std::size_t option) const { return values_[option] != nullptr; }
  // A flag counts when given with a yes value.
  bool Yes(std::size_t option) const {
    const std::string* v = Value(option);
    // Text other than the yes and no forms throws UsageError naming the dashed option.
    return v != nullptr && ParseYesNo(*v, Dashed(option));
  }
  static std::string Dashed(std::size_t option) { return "--" + std::string(kBirthOptions[option].name); }

  // Exclusive refuses two given values whatever they hold; ExclusiveFlags refuses only two yes
  // values, so a batch row with north 0 and south 1 passes.
  void Exclusive(std::size_t a, std::size_t b) const {
    if (Has(a) && Has(b)) throw UsageError(Dashed(a) + " and " + Dashed(b) + " exclude each other");
  }
  void ExclusiveFlags(std::size_t a, std::size_t b) const {
    if (Yes(a) && Yes(b)) throw UsageError(Dashed(a) + " and " + Dashed(b) + " exclude each other");
  }

 private:
  std::array<const std::string*, kBirthOptionCount> values_{};
};

// The text is the number re-rendered and the position counts from low: "--day 05" gives text "5"
// at position 4.
ListChoice ChooseNumber(const std::string& text, int low, int high, const std::string& what) {
  const int v = ParseIntInRange(text, low, high, what);
  return {std::to_string(v), v - low};
}

// The degree and minute boxes hold at most three characters, counted as
// the box counts them (an accented letter is one).
constexpr std::size_t kDegreeBoxLength = 3;

// Only the length is checked; the text goes into the box as typed.
std::string DegreeBox(const std::string& text, const std::string& what) {
  if (Utf16Length(text) > kDegreeBoxLength) {
    throw UsageError(what + ": at most 3 characters, got " + QuotedForMessage(text));
  }
  return text;
}

// A combined option excludes each part whatever the part holds, so --lat with "--north 0" is
// refused.
void CheckExclusions(const Given& g) {
  for (const std::size_t part : {Option("day"), Option("month"), Option("year")}) g.Exclusive(Option("date"), part);
  for (const std::size_t part : {Option("hour"), Option("minute")}) g.Exclusive(Option("time"), part);
  for (const std::size_t part : {Option("lat-deg"), Option("lat-min"), Option("north"), Option("south")}) {
    g.Exclusive(Option("lat"), part);
  }
  for (const std::size_t part : {Option("lon-deg"), Option("lon-min"), Option("east"), Option("west")}) {
    g.Exclusive(Option("lon"), part);
  }
  g.ExclusiveFlags(Option("north"), Option("south"));
  g.ExclusiveFlags(Option("east"), Option("west"));
}

// With --date kept apart from its parts, each control is set by one option: --date 1984-10-07
// gives the day choice "7" at position 6 and month position 9.
void FillMoment(const Given& g, EntryInputs& in) {
  if (const std::string* date = g.Value(Option("date"))) {
    const CivilDate d = ParseDateFields(*date, kFirstYear, kLastYear, "--date");
    in.cboDate = ChooseNumber(std::to_string(d.day), 1, 31, "--date");
    in.cboMonth = ChooseMonth(d.month - 1);
    in.cboYear = ChooseNumber(std::to_string(d.year), kFirstYear, kLastYear, "--date");
  }
  if (const std::string* v = g.Value(Option("day"))) in.cboDate = ChooseNumber(*v, 1, 31, "--day");
  if (const std::string* v = g.Value(Option("month"))) in.cboMonth = ChooseMonth(ParseMonthPosition(*v, "--month"));
  if (const std::string* v = g.Value(Option("year"))) in.cboYear = ChooseNumber(*v, kFirstYear, kLastYear, "--year");
  if (const std::string* time = g.Value(Option("time"))) {
    const ClockTime t = ParseClockTime(*time, "--time");
    in.cboHour = ChooseNumber(std::to_string(t.hour), 0, 23, "--time");
    in.cboMinute = ChooseNumber(std::to_string(t.minute), 0, 59, "--time");
  }
  if (const std::string* v = g.Value(Option("hour"))) in.cboHour = ChooseNumber(*v, 0, 23, "--hour");
  if (const std::string* v = g.Value(Option("minute"))) in.cboMinute = ChooseNumber(*v, 0, 59, "--minute");
}

ListChoice ZoneRow(const TimeZoneTable& zones, int slot) {
  return {zones.ZoneRowText[static_cast<std::size_t>(slot)], slot};
}

// What applying the place in the atlas dialog does, plus the city, state
// and country boxes, which the dialog finds already filled.
std::optional<std::string> FillPlace(const std::string& phrase, PlaceFinder& places, const TimeZoneTable& zones,
                                     EntryInputs& in) {
  // The atlas gets the moment typed so far, which is why FillMoment runs before this.
  const std::optional<LocalDateTime> birth = TypedBirthMoment(in);
  const PlaceFill fill = places.Fill(phrase, birth);
  const AppliedPlace& p = fill.values.applied;
  in.txtLatD = std::to_string(p.latDegrees);
  in.txtLatM = std::to_string(p.latMinutes);
  in.txtLonD = std::to_string(p.lonDegrees);
  in.txtLonM = std::to_string(p.lonMinutes);
  // North picks Member1 of the latitude pair and east Member0 of the longitude pair, the same
  // mapping FillCoordinates uses.
  in.optLatSouth = p.north ? OptionChoice::Member1 : OptionChoice::Member0;
  in.optLongEast = p.east ? OptionChoice::Member0 : OptionChoice::Member1;
  // A slot outside the rows in use leaves the zone list and the daylight saving box as they were.
  if (p.zoneSlot >= 0 && p.zoneSlot < kZoneRowsUsed) {
    in.cboTimeZone = ZoneRow(zones, p.zoneSlot);
    in.chkDST = p.daylightSaving ? CheckState::Ticked : CheckState::Unticked;
  }
  in.txtCity = fill.city.name;
  in.txtState = fill.city.state;
  in.txtCountry = fill.city.country;
  // The suggested command carries the typed date and time as options; with no typed moment `when`
  // stays empty.
  if (!fill.zoneProblem) return std::nullopt;
  char when[64] = "";
  if (birth) {
    std::snprintf(when, sizeof when, " --date %04d-%02d-%02d --time %02d:%02d", birth->year, birth->month, birth->day,
                  birth->hour, birth->minute);
  }
  return "--place: " + *fill.zoneProblem + "; give --zone, or choose the place and zone with `rizuzidi-cli places " +
         QuotedForMessage(phrase) + when + "`";
}

// CheckExclusions keeps the decimal, flag and box options apart, so their order matters only
// against values --place set: --place with --south keeps the place's degrees and minutes and turns
// only the hemisphere.
void FillCoordinates(const Given& g, EntryInputs& in) {
  if (const std::string* v = g.Value(Option("lat"))) {
    const DegreesMinutes dm = ParseDecimalDegrees(*v, kLargestLatitude, "--lat");
    in.txtLatD = std::to_string(dm.degrees);
    in.txtLatM = std::to_string(dm.minutes);
    in.optLatSouth = dm.positive ? OptionChoice::Member1 : OptionChoice::Member0;
  }
  if (const std::string* v = g.Value(Option("lon"))) {
    const DegreesMinutes dm = ParseDecimalDegrees(*v, kLargestLongitude, "--lon");
    in.txtLonD = std::to_string(dm.degrees);
    in.txtLonM = std::to_string(dm.minutes);
    in.optLongEast = dm.positive ? OptionChoice::Member0 : OptionChoice::Member1;
  }
  // Only a yes value moves a choice; "--south 0" leaves what the place or the start state set.
  if (g.Yes(Option("south"))) in.optLatSouth = OptionChoice::Member0;
  if (g.Yes(Option("north"))) in.optLatSouth = OptionChoice::Member1;
  if (g.Yes(Option("east"))) in.optLongEast = OptionChoice::Member0;
  if (g.Yes(Option("west"))) in.optLongEast = OptionChoice::Member1;
  if (const std::string* v = g.Value(Option("lat-deg"))) in.txtLatD = DegreeBox(*v, "--lat-deg");
  if (const std::string* v = g.Value(Option("lat-min"))) in.txtLatM = DegreeBox(*v, "--lat-min");
  if (const std::string* v = g.Value(Option("lon-deg"))) in.txtLonD = DegreeBox(*v, "--lon-deg");
  if (const std::string* v = g.Value(Option("lon-min"))) in.txtLonM = DegreeBox(*v, "--lon-min");
}

}  // namespace

// --zone runs after the place and clears any zone problem it reported; --dst likewise overrides
// the place's daylight saving box.
FilledInputs EntryInputsFrom(const BirthValues& values, PlaceFinder& places) {
  const Given g(values);
  CheckExclusions(g);
  const TimeZoneTable& zones = FixedTimeZoneTable();
  FilledInputs out{EntryInputs::StartState(), std::nullopt};
  EntryInputs& in = out.inputs;
  FillMoment(g, in);
  if (const std::string* phrase = g.Value(Option("place"))) out.zoneProblem = FillPlace(*phrase, places, zones, in);
  if (const std::string* v = g.Value(Option("name"))) in.txtName = *v;
  if (const std::string* v = g.Value(Option("zone"))) {
    in.cboTimeZone = ZoneRow(zones, ParseZoneSlot(*v, zones, "--zone"));
    out.zoneProblem.reset();
  }
  if (const std::string* v = g.Value(Option("dst"))) {
    in.chkDST = ParseYesNo(*v, "--dst") ? CheckState::Ticked : CheckState::Unticked;
  }
  FillCoordinates(g, in);
  if (const std::string* v = g.Value(Option("city"))) in.txtCity = *v;
  if (const std::string* v = g.Value(Option("state"))) in.txtState = *v;
  if (const std::string* v = g.Value(Option("country"))) in.txtCountry = *v;
  return out;
}

// The focused control names its options; with no focus, a direction pair to choose names its own,
// and any other failure gets the date options.
std::string OptionsOfFailure(const ValidationFailure& failure) {
  switch (failure.followUp.focus) {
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
  if (failure.followUp.chooseSouth) return "--north, --south, --lat or --place";
  if (failure.followUp.chooseEast) return "--east, --west, --lon or --place";
  return "--date, or --day and --month";
}

// A given --today is parsed once, here, and the returned clock gives that same date on every call.
TodayClock TodayFrom(const BirthValues& values) {
  const auto it = values.find("today");
  if (it == values.end()) return SystemToday;
  const CivilDate fixed = ParseIsoDate(it->second, "--today");
  return [fixed] { return fixed; };
}

}  // namespace rizu::cli
