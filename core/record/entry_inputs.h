#pragma once

#include <string>

namespace rizu {

// The chosen item of a drop-down list: its text and its position (-1 when
// nothing is chosen).
struct ListChoice {
  std::string text;
  int index = -1;
  friend bool operator==(const ListChoice&, const ListChoice&) = default;
};

// Which member of an option-button pair is chosen.
enum class OptionChoice { None = -1, Member0 = 0, Member1 = 1 };

// Check box states: unticked, ticked, or greyed (which counts as ticked).
enum class CheckState { Unticked = 0, Ticked = 1, Greyed = 2 };

// Everything the entry window's controls hold, as the validation and the
// calculate command read it. The desktop window and the command-line tool
// both fill one of these.
struct EntryInputs {
  std::string txtName;
  ListChoice cboDate;      // items "1".."31"
  ListChoice cboMonth;     // items "January".."December"
  ListChoice cboYear;      // items "1900".."2050"
  ListChoice cboHour;      // items "0".."23"
  ListChoice cboMinute;    // items "0".."59"
  ListChoice cboTimeZone;  // the 71 zone rows in slot order
  std::string txtLatD;
  std::string txtLatM;
  std::string txtLonD;
  std::string txtLonM;
  std::string txtCity;
  std::string txtState;
  std::string txtCountry;
  OptionChoice optLatSouth = OptionChoice::Member1;  // member 0 "South", member 1 "North"
  OptionChoice optLongEast = OptionChoice::Member0;  // member 0 "East", member 1 "West"
  CheckState chkDST = CheckState::Unticked;

  // The window's state right after start: day 1, January, 1900, 0:00, the
  // first zone, North, East, no daylight saving, every text box empty.
  static EntryInputs StartState();

  friend bool operator==(const EntryInputs&, const EntryInputs&) = default;
};

// The list items of the entry window, shared by the window and the tool.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;

// Chooses the item whose text is `text` in a numeric list running from
// `first` to `last` ("1".."31", "1900".."2050", "0".."59"); nothing is
// chosen when no item has that text.
ListChoice ChooseNumericItem(const std::string& text, int first, int last);

// Chooses the month item by its position 0-11; nothing when out of range.
ListChoice ChooseMonth(int index);

}  // namespace rizu
