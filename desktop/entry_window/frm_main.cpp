/*
 * Builds and runs the birth-data entry window: a scrolling grid of captioned inputs, a File menu,
 * link menus, and the handlers behind them. The constructor builds the controls, then the menus,
 * then fills the lists, and only after that takes the window's size. A reading first runs
 * FirstFailedRule over a snapshot from ReadInputs. It then runs the calculate command into a new
 * reading window, which takes this window's place on screen. The place button asks the
 * place-search service and writes an applied place back into the boxes. An event filter holds
 * eight text boxes to letters or digits, for key presses and for input-method commits alike.
 */
#include "desktop/entry_window/frm_main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "desktop/shared/click_label.h"
#include "desktop/shared/frm_about.h"
#include "desktop/shared/web_links.h"
#include "desktop/shared/window_style.h"
#include "desktop/reading_window/frm_display.h"
#include "desktop/reading_window/reading_box.h"
#include "desktop/reading_window/text_edit_reading_sink.h"
#include "core/command/calculate_command.h"
#include "core/ground/civil_date.h"
#include "core/command/location_lookup.h"
#include "core/record/time_zone_table.h"
#include "desktop/entry_window/typed_character.h"

namespace rizu {
namespace {

constexpr int kCoordinateBoxLength = 3;  // characters a degree or minute box holds
constexpr int kCoordinateBoxWidthChars = 5;

QLineEdit* CoordinateBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setMaxLength(kCoordinateBoxLength);
  // Room for five average characters plus one line height around them, measured in the box's own
  // font.
  box->setFixedWidth(box->fontMetrics().averageCharWidth() * kCoordinateBoxWidthChars +
                     box->fontMetrics().height());
  return box;
}

QLabel* Caption(const char* text, QWidget* parent) {
  return new QLabel(QString::fromUtf8(text), parent);
}

// A control's accessible name, taken from the caption of its row: "Name"
// for a row of one control, "Birthday, month" for a part of a row.
QString NameFromCaption(const QLabel& caption, const char* part) {
  // Example: caption "Birthday:" with part "month" loses its colon and becomes "Birthday, month";
  // a null part leaves just "Birthday".
  QString name = caption.text();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  if (part != nullptr) name += QStringLiteral(", ") + QString::fromUtf8(part);
  return name;
}

// A pair of option buttons in a frame, the one captioned `topCaption` above
// the other; `pair` receives them by member number.
QGroupBox* OptionPair(std::array<QRadioButton*, 2>& pair, int topMember, const char* topCaption,
                      const char* bottomCaption, QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  auto* top = new QRadioButton(QString::fromUtf8(topCaption), frame);
  auto* bottom = new QRadioButton(QString::fromUtf8(bottomCaption), frame);
  // The group keeps only one of the two buttons checked; the frame owns the buttons, the group and
  // the layout.
  auto* group = new QButtonGroup(frame);
  group->addButton(top);
  group->addButton(bottom);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(top);
  layout->addWidget(bottom);
  // With topMember 1, as for latitude, North goes to pair[1] and South to pair[0]. With 0, as for
  // longitude, East is pair[0] and West pair[1]. ShowFailure and ApplyPlace index the arrays by
  // this layout.
  pair[static_cast<std::size_t>(topMember)] = top;
  pair[static_cast<std::size_t>(1 - topMember)] = bottom;
  return frame;
}

void AddNumberItems(QComboBox& list, int first, int last) {
  for (int v = first; v <= last; ++v) list.addItem(QString::number(v));
}

// Keeps both the shown text and the index; QComboBox reports -1 when no item is current.
ListChoice Choice(const QComboBox& list) { return {list.currentText().toStdString(), list.currentIndex()}; }

OptionChoice Chosen(const std::array<QRadioButton*, 2>& pair) {
  // None results when neither button is checked.
  if (pair[0]->isChecked()) return OptionChoice::Member0;
  if (pair[1]->isChecked()) return OptionChoice::Member1;
  return OptionChoice::None;
}

}  // namespace

frmMain::frmMain(AppServices services, CalculateCommand& command, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)), command_(command) {
  StyleWindow(*this);
  // BuildControls runs first because it creates the QScrollArea central widget that the cast below
  // relies on, and the lists that Form_Load fills.
  BuildControls();
  BuildMenus();
  Form_Load();
  // The form's natural size, as far as the screen allows; the rest scrolls.
  const auto* scroller = static_cast<QScrollArea*>(centralWidget());
  // The requested size is the form's size hint plus the menu bar's height; the vertical scroll
  // bar's width is passed to FittedSize as well. The lists are already filled at this point.
  resize(FittedSize(*this, scroller->widget()->sizeHint() + QSize(0, menuBar()->sizeHint().height()),
                    scroller->verticalScrollBar()->sizeHint().width()));
}

void frmMain::BuildControls() {
  // The form scrolls where the screen is too small for it (a small screen
  // at a large scale factor); Tab scrolls the focused control into view.
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("formScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls, not to the frame around them
  auto* central = new QWidget(scroller);
  scroller->setWidget(central);
  setCentralWidget(scroller);

  Label1 = new QLabel(QStringLiteral("Do you believe in reincarnation? Have you always wondered about your past "
                                     "life? You will get all your answers in Veyra Rizu Zidi Zorivuvav."),
                      central);
  Label1->setWordWrap(true);
  Label1->setFont(VerdanaFont(9.75, true));

  txtName = new QLineEdit(central);
  cboDate = new QComboBox(central);
  cboMonth = new QComboBox(central);
  cboYear = new QComboBox(central);
  cboHour = new QComboBox(central);
  cboMinute = new QComboBox(central);
  cboTimeZone = new QComboBox(central);
  txtLatD = CoordinateBox(central);
  txtLatM = CoordinateBox(central);
  txtLonD = CoordinateBox(central);
  txtLonM = CoordinateBox(central);
  txtCity = new QLineEdit(central);
  txtState = new QLineEdit(central);
  txtCountry = new QLineEdit(central);

  // After this, optLatSouth[0] is South and [1] North; optLongEast[0] is East and [1] West. The
  // defaults checked below are North and East.
  QGroupBox* latFrame = OptionPair(optLatSouth, 1, "North", "South", central);
  QGroupBox* lonFrame = OptionPair(optLongEast, 0, "East", "West", central);
  optLatSouth[1]->setChecked(true);
  optLongEast[0]->setChecked(true);

  chkDST = new QCheckBox(QStringLiteral("Daylight Saving Time"), central);
  Command1 = new QPushButton(QStringLiteral("Click here to find Latitude && Longitude"), central);
  cmdCalculate = new QPushButton(QStringLiteral("&Get My Rizu Zidi Zorivuvav Reading"), central);
  cmdCalculate->setFont(VerdanaFont(8.25, true));
  Label8 = BuildForumLabel(central, services_.urls);
  const BrandFrame brand = BuildBrandFrame(central, services_.urls, CobrandText(1));
  fraFullBrand = brand.frame;
  lblFullBrand = brand.lblFullBrand;
  lblCobrand = brand.lblCobrand;

  // One row per caption: the caption, then controls from column 1 on; a
  // single control spans the whole row. The caption is the buddy of the
  // row's first control, and every named control of the row takes its
  // accessible name from it, so a screen reader says which field it is.
  struct Cell {
    QWidget* control;
    const char* part;  // the control's share of the caption; nullptr for a hint
  };
  auto* grid = new QGridLayout;
  int row = 0;
  std::vector<QWidget*> readingOrder{Label1};
  // Adds one grid row. A caption goes in column 0 as buddy of the first cell, so a captioned row
  // needs at least one cell. A null part gets no accessible name, an empty part gets the caption
  // alone, and any other part gets "Caption, part".
  const auto addRow = [&](const char* caption, std::initializer_list<Cell> cells) {
    QLabel* label = caption ? Caption(caption, central) : nullptr;
    if (label) {
      grid->addWidget(label, row, 0);
      label->setBuddy(cells.begin()->control);
      readingOrder.push_back(label);
    }
    int column = 1;
    for (const Cell& c : cells) {
      readingOrder.push_back(c.control);
      // The empty-part test turns "" into null, so "Name:" with "" names txtName just "Name".
      if (label && c.part) c.control->setAccessibleName(NameFromCaption(*label, *c.part ? c.part : nullptr));
      // A lone control spans columns 1 to 4, the same columns the Latitude and Longitude rows fill
      // one cell at a time.
      if (cells.size() == 1) {
        grid->addWidget(c.control, row, column, 1, 4);
      } else {
        grid->addWidget(c.control, row, column++);
      }
    }
    ++row;
  };
  addRow("Name:", {{txtName, ""}});
  addRow("Birthday:", {{cboDate, "day"}, {cboMonth, "month"}, {cboYear, "year"}});
  // The hint caption's null part keeps it in reading order but gives it no accessible name from
  // the row.
  addRow("Time Of Birth:", {{cboHour, "hour"}, {cboMinute, "minute"}, {Caption("HH/MM/SS", central), nullptr}});
  addRow("Time Zone:", {{cboTimeZone, ""}});
  addRow("Latitude:", {{txtLatD, "degrees"}, {txtLatM, "minutes"}, {Caption("DEG/MIN", central), nullptr},
                       {latFrame, "direction"}});
  addRow("Longitude:", {{txtLonD, "degrees"}, {txtLonM, "minutes"}, {Caption("DEG/MIN", central), nullptr},
                        {lonFrame, "direction"}});
  addRow(nullptr, {{chkDST, nullptr}});
  addRow("City:", {{txtCity, ""}});
  addRow("State:", {{txtState, ""}});
  addRow("Country:", {{txtCountry, ""}});
  addRow(nullptr, {{Command1, nullptr}});
  // Only column 4 stretches, so extra width goes to the direction frames and to the single-control
  // rows that reach it.
  grid->setColumnStretch(4, 1);

  auto* layout = new QVBoxLayout(central);
  layout->addWidget(Label1);
  layout->addLayout(grid);
  layout->addWidget(cmdCalculate);
  layout->addWidget(Label8);
  layout->addWidget(fraFullBrand);
  // Assistive technology lists the controls in the order of their creation;
  // put them in the order of the form, each caption before its control.
  readingOrder.insert(readingOrder.end(), {cmdCalculate, Label8, fraFullBrand});
  // Each raise() moves the widget to the end of its parent's child list, so the list ends in
  // reading order; grid placement is unaffected.
  for (QWidget* w : readingOrder) w->raise();

  // Tab follows the form top to bottom and each row left to right: the
  // inputs keep their order, and each direction frame is visited beside its
  // coordinate boxes.
  const std::array<QWidget*, 22> tabOrder{
      txtName,        cboDate,        cboMonth, cboYear,  cboHour,    cboMinute,      cboTimeZone, txtLatD,
      txtLatM,        optLatSouth[1], optLatSouth[0],     txtLonD,    txtLonM,        optLongEast[0],
      optLongEast[1], chkDST,         txtCity,  txtState, txtCountry, Command1,       cmdCalculate, Label8};
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  // After Label8, the chain continues into the brand frame's two labels.
  setTabOrder(Label8, lblFullBrand);
  setTabOrder(lblFullBrand, lblCobrand);
  txtName->setFocus(Qt::OtherFocusReason);

  NameControls({{this, "frmMain"},
                {Label1, "Label1"},
                {txtName, "txtName"},
                {cboDate, "cboDate"},
                {cboMonth, "cboMonth"},
                {cboYear, "cboYear"},
                {cboHour, "cboHour"},
                {cboMinute, "cboMinute"},
                {cboTimeZone, "cboTimeZone"},
                {txtLatD, "txtLatD"},
                {txtLatM, "txtLatM"},
                {txtLonD, "txtLonD"},
                {txtLonM, "txtLonM"},
                {txtCity, "txtCity"},
                {txtState, "txtState"},
                {txtCountry, "txtCountry"},
                {optLatSouth[0], "optLatSouth_0"},
                {optLatSouth[1], "optLatSouth_1"},
                {optLongEast[0], "optLongEast_0"},
                {optLongEast[1], "optLongEast_1"},
                {chkDST, "chkDST"},
                {Command1, "Command1"},
                {cmdCalculate, "cmdCalculate"},
                {Label8, "Label8"},
                {fraFullBrand, "fraFullBrand"}});

  // Only these eight line edits pass through eventFilter; the combo boxes and option buttons do
  // not.
  for (QLineEdit* box : {txtName, txtCity, txtState, txtCountry, txtLatD, txtLatM, txtLonD, txtLonM}) {
    box->installEventFilter(this);
  }
  connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
  connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
}

void frmMain::BuildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuCalculate = mnuFile->addAction(QStringLiteral("&Get My Rizu Zidi Zorivuvav Reading"));
  mnuFileSep = mnuFile->addSeparator();
  mnuExit = mnuFile->addAction(QStringLiteral("&Exit"));
  links = AddLinkMenus(*menuBar(), services_.urls, QStringLiteral("Donate"), [this] { mnuAbout_Click(); });
  NameControls({{mnuFile, "mnuFile"},
                {mnuCalculate, "mnuCalculate"},
                {mnuFileSep, "mnuFileSep"},
                {mnuExit, "mnuExit"},
                {links.helpSeparators[0], "mnuHelpSep1"},
                {links.helpSeparators[1], "mnuHelpSep2"}});
  EnterPressesFocusedButton(*this);
  connect(mnuCalculate, &QAction::triggered, this, &frmMain::mnuCalculate_Click);
  connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
}

void frmMain::Form_Load() {
  // Days 1 to 31 are offered whatever month is chosen.
  AddNumberItems(*cboDate, 1, 31);
  for (int m = 1; m <= 12; ++m) cboMonth->addItem(QString::fromUtf8(MonthName(m)));
  AddNumberItems(*cboYear, kFirstYear, kLastYear);
  AddNumberItems(*cboHour, 0, 23);
  AddNumberItems(*cboMinute, 0, 59);
  TimeZoneTable zones;
  LoadTimeZoneTable(zones);
  // Items are added from slot 0 upward, so a list index equals its table row; ApplyPlace relies on
  // this when it selects zoneSlot.
  for (int slot = 0; slot < kZoneRowsUsed; ++slot) {
    cboTimeZone->addItem(QString::fromStdString(zones.ZoneRowText[static_cast<std::size_t>(slot)]));
  }
  for (QComboBox* list : {cboDate, cboMonth, cboYear, cboHour, cboMinute, cboTimeZone}) list->setCurrentIndex(0);
}

EntryInputs frmMain::ReadInputs() const {
  // A fresh copy of every control on each call; validation and the command read this copy, not the
  // widgets.
  EntryInputs in;
  in.txtName = txtName->text().toStdString();
  in.cboDate = Choice(*cboDate);
  in.cboMonth = Choice(*cboMonth);
  in.cboYear = Choice(*cboYear);
  in.cboHour = Choice(*cboHour);
  in.cboMinute = Choice(*cboMinute);
  in.cboTimeZone = Choice(*cboTimeZone);
  in.txtLatD = txtLatD->text().toStdString();
  in.txtLatM = txtLatM->text().toStdString();
  in.txtLonD = txtLonD->text().toStdString();
  in.txtLonM = txtLonM->text().toStdString();
  in.txtCity = txtCity->text().toStdString();
  in.txtState = txtState->text().toStdString();
  in.txtCountry = txtCountry->text().toStdString();
  in.optLatSouth = Chosen(optLatSouth);
  in.optLongEast = Chosen(optLongEast);
  // The three states map one to one, so a greyed box is passed on as Greyed rather than as ticked
  // or unticked.
  switch (chkDST->checkState()) {
    case Qt::Unchecked: in.chkDST = CheckState::Unticked; break;
    case Qt::Checked: in.chkDST = CheckState::Ticked; break;
    case Qt::PartiallyChecked: in.chkDST = CheckState::Greyed; break;
  }
  return in;
}

// EntryControl::None, and any value without a case, yields nullptr, and then ShowFailure moves no
// focus.
QWidget* frmMain::Control(EntryControl control) const {
  switch (control) {
    case EntryControl::txtName: return txtName;
    case EntryControl::txtLatD: return txtLatD;
    case EntryControl::txtLatM: return txtLatM;
    case EntryControl::txtLonD: return txtLonD;
    case EntryControl::txtLonM: return txtLonM;
    case EntryControl::txtCity: return txtCity;
    case EntryControl::txtState: return txtState;
    case EntryControl::txtCountry: return txtCountry;
    case EntryControl::None: break;
  }
  return nullptr;
}

// The message comes first, then the follow-up. chooseSouth checks optLatSouth[0], which is South,
// and chooseEast checks optLongEast[0], which is East.
void frmMain::ShowFailure(const ValidationFailure& failure) {
  services_.messages.Show(this, QString::fromStdString(failure.message), failure.icon);
  if (QWidget* target = Control(failure.followUp.focus)) target->setFocus(Qt::OtherFocusReason);
  if (failure.followUp.chooseSouth) optLatSouth[0]->setChecked(true);
  if (failure.followUp.chooseEast) optLongEast[0]->setChecked(true);
}

bool frmMain::ValidateInput() {
  // Only the first failed rule is reported; the next one shows on a later attempt.
  const std::optional<ValidationFailure> failure = FirstFailedRule(ReadInputs());
  if (!failure) return true;
  ShowFailure(*failure);
  return false;
}

void frmMain::cmdCalculate_Click() {
  if (!ValidateInput()) return;
  const EntryInputs inputs = ReadInputs();
  // Each reading builds a new frmDisplay, and display_ is set to point at it.
  display_ = new frmDisplay(services_, *this);
  {
    // The braces end the sink's life right after Run, before the record is handed over and the
    // cursor is moved, so anything the sink does when destroyed happens first.
    TextEditReadingSink sink(*display_->RTB);
    command_.Run(inputs, sink);
  }
  display_->SetBirth(command_.Record());
  display_->RTB->moveCursor(QTextCursor::Start);  // the reader starts at the top
  // The reading takes the entry window's place (Back brings the entry
  // window back to where it stood).
  PlaceWindow(*display_, pos());
  display_->show();
  // The reading window is shown before this one hides.
  hide();
}

frmDisplay* frmMain::ReadingWindow() const { return display_.data(); }

void frmMain::mnuCalculate_Click() { cmdCalculate_Click(); }

void frmMain::Command1_Click() {
  // Only FirstMissingPlaceField runs here, not FirstFailedRule, so the birth fields need not pass
  // yet.
  const EntryInputs inputs = ReadInputs();
  if (const std::optional<ValidationFailure> missing = FirstMissingPlaceField(inputs)) {
    ShowFailure(*missing);
    return;
  }
  const PlaceSearchRequest request{LocationSearchPhrase(inputs), SiteAddress().toStdString(), TypedBirthMoment(inputs)};
  // When no place is applied, every box keeps its contents.
  if (const std::optional<AppliedPlace> place = services_.places.Search(request, this)) ApplyPlace(*place);
}

// Fills the coordinate boxes and directions from an applied place, the
// place boxes with the atlas's names (the printout's header is made of
// them), and the zone list and daylight-saving box when a zone row was
// suggested.
void frmMain::ApplyPlace(const AppliedPlace& place) {
  // An empty city leaves all three place boxes as they were; coordinates and directions are
  // written in every case.
  if (!place.city.empty()) {
    txtCity->setText(QString::fromStdString(place.city));
    txtState->setText(QString::fromStdString(place.state));
    txtCountry->setText(QString::fromStdString(place.country));
  }
  txtLatD->setText(QString::number(place.latDegrees));
  txtLatM->setText(QString::number(place.latMinutes));
  txtLonD->setText(QString::number(place.lonDegrees));
  txtLonM->setText(QString::number(place.lonMinutes));
  // north selects index 1 (North), otherwise 0 (South); east selects 0 (East), otherwise 1 (West).
  optLatSouth[place.north ? 1 : 0]->setChecked(true);
  optLongEast[place.east ? 0 : 1]->setChecked(true);
  // A slot of -1, or one at or past the list's count, leaves the zone and daylight saving
  // unchanged. Example: slot 5 in a list of more than five items selects the sixth row.
  if (place.zoneSlot >= 0 && place.zoneSlot < cboTimeZone->count()) {
    cboTimeZone->setCurrentIndex(place.zoneSlot);
    chkDST->setChecked(place.daylightSaving);
  }
}

void frmMain::mnuExit_Click() { close(); }

void frmMain::mnuAbout_Click() { frmAbout::ShowModal(services_.urls, this); }

// Shows one refusal message at the first refused code and returns true, which consumes the event.
// Returns false when every code passes, or when there are none, so the box takes the input.
bool frmMain::KeyPress(QLineEdit& box, KeyFilter filter, const std::vector<int>& codes) {
  for (int code : codes) {
    if (CharacterPasses(filter, code)) continue;
    services_.messages.Show(this, QString::fromUtf8(RefusalMessage(filter)), MessageIcon::Critical);
    if (RefocusAfterRefusal(filter)) box.setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  std::optional<KeyFilter> filter;
  // Name and place boxes take letters; coordinate boxes take digits. Any other watched object goes
  // to the base filter unchanged.
  if (watched == txtName || watched == txtCity || watched == txtState || watched == txtCountry) {
    filter = KeyFilter::Letters;
  } else if (watched == txtLatD || watched == txtLatM || watched == txtLonD || watched == txtLonM) {
    filter = KeyFilter::Digits;
  }
  if (!filter) return QMainWindow::eventFilter(watched, event);
  auto& box = static_cast<QLineEdit&>(*watched);
  if (event->type() == QEvent::KeyPress) {
    return KeyPress(box, *filter, TypedCharacterCodes(static_cast<QKeyEvent&>(*event)));
  }
  if (event->type() == QEvent::InputMethod) {
    // Text an input method commits is typed too. A refused commit is
    // dropped, but the box still takes the rest of the event so that the
    // composition it was showing ends.
    auto& ime = static_cast<QInputMethodEvent&>(*event);
    const std::vector<int> codes = CommittedCharacterCodes(ime);
    // A commit whose codes all pass, including an empty commit, reaches the box untouched.
    if (std::all_of(codes.begin(), codes.end(), [&](int code) { return CharacterPasses(*filter, code); })) {
      return false;
    }
    // The copy keeps the preedit text and attributes but no commit string. Sending it ends the
    // composition in the box; KeyPress then shows the refusal and the original event is dropped.
    QInputMethodEvent withoutCommit(ime.preeditString(), ime.attributes());
    QCoreApplication::sendEvent(&box, &withoutCommit);
    return KeyPress(box, *filter, codes);
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The close is always accepted, so shutdown runs on every close that reaches here, including one
  // from Exit.
  event->accept();
  services_.shutdown();
}

}  // namespace rizu
