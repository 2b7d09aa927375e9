/*
 * Builds the validation case table shared by the front ends and turns each case into core entry
 * inputs. The `Case` builder fills one `ValidationCase` through chained calls, and `Missing`,
 * `NoDirection` and `NoSuchDay` build the failure a case expects. `ValidationCases` builds the
 * table once, on its first call, and returns the same vector each time. `InputsOf` starts from the
 * start state or from `FilledInputs()`, then applies the box texts, the cleared direction pair and
 * the date, in that order. `TestNameOf` and `ControlName` turn a case or a control into names for
 * test output.
 */
#include "validation_cases.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "filled_inputs.h"

namespace rizu::testing {
namespace {

// A box the rules find empty: the critical icon and the focus on the box.
ValidationFailure Missing(int rule, const char* message, EntryControl box) {
  // The follow-up names only the box that receives the focus; neither direction button is chosen.
  return {rule, message, MessageIcon::Critical, {box}};
}

// A direction pair without a choice: the window then chooses its first
// member, South or East.
ValidationFailure NoDirection(int rule, const char* message, DirectionPair pair) {
  // Exactly one choose flag is set, by the pair: Latitude gives {None, true, false}, Longitude
  // gives {None, false, true}, and the focus stays where it is.
  return {rule, message, MessageIcon::Critical,
          {EntryControl::None, pair == DirectionPair::Latitude, pair == DirectionPair::Longitude}};
}

// A day the month lacks: the information icon, the focus stays.
ValidationFailure NoSuchDay(int rule) {
  // The two day rules differ only by the blank before "!": rule 11 (February) has none and rule 12
  // has one. The tests compare messages exactly, so the spacing must stay as it is.
  return {rule, rule == 11 ? "Please Enter Correct Date Or Month!" : "Please Enter Correct Date Or Month !",
          MessageIcon::Information,
          {}};
}

using C = EntryControl;

// Writes one case: its label, then the change, then the answer.
class Case {
 public:
  // A bare case makes no change and expects every rule to pass; the label must outlive the table,
  // which string literals do.
  explicit Case(const char* label) { c_.label = label; }
  Case& Start() {
    c_.startState = true;
    return *this;
  }
  // Texts are kept in call order and `InputsOf` applies them in that order, so a second text for
  // the same box wins.
  Case& Box(EntryControl box, std::string text) {
    c_.boxes.emplace_back(box, std::move(text));
    return *this;
  }
  // A case can clear only one pair; a second call replaces the first.
  Case& Without(DirectionPair pair) {
    c_.noDirection = pair;
    return *this;
  }
  // Takes year, month, day, unlike `WithDate`'s day, month, year; `InputsOf` does the reordering.
  Case& Date(int year, int month, int day) {
    c_.date = CivilDate{year, month, day};
    return *this;
  }
  // Without this call the case expects every rule to pass.
  Case& Fails(ValidationFailure failure) {
    c_.failure = std::move(failure);
    return *this;
  }
  // The implicit conversion lets each builder chain stand directly in the vector's brace list.
  operator ValidationCase() const { return c_; }

 private:
  ValidationCase c_;
};

}  // namespace

const std::vector<ValidationCase>& ValidationCases() {
  // Cases with several changes pin the rule order: city (6) before state and country, latitude (2)
  // before country (8), and name (1) before the day rule (12). The leap cases follow the Gregorian
  // rule: 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 does.
  static const std::vector<ValidationCase> cases{
      Case("all filled"),
      Case("a name of blanks is no empty box").Box(C::txtName, "   "),
      Case("degrees and minutes are not range-checked").Box(C::txtLatD, "999").Box(C::txtLatM, "99"),
      Case("start state").Start().Fails(Missing(1, "Please Enter Your Name", C::txtName)),
      Case("name empty").Box(C::txtName, "").Fails(Missing(1, "Please Enter Your Name", C::txtName)),
      Case("latitude degrees empty").Box(C::txtLatD, "").Fails(Missing(2, "Please Enter Degree of Latitude", C::txtLatD)),
      Case("latitude minutes empty").Box(C::txtLatM, "").Fails(Missing(3, "Please Enter Minutes of Latitude", C::txtLatM)),
      Case("longitude degrees empty")
          .Box(C::txtLonD, "")
          .Fails(Missing(4, "Please Enter Degree of Longitude", C::txtLonD)),
      Case("longitude minutes empty")
          .Box(C::txtLonM, "")
          .Fails(Missing(5, "Please Enter Minute of Longitude", C::txtLonM)),
      Case("city empty").Box(C::txtCity, "").Fails(Missing(6, "Please Enter Your City name", C::txtCity)),
      Case("city before state and country")
          .Box(C::txtCity, "")
          .Box(C::txtState, "")
          .Box(C::txtCountry, "")
          .Fails(Missing(6, "Please Enter Your City name", C::txtCity)),
      Case("state empty").Box(C::txtState, "").Fails(Missing(7, "Please Enter Your State name", C::txtState)),
      Case("country empty").Box(C::txtCountry, "").Fails(Missing(8, "Please Enter Your Country name", C::txtCountry)),
      Case("latitude before country")
          .Box(C::txtCountry, "")
          .Box(C::txtLatD, "")
          .Fails(Missing(2, "Please Enter Degree of Latitude", C::txtLatD)),
      Case("no latitude direction")
          .Without(DirectionPair::Latitude)
          .Fails(NoDirection(9, "Please Select Direction For The Latitude", DirectionPair::Latitude)),
      Case("no longitude direction")
          .Without(DirectionPair::Longitude)
          .Fails(NoDirection(10, "Please Select Direction For The Longitude", DirectionPair::Longitude)),
      Case("29 February 1996").Date(1996, 2, 29),
      Case("29 February 2000, a leap year of 400").Date(2000, 2, 29),
      Case("28 February 1900").Date(1900, 2, 28),
      Case("29 February 1900, no leap year").Date(1900, 2, 29).Fails(NoSuchDay(11)),
      Case("29 February 1999").Date(1999, 2, 29).Fails(NoSuchDay(11)),
      Case("30 February 1999").Date(1999, 2, 30).Fails(NoSuchDay(11)),
      Case("30 February 2000").Date(2000, 2, 30).Fails(NoSuchDay(11)),
      Case("31 February 2000").Date(2000, 2, 31).Fails(NoSuchDay(11)),
      Case("31 April").Date(2000, 4, 31).Fails(NoSuchDay(12)),
      Case("31 June").Date(1999, 6, 31).Fails(NoSuchDay(12)),
      Case("31 September").Date(1999, 9, 31).Fails(NoSuchDay(12)),
      Case("31 November").Date(2000, 11, 31).Fails(NoSuchDay(12)),
      Case("30 April").Date(2000, 4, 30),
      Case("30 September").Date(1999, 9, 30),
      Case("31 May").Date(2000, 5, 31),
      Case("31 August").Date(1999, 8, 31),
      Case("the name before a day the month lacks")
          .Box(C::txtName, "")
          .Date(2000, 4, 31)
          .Fails(Missing(1, "Please Enter Your Name", C::txtName)),
  };
  return cases;
}

// Casting to `unsigned char` keeps `isalnum` defined for bytes above 127. For example, "29
// February 1996" becomes "29_February_1996". Labels that differ only in punctuation would map to
// the same name.
std::string TestNameOf(const ValidationCase& c) {
  std::string name = c.label;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

// Every enumerator returns inside the switch; the throw is reached only by a value outside them.
std::string_view ControlName(EntryControl control) {
  switch (control) {
    case C::None: return "";
    case C::txtName: return "txtName";
    case C::txtLatD: return "txtLatD";
    case C::txtLatM: return "txtLatM";
    case C::txtLonD: return "txtLonD";
    case C::txtLonM: return "txtLonM";
    case C::txtCity: return "txtCity";
    case C::txtState: return "txtState";
    case C::txtCountry: return "txtCountry";
  }
  throw std::invalid_argument("no such control");
}

EntryInputs InputsOf(const ValidationCase& c) {
  // The start state fails rule 1 first, so only the name case uses it.
  EntryInputs in = c.startState ? EntryInputs::StartState() : FilledInputs();
  for (const auto& [control, text] : c.boxes) {
    switch (control) {
      case C::txtName: in.txtName = text; break;
      case C::txtLatD: in.txtLatD = text; break;
      case C::txtLatM: in.txtLatM = text; break;
      case C::txtLonD: in.txtLonD = text; break;
      case C::txtLonM: in.txtLonM = text; break;
      case C::txtCity: in.txtCity = text; break;
      case C::txtState: in.txtState = text; break;
      case C::txtCountry: in.txtCountry = text; break;
      // A box text aimed at `None` is an error in the table, not a case.
      case C::None: throw std::invalid_argument("a case gives text to no box");
    }
  }
  // Clearing the direction comes after the boxes, so it never conflicts with a box change.
  if (c.noDirection == DirectionPair::Latitude) in.optLatSouth = OptionChoice::None;
  if (c.noDirection == DirectionPair::Longitude) in.optLongEast = OptionChoice::None;
  // The date is applied last. `WithDate` turns month 1-12 into the list's zero-based index.
  if (c.date) in = WithDate(in, c.date->day, c.date->month, c.date->year);
  return in;
}

}  // namespace rizu::testing
