// The reading module of the web page: the entry window's lists and rules,
// validation, the reading in its forms, the chart and the calendar. The page
// sets each control's value by the control's name, as the entry window
// holds it, and reads every answer as one JSON text.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"
#include "core/command/calculate_command.h"
#include "core/command/key_filters.h"
#include "core/command/location_lookup.h"
#include "core/command/validation.h"
#include "core/ground/civil_date.h"
#include "core/reading/html_sink.h"
#include "core/reading/run_recorder.h"
#include "core/record/entry_inputs.h"
#include "core/record/time_zone_table.h"
#include "web/json_out.h"
#include "web/reading_json.h"

namespace {

using namespace rizu;
using rizu::web::JsonOut;

// The inputs the page has set, and today's date it gave.
EntryInputs& Inputs() {
  static EntryInputs inputs = EntryInputs::StartState();
  return inputs;
}
CivilDate today{};

// The answer of the last call; its text stays valid until the next call.
std::string answer;

std::vector<std::string> NumberItems(int first, int last) {
  std::vector<std::string> items;
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
  return items;
}

// The items of each list of the entry window, as Form_Load fills them.
struct ListItems {
  const char* control;
  std::vector<std::string> items;
};
const std::vector<ListItems>& Lists() {
  static const std::vector<ListItems> lists = [] {
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) months.emplace_back(MonthName(m));
    std::vector<std::string> zones;
    for (int slot = 0; slot < kZoneRowsUsed; ++slot) zones.push_back(FixedTimeZoneTable().ZoneRowText[static_cast<std::size_t>(slot)]);
    return std::vector<ListItems>{{"cboDate", NumberItems(1, 31)},
                                  {"cboMonth", months},
                                  {"cboYear", NumberItems(kFirstYear, kLastYear)},
                                  {"cboHour", NumberItems(0, 23)},
                                  {"cboMinute", NumberItems(0, 59)},
                                  {"cboTimeZone", zones}};
  }();
  return lists;
}

ListChoice* ListOf(EntryInputs& in, std::string_view control) {
  if (control == "cboDate") return &in.cboDate;
  if (control == "cboMonth") return &in.cboMonth;
  if (control == "cboYear") return &in.cboYear;
  if (control == "cboHour") return &in.cboHour;
  if (control == "cboMinute") return &in.cboMinute;
  if (control == "cboTimeZone") return &in.cboTimeZone;
  return nullptr;
}

std::string* TextOf(EntryInputs& in, std::string_view control) {
  if (control == "txtName") return &in.txtName;
  if (control == "txtLatD") return &in.txtLatD;
  if (control == "txtLatM") return &in.txtLatM;
  if (control == "txtLonD") return &in.txtLonD;
  if (control == "txtLonM") return &in.txtLonM;
  if (control == "txtCity") return &in.txtCity;
  if (control == "txtState") return &in.txtState;
  if (control == "txtCountry") return &in.txtCountry;
  return nullptr;
}

const char* ControlName(EntryControl control) {
  switch (control) {
    case EntryControl::txtName: return "txtName";
    case EntryControl::txtLatD: return "txtLatD";
    case EntryControl::txtLatM: return "txtLatM";
    case EntryControl::txtLonD: return "txtLonD";
    case EntryControl::txtLonM: return "txtLonM";
    case EntryControl::txtCity: return "txtCity";
    case EntryControl::txtState: return "txtState";
    case EntryControl::txtCountry: return "txtCountry";
    case EntryControl::None: break;
  }
  return nullptr;
}

void WriteFailure(JsonOut& json, const std::optional<ValidationFailure>& failure) {
  if (!failure) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Member("Rule", failure->rule);
  json.Member("Message", failure->message);
  json.Member("Icon", failure->icon == MessageIcon::Critical ? "Critical" : "Information");
  json.Key("Focus");
  if (const char* name = ControlName(failure->followUp.focus)) {
    json.String(name);
  } else {
    json.Null();
  }
  json.Member("ChooseSouth", failure->followUp.chooseSouth);
  json.Member("ChooseEast", failure->followUp.chooseEast);
  json.EndObject();
}

void WriteFilter(JsonOut& json, KeyFilter filter) {
  json.BeginObject();
  json.Member("Message", RefusalMessage(filter));
  json.Member("Refocus", RefocusAfterRefusal(filter));
  json.EndObject();
}

// Sends every run of the reading to two sinks.
class BothSinks : public ReadingSink {
 public:
  BothSinks(ReadingSink& a, ReadingSink& b) : a_(a), b_(b) {}
  void SetUnderline(bool on) override {
    a_.SetUnderline(on);
    b_.SetUnderline(on);
  }
  void AppendText(bool bold, TextColor color, std::string_view text) override {
    a_.AppendText(bold, color, text);
    b_.AppendText(bold, color, text);
  }

 private:
  ReadingSink& a_;
  ReadingSink& b_;
};

// The command of the page's session. As in the desktop program it lives
// from one reading to the next: a step that fails keeps the value the
// previous reading left.
std::unique_ptr<CalculateCommand>& CommandSlot() {
  static std::unique_ptr<CalculateCommand> command;
  return command;
}
CalculateCommand& Command() {
  std::unique_ptr<CalculateCommand>& command = CommandSlot();
  if (!command) command = std::make_unique<CalculateCommand>([] { return today.year != 0 ? today : SystemToday(); });
  return *command;
}

}  // namespace

extern "C" {

// The entry window's form: each list's items, the start state, the
// application title and the two key filters with their messages.
EMSCRIPTEN_KEEPALIVE const char* rizu_form() {
  answer.clear();
  JsonOut json(answer);
  json.BeginObject();
  json.Member("Title", kApplicationTitle);
  json.Key("Lists");
  json.BeginObject();
  const EntryInputs start = EntryInputs::StartState();
  for (const ListItems& list : Lists()) {
    json.Key(list.control);
    json.BeginObject();
    json.Key("Items");
    json.BeginArray();
    for (const std::string& item : list.items) json.String(item);
    json.EndArray();
    json.Member("Start", ListOf(const_cast<EntryInputs&>(start), list.control)->index);
    json.EndObject();
  }
  json.EndObject();
  json.Member("LatitudeStart", static_cast<int>(start.optLatSouth));
  json.Member("LongitudeStart", static_cast<int>(start.optLongEast));
  json.Member("DaylightSavingStart", static_cast<int>(start.chkDST));
  json.Key("Filters");
  json.BeginObject();
  json.Key("Letters");
  WriteFilter(json, KeyFilter::Letters);
  json.Key("Digits");
  WriteFilter(json, KeyFilter::Digits);
  json.EndObject();
  json.EndObject();
  return answer.c_str();
}

// Whether a typed character passes a box's filter: 0 letters, 1 digits.
EMSCRIPTEN_KEEPALIVE int rizu_character_passes(int filter, int code) {
  return CharacterPasses(filter == 1 ? KeyFilter::Digits : KeyFilter::Letters, code) ? 1 : 0;
}

// Puts the form back to its start state.
EMSCRIPTEN_KEEPALIVE void rizu_reset() { Inputs() = EntryInputs::StartState(); }

// Sets one control by its name: a text box's text; a list's chosen
// position (-1 for none), whose item text comes with it; the member chosen
// of optLatSouth or optLongEast (-1 for none); chkDST's state (0 unticked,
// 1 ticked, 2 greyed). Returns 0 for an unknown name or a value the
// control cannot hold.
EMSCRIPTEN_KEEPALIVE int rizu_set(const char* control, const char* text, int index) {
  EntryInputs& in = Inputs();
  const std::string_view name(control);
  if (std::string* box = TextOf(in, name)) {
    *box = text;
    return 1;
  }
  if (ListChoice* list = ListOf(in, name)) {
    for (const ListItems& items : Lists()) {
      if (name != items.control) continue;
      if (index < -1 || index >= static_cast<int>(items.items.size())) return 0;
      *list = index < 0 ? ListChoice{} : ListChoice{items.items[static_cast<std::size_t>(index)], index};
    }
    return 1;
  }
  if (index < -1 || index > 2) return 0;
  if (name == "optLatSouth" || name == "optLongEast") {
    if (index > 1) return 0;
    (name == "optLatSouth" ? in.optLatSouth : in.optLongEast) = static_cast<OptionChoice>(index);
    return 1;
  }
  if (name == "chkDST" && index >= 0) {
    in.chkDST = static_cast<CheckState>(index);
    return 1;
  }
  return 0;
}

// Starts the session afresh, as a new start of the program would: the
// next reading keeps nothing of the earlier ones.
EMSCRIPTEN_KEEPALIVE void rizu_new_session() { CommandSlot().reset(); }

// Fixes today's date, which the current periods depend on; year 0 goes
// back to the system's date.
EMSCRIPTEN_KEEPALIVE void rizu_set_today(int year, int month, int day) { today = CivilDate{year, month, day}; }

// The first validation rule the inputs fail, or null.
EMSCRIPTEN_KEEPALIVE const char* rizu_validate() {
  answer.clear();
  JsonOut json(answer);
  WriteFailure(json, FirstFailedRule(Inputs()));
  return answer.c_str();
}

// The first place box the location button finds empty, or null; with the
// search phrase and the typed birth moment the atlas needs.
EMSCRIPTEN_KEEPALIVE const char* rizu_place_request() {
  answer.clear();
  JsonOut json(answer);
  json.BeginObject();
  json.Key("Missing");
  WriteFailure(json, FirstMissingPlaceField(Inputs()));
  json.Member("Phrase", LocationSearchPhrase(Inputs()));
  json.Key("Birth");
  if (const std::optional<LocalDateTime> birth = TypedBirthMoment(Inputs())) {
    json.BeginArray();
    for (int part : {birth->year, birth->month, birth->day, birth->hour, birth->minute}) json.Integer(part);
    json.EndArray();
  } else {
    json.Null();
  }
  json.EndObject();
  return answer.c_str();
}

// The validation result and, when the inputs pass, the whole result of a
// calculation (see web/reading_json.h).
EMSCRIPTEN_KEEPALIVE const char* rizu_reading() {
  answer.clear();
  JsonOut json(answer);
  json.BeginObject();
  const std::optional<ValidationFailure> failure = FirstFailedRule(Inputs());
  json.Key("Validation");
  WriteFailure(json, failure);
  if (!failure) {
    RunRecorder runs;
    HtmlSink html;
    BothSinks both(runs, html);
    const std::vector<std::string> failed = Command().Run(Inputs(), both);
    web::WriteReadingMembers(json, Command(), failed, runs.Runs(), html);
  }
  json.EndObject();
  return answer.c_str();
}

}  // extern "C"
