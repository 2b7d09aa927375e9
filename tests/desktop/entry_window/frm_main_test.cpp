// The entry window: start state, key filters, validation messages, the
// calculate flow, Back, the location button and the links.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "desktop/shared/click_label.h"
#include "desktop/shared/frm_about.h"
#include "desktop/shared/web_links.h"
#include "desktop/reading_window/frm_display.h"
#include "desktop/reading_window/reading_box.h"
#include "core/command/calculate_command.h"
#include "desktop/entry_window/frm_main.h"
#include "fake_services.h"
#include "validation_cases.h"

using namespace rizu;
using rizu::testing::FakeServices;
using rizu::testing::ProcessDeferredDeletes;

namespace {

// A character class as a key press: the key, its modifiers, its text, and
// what a box does with it when the filter lets it through.
enum class Effect { Appends, RemovesLast, LeavesText };

// lettersPass and digitsPass say whether a letters box or a digits box lets the key through.
// effect is checked only when the key passes; a refused key must leave the text as it was.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  bool lettersPass;
  bool digitsPass;
  Effect effect;
};

// The static vector is built once on first use. keyFilter_data and keyFilter both index it by
// position, so both always see the same order.
const std::vector<KeyCase>& KeyCases() {
  // Letters boxes take A to Z, a to z and a blank; digits boxes take 0 to 9. Both take backspace,
  // code 127 and keys that type no text. The rows with codes 64, 91, 96, 123, 47 and 58 sit just
  // outside those ranges, and both kinds of box refuse them.
  static const std::vector<KeyCase> cases{
      {"capital letter", Qt::Key_Q, Qt::ShiftModifier, QStringLiteral("Q"), true, false, Effect::Appends},
      {"capital A (65)", Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true, false, Effect::Appends},
      {"capital Z (90)", Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z"), true, false, Effect::Appends},
      {"small letter", Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), true, false, Effect::Appends},
      {"small a (97)", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true, false, Effect::Appends},
      {"small z (122)", Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), true, false, Effect::Appends},
      {"blank", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true, false, Effect::Appends},
      {"digit 0 (48)", Qt::Key_0, Qt::NoModifier, QStringLiteral("0"), false, true, Effect::Appends},
      {"digit 9 (57)", Qt::Key_9, Qt::NoModifier, QStringLiteral("9"), false, true, Effect::Appends},
      {"backspace (8)", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), true, true, Effect::RemovesLast},
      {"code 127", Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), true, true, Effect::LeavesText},
      {"at sign (64)", Qt::Key_At, Qt::ShiftModifier, QStringLiteral("@"), false, false, Effect::LeavesText},
      {"bracket (91)", Qt::Key_BracketLeft, Qt::NoModifier, QStringLiteral("["), false, false, Effect::LeavesText},
      {"grave (96)", Qt::Key_QuoteLeft, Qt::NoModifier, QStringLiteral("`"), false, false, Effect::LeavesText},
      {"brace (123)", Qt::Key_BraceLeft, Qt::ShiftModifier, QStringLiteral("{"), false, false, Effect::LeavesText},
      {"apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, QStringLiteral("'"), false, false, Effect::LeavesText},
      {"full stop", Qt::Key_Period, Qt::NoModifier, QStringLiteral("."), false, false, Effect::LeavesText},
      {"hyphen", Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"), false, false, Effect::LeavesText},
      {"slash (47)", Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"), false, false, Effect::LeavesText},
      {"colon (58)", Qt::Key_Colon, Qt::ShiftModifier, QStringLiteral(":"), false, false, Effect::LeavesText},
      {"Ctrl+V as code 22", Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), false, false, Effect::LeavesText},
      {"Ctrl+V with letter text", Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), false, false,
       Effect::LeavesText},
      {"Ctrl+V without text", Qt::Key_V, Qt::ControlModifier, QString(), false, false, Effect::LeavesText},
      {"Enter (13)", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false, false, Effect::LeavesText},
      {"Escape (27)", Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), false, false, Effect::LeavesText},
      {"non-ASCII letter", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"), false, false,
       Effect::LeavesText},
      {"left arrow (types nothing)", Qt::Key_Left, Qt::NoModifier, QString(), true, true, Effect::LeavesText},
      {"Home (types nothing)", Qt::Key_Home, Qt::NoModifier, QString(), true, true, Effect::LeavesText},
  };
  return cases;
}

}  // namespace

class FrmMainTest : public QObject {
  Q_OBJECT

 private:
  // This fake records each message shown, URL opened, place search and shutdown. It is rebuilt for
  // each test in init.
  std::unique_ptr<FakeServices> services_;
  std::unique_ptr<CalculateCommand> command_;
  // A QPointer, because the window deletes itself on close. After that the pointer reads null
  // rather than dangling.
  QPointer<frmMain> window_;

  // There is no null check, so W() may only be used while the window exists.
  frmMain& W() { return *window_; }

  // A refused character leaves the box's text, shows the box's message once
  // with the critical icon, and puts the focus back on a letters box (a
  // digits box leaves the focus where it was, on the calculate button).
  void VerifyRefused(QLineEdit& edit, const QString& before, bool letters) {
    QCOMPARE(edit.text(), before);
    QCOMPARE(services_->messages.shown.size(), std::size_t{1});
    QCOMPARE(services_->messages.shown[0].text,
             letters ? QStringLiteral("Please enter only letters") : QStringLiteral("Please enter only numbers"));
    QCOMPARE(services_->messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), letters ? static_cast<QWidget*>(&edit) : W().cmdCalculate);
  }

  // This looks a box up by object name; it returns nullptr when no such box exists, and callers
  // QVERIFY the result.
  QLineEdit* Box(const QString& name) { return W().findChild<QLineEdit*>(name); }

  // List indices are 0-based. Day 13 is "14", month 6 is July, and year 75 is 1975, since the year
  // list starts at 1900. optLongEast[1] is West. calculateSwitchesWindows checks the record
  // against these values.
  void FillValidInputs() {
    W().txtName->setText(QStringLiteral("Ann Smith"));
    W().cboDate->setCurrentIndex(13);   // 14
    W().cboMonth->setCurrentIndex(6);   // July
    W().cboYear->setCurrentIndex(75);   // 1975
    W().cboHour->setCurrentIndex(12);
    W().cboMinute->setCurrentIndex(30);
    W().txtLatD->setText(QStringLiteral("40"));
    W().txtLatM->setText(QStringLiteral("42"));
    W().txtLonD->setText(QStringLiteral("74"));
    W().txtLonM->setText(QStringLiteral("0"));
    W().optLongEast[1]->setChecked(true);
    W().txtCity->setText(QStringLiteral("New York"));
    W().txtState->setText(QStringLiteral("NY"));
    W().txtCountry->setText(QStringLiteral("USA"));
  }

  // An exclusive group refuses to leave every button unchecked, so exclusivity is dropped while
  // both are cleared, then restored. Both buttons are taken to share pair[0]'s group.
  static void ClearOptionPair(const std::array<QRadioButton*, 2>& pair) {
    pair[0]->group()->setExclusive(false);
    pair[0]->setChecked(false);
    pair[1]->setChecked(false);
    pair[0]->group()->setExclusive(true);
  }

  // Returns the first visible top-level frmAbout, or nullptr when none is open.
  frmAbout* OpenAbout() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* about = qobject_cast<frmAbout*>(w); about && about->isVisible()) return about;
    }
    return nullptr;
  }

 private slots:
  void init() {
    services_ = std::make_unique<FakeServices>();
    // Today's date is fixed so that a reading does not depend on the clock. The command is given
    // the fixture's Saturn and Pluto retrograde set.
    command_ = std::make_unique<CalculateCommand>([] { return CivilDate{2026, 1, 1}; },
                                                  rizu::testing::SaturnAndPlutoRetrograde());
    window_ = new frmMain(services_->Bundle(), *command_);
    // The window is deleted when it closes; the tests for close, Exit and Back rely on this.
    W().setAttribute(Qt::WA_DeleteOnClose);
    W().show();
    // Focus checks only work once the window is active, so each test waits for that.
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }

  void cleanup() {
    // The reading window has no parent widget, so it is not deleted along with the entry window
    // and must be deleted here.
    if (window_ && window_->ReadingWindow()) delete window_->ReadingWindow();
    delete window_.data();
    // Deferred deletes are run before the command and services go, so no window outlives what it
    // was built with.
    ProcessDeferredDeletes();
    command_.reset();
    services_.reset();
  }

  void startStateOfEveryControl() {
    QCOMPARE(W().windowTitle(), QStringLiteral("Veyra Rizu Zidi Zorivuvav v1.20"));
    QCOMPARE(W().Label1->text(), QStringLiteral("Do you believe in reincarnation? Have you always wondered about "
                                                "your past life? You will get all your answers in Veyra Rizu Zidi "
                                                "Zorivuvav."));
    for (QLineEdit* box : {W().txtName, W().txtLatD, W().txtLatM, W().txtLonD, W().txtLonM, W().txtCity,
                           W().txtState, W().txtCountry}) {
      QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
      QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
    }
    // The four coordinate boxes hold at most three characters; aFourthDigitIsNotAccepted checks
    // typing past that.
    for (QLineEdit* box : {W().txtLatD, W().txtLatM, W().txtLonD, W().txtLonM}) QCOMPARE(box->maxLength(), 3);

    struct ListStart {
      QComboBox* list;
      int count;
      QString first;
      QString last;
    };
    // The time zone row passes an empty last caption, so only its count and first item are
    // checked.
    for (const ListStart& l : {ListStart{W().cboDate, 31, "1", "31"}, {W().cboMonth, 12, "January", "December"},
                               {W().cboYear, 151, "1900", "2050"}, {W().cboHour, 24, "0", "23"},
                               {W().cboMinute, 60, "0", "59"},
                               {W().cboTimeZone, 71, "Alaska/Hawaii Daylight Time,AHDT,-9.0", QString()}}) {
      QVERIFY(!l.list->accessibleName().isEmpty());
      QCOMPARE(l.list->count(), l.count);
      QCOMPARE(l.list->currentIndex(), 0);
      QCOMPARE(l.list->currentText(), l.first);
      if (!l.last.isEmpty()) QCOMPARE(l.list->itemText(l.count - 1), l.last);
    }
    QCOMPARE(W().cboMonth->itemText(1), QStringLiteral("February"));
    QCOMPARE(W().cboDate->itemText(8), QStringLiteral("9"));  // no leading zero

    QCOMPARE(W().optLatSouth[1]->text(), QStringLiteral("North"));
    QCOMPARE(W().optLatSouth[0]->text(), QStringLiteral("South"));
    QCOMPARE(W().optLongEast[0]->text(), QStringLiteral("East"));
    QCOMPARE(W().optLongEast[1]->text(), QStringLiteral("West"));
    QVERIFY(W().optLatSouth[1]->isChecked() && !W().optLatSouth[0]->isChecked());
    QVERIFY(W().optLongEast[0]->isChecked() && !W().optLongEast[1]->isChecked());
    // North is index 1 but stands above South, which is index 0; East is index 0 and stands on
    // top.
    QVERIFY(W().optLatSouth[1]->y() < W().optLatSouth[0]->y());  // North stands on top
    QVERIFY(W().optLongEast[0]->y() < W().optLongEast[1]->y());  // East stands on top
    QCOMPARE(W().chkDST->text(), QStringLiteral("Daylight Saving Time"));
    QCOMPARE(W().chkDST->checkState(), Qt::Unchecked);
    QCOMPARE(W().Command1->text(), QStringLiteral("Click here to find Latitude && Longitude"));
    QCOMPARE(W().cmdCalculate->text(), QStringLiteral("&Get My Rizu Zidi Zorivuvav Reading"));
    QCOMPARE(W().lblFullBrand->text(),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                            "Get this software fully branded for your website. Click here for more details."));
    QVERIFY(W().isVisible());
    // The full inputs read back equal the start state, which covers every control at once.
    QCOMPARE(W().ReadInputs(), EntryInputs::StartState());
  }

  // Accessibility and test tools find every control by its own name.
  void controlsCarryTheirNames() {
    const std::vector<std::pair<QObject*, QString>> named{
        {&W(), "frmMain"},
        {W().Label1, "Label1"},
        {W().txtName, "txtName"},
        {W().cboDate, "cboDate"},
        {W().cboMonth, "cboMonth"},
        {W().cboYear, "cboYear"},
        {W().cboHour, "cboHour"},
        {W().cboMinute, "cboMinute"},
        {W().cboTimeZone, "cboTimeZone"},
        {W().txtLatD, "txtLatD"},
        {W().txtLatM, "txtLatM"},
        {W().txtLonD, "txtLonD"},
        {W().txtLonM, "txtLonM"},
        {W().txtCity, "txtCity"},
        {W().txtState, "txtState"},
        {W().txtCountry, "txtCountry"},
        {W().optLatSouth[0], "optLatSouth_0"},
        {W().optLatSouth[1], "optLatSouth_1"},
        {W().optLongEast[0], "optLongEast_0"},
        {W().optLongEast[1], "optLongEast_1"},
        {W().chkDST, "chkDST"},
        {W().Command1, "Command1"},
        {W().cmdCalculate, "cmdCalculate"},
        {W().Label8, "Label8"},
        {W().fraFullBrand, "fraFullBrand"},
        {W().lblFullBrand, "lblFullBrand"},
        {W().lblCobrand, "lblCobrand"},
        {W().mnuFile, "mnuFile"},
        {W().mnuCalculate, "mnuCalculate"},
        {W().mnuFileSep, "mnuFileSep"},
        {W().mnuExit, "mnuExit"},
        {W().links.mnuHelp, "mnuHelp"},
        {W().links.mnuOnline, "mnuOnline"},
        {W().links.mnuVisit, "mnuVisit"},
        {W().links.helpSeparators[0], "mnuHelpSep1"},
        {W().links.mnuUpdate, "mnuUpdate"},
        {W().links.helpSeparators[1], "mnuHelpSep2"},
        {W().links.mnuAbout, "mnuAbout"},
        {W().links.mnuDonate, "mnuDonate"},
        {W().links.mnuMakeMoney, "mnuMakeMoney"},
    };
    // NameDiscrepancy returns an empty text when every object carries its expected name. Otherwise
    // the text is printed as the failure.
    const QString problem = rizu::testing::NameDiscrepancy(W(), named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  void labelsBesideTheControls() {
    QStringList captions;
    for (QLabel* label : W().centralWidget()->findChildren<QLabel*>()) captions << label->text();
    for (const char* caption : {"Name:", "Birthday:", "Time Of Birth:", "HH/MM/SS", "Time Zone:", "Latitude:",
                                "DEG/MIN", "Longitude:", "City:", "State:", "Country:"}) {
      QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    }
  }

  // Tab goes down the form and along each row; the inputs keep their
  // order, and each direction frame comes beside its coordinate boxes.
  void tabOrderFollowsTheForm() {
    QCOMPARE(QApplication::focusWidget(), W().txtName);  // the first focus when the window opens
    // All 22 focusable controls are listed in order; everyControlReachableOnScreen presses Tab the
    // same number of times.
    const QList<QWidget*> expected{
        W().txtName,        W().cboDate,        W().cboMonth,       W().cboYear,        W().cboHour,
        W().cboMinute,      W().cboTimeZone,    W().txtLatD,        W().txtLatM,        W().optLatSouth[1],
        W().txtLonD,        W().txtLonM,        W().optLongEast[0], W().chkDST,         W().txtCity,
        W().txtState,       W().txtCountry,     W().Command1,       W().cmdCalculate,   W().Label8,
        W().lblFullBrand,   W().lblCobrand};
    const QList<QWidget*> visited = rizu::testing::TabChain();
    QVERIFY2(visited == expected, qPrintable(rizu::testing::Names(visited)));
  }

  // A screen reader names each input by the caption of its row, and a list
  // by that caption with its chosen item as the value.
  void accessibleNamesFromCaptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");  // the row's caption, buddy of its first control
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("txtName") << "txtName" << "Name:" << "Name" << "";
    QTest::newRow("cboDate") << "cboDate" << "Birthday:" << "Birthday, day" << "23";
    // An empty caption marks the second or third control of a row, which has no label of its own.
    QTest::newRow("cboMonth") << "cboMonth" << "" << "Birthday, month" << "October";
    QTest::newRow("cboYear") << "cboYear" << "" << "Birthday, year" << "1900";
    QTest::newRow("cboHour") << "cboHour" << "Time Of Birth:" << "Time Of Birth, hour" << "0";
    QTest::newRow("cboMinute") << "cboMinute" << "" << "Time Of Birth, minute" << "0";
    QTest::newRow("cboTimeZone") << "cboTimeZone" << "Time Zone:" << "Time Zone"
                                 << "Alaska/Hawaii Daylight Time,AHDT,-9.0";
    QTest::newRow("txtLatD") << "txtLatD" << "Latitude:" << "Latitude, degrees" << "";
    QTest::newRow("txtLatM") << "txtLatM" << "" << "Latitude, minutes" << "";
    QTest::newRow("txtLonD") << "txtLonD" << "Longitude:" << "Longitude, degrees" << "";
    QTest::newRow("txtLonM") << "txtLonM" << "" << "Longitude, minutes" << "";
    QTest::newRow("txtCity") << "txtCity" << "City:" << "City" << "";
    QTest::newRow("txtState") << "txtState" << "State:" << "State" << "";
    QTest::newRow("txtCountry") << "txtCountry" << "Country:" << "Country" << "";
  }

  void accessibleNamesFromCaptions() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, value);
    // Day and month are set to known values first, so that the lists' value column can name them.
    // A text box has an empty value column.
    W().cboDate->setCurrentText(QStringLiteral("23"));
    W().cboMonth->setCurrentText(QStringLiteral("October"));
    auto* widget = W().findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    if (value.isEmpty()) {
      QCOMPARE(iface->text(QAccessible::Name), name);
    } else {
      // A list tells its chosen item too; on Linux in its name as well.
      QCOMPARE(iface->text(QAccessible::Value), value);
      QCOMPARE(iface->role(), QAccessible::ComboBox);
      // A list's name is its caption name, then ": ", then its chosen item, e.g. "Birthday, day:
      // 23".
      QCOMPARE(iface->text(QAccessible::Name), name + QStringLiteral(": ") + value);
    }
    if (caption.isEmpty()) return;
    QLabel* label = nullptr;
    for (QLabel* l : W().centralWidget()->findChildren<QLabel*>()) {
      // The last label with a matching text wins; the captions are unique, so this finds the row's
      // label.
      if (l->text() == caption) label = l;
    }
    QVERIFY(label);
    QCOMPARE(label->buddy(), widget);
    bool labelled = false;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label)) labelled |= other->object() == label;
    QVERIFY2(labelled, "the caption is not reported as the control's label");
    // and a screen reader's review of the window meets it just before.
    QAccessibleInterface* form = iface->parent();
    // The label's index plus one must equal the control's index, so the label comes immediately
    // before the control in the parent's children.
    QCOMPARE(form->indexOfChild(QAccessible::queryAccessibleInterface(label)) + 1, form->indexOfChild(iface));
  }

  // The links are links to assistive technology, pressed by its action
  // and by Space or Enter; the About box's links too.
  void linkLabelsAreLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("link");
    QTest::newRow("Label8") << "Label8" << int(WebLink::HomePage);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << int(WebLink::FullBrandPage);
    QTest::newRow("lblCobrand") << "lblCobrand" << int(WebLink::CoBrandPage);
    QTest::newRow("About lblCoBrand") << "lblCoBrand" << int(WebLink::CoBrandPage);
    QTest::newRow("About lblHomePage") << "lblHomePage" << int(WebLink::HomePage);
  }

  void linkLabelsAreLinks() {
    QFETCH(QString, control);
    QFETCH(int, link);
    // Labels on the entry window are found directly. The About box's labels exist only once the
    // box is open, so it is opened through the menu first.
    QWidget* label = W().findChild<ClickLabel*>(control);
    if (!label) {
      W().links.mnuAbout->trigger();
      QVERIFY(OpenAbout());
      label = OpenAbout()->findChild<ClickLabel*>(control);
    }
    QVERIFY(label);
    const QString problem = rizu::testing::LinkDiscrepancy(*label);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::keyClick(label, Qt::Key_Space);
    QTest::keyClick(label, Qt::Key_Return);
    const QUrl expected = WebLinkAddress(static_cast<WebLink>(link));
    // urls.opened starts empty for each test, yet three opens are expected from two key presses.
    // The third is made during the link check above.
    QCOMPARE(services_->urls.opened, (QList<QUrl>{expected, expected, expected}));
  }

  // The About box credits the atlas's data as its licence asks.
  void aboutBoxCreditsTheAtlas() {
    W().links.mnuAbout->trigger();
    QPointer<frmAbout> about = OpenAbout();
    QVERIFY(about);
    QVERIFY(about->lblAtlasCredit->isVisible());
    QVERIFY(about->lblAtlasCredit->text().contains(QStringLiteral("GeoNames")));
    QVERIFY(about->lblAtlasCredit->text().contains(QStringLiteral("CC BY 4.0")));
    about->close();
    // Closing queues the About box for deletion; deferred deletes are run so it is gone before
    // cleanup.
    ProcessDeferredDeletes();
  }

  // The About box opens with OK focused: Enter presses it and Escape
  // closes the box; neither opens a page.
  void aboutBoxKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }

  void aboutBoxKeys() {
    QFETCH(int, key);
    W().links.mnuAbout->trigger();
    QPointer<frmAbout> about = OpenAbout();
    QVERIFY(about);
    QApplication::setActiveWindow(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QApplication::focusWidget(), about->cmdOK);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    ProcessDeferredDeletes();
    // The QPointer has gone null, so the key closed and deleted the box.
    QVERIFY(!about);
    QVERIFY(services_->urls.opened.isEmpty());
  }

  // Enter presses the focused button, as Space does: most people end a
  // form with Enter.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }

  void enterPressesTheFocusedButton() {
    QFETCH(int, key);
    FillValidInputs();
    W().Command1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(W().Command1, static_cast<Qt::Key>(key));
    // The fake recorded one place search, so Enter on the location button ran it once.
    QCOMPARE(services_->places.searches.size(), std::size_t{1});

    W().cmdCalculate->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(W().cmdCalculate, static_cast<Qt::Key>(key));
    frmDisplay* display = W().ReadingWindow();
    QVERIFY(display && display->isVisible());
    display->cmdBack->setFocus(Qt::OtherFocusReason);
    // Enter on the reading window's Back button returns to the entry window, just as it pressed
    // the other two buttons.
    QTest::keyClick(display->cmdBack, static_cast<Qt::Key>(key));
    QVERIFY(W().isVisible());
  }

  // The reading window opens where the entry window stands, as far as the
  // screen allows, and Back brings the entry window back to its place.
  void readingTakesTheEntryWindowsPlace_data() {
    QTest::addColumn<bool>("lowerRight");
    QTest::newRow("top left of the screen") << false;
    QTest::newRow("lower right of the screen") << true;
  }

  void readingTakesTheEntryWindowsPlace() {
    QFETCH(bool, lowerRight);
    const QRect area = W().screen()->availableGeometry();
    // From the centre, a window of the same size would run toward the lower right of the screen,
    // so the reading window must be moved to stay on it.
    const QPoint place = lowerRight ? area.center() : area.topLeft();
    W().move(place);
    FillValidInputs();
    W().cmdCalculate->click();
    frmDisplay* display = W().ReadingWindow();
    QVERIFY(display && display->isVisible());
    QVERIFY2(area.contains(display->frameGeometry()), "the reading window runs off the screen");
    // Only the top-left case expects the exact place. At the centre the reading window may be
    // shifted to fit, so only its staying on screen is checked.
    if (!lowerRight) QCOMPARE(display->pos(), place);
    QApplication::setActiveWindow(display);
    QVERIFY(QTest::qWaitForWindowActive(display));
    QCOMPARE(QApplication::focusWidget(), display->RTB);  // the first focus of the reading window
    display->cmdBack->click();
    ProcessDeferredDeletes();
    QVERIFY(W().isVisible());
    // Back brings the entry window back to where it was, whichever place was used.
    QCOMPARE(W().pos(), place);
  }

  // However small the screen, the window stays on it, and Tab brings every
  // control into view. (Run once more with the screen made small by a scale
  // factor.)
  void everyControlReachableOnScreen() {
    const QRect area = W().screen()->availableGeometry();
    QVERIFY2(W().width() <= area.width() && W().height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(W().width()).arg(W().height())
                            .arg(area.width()).arg(area.height())));
    const auto* scroller = qobject_cast<QScrollArea*>(W().centralWidget());
    QVERIFY(scroller);
    // There are 22 Tab presses, one for each control in the tab chain, so the focus reaches every
    // control once.
    for (int i = 0; i < 22; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* control = QApplication::focusWidget();
      const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
      const QRect view = scroller->viewport()->rect();
      // A control larger than the viewport cannot fit whole, so it only has to be partly in view.
      // Any other control must be fully in view.
      const bool fits = control->width() <= view.width() && control->height() <= view.height();
      QVERIFY2(fits ? view.contains(shown) : view.intersects(shown), qPrintable(control->objectName() + " out of view"));
    }
  }

  void menusWithTheirMnemonics() {
    // Make Money is hidden, so it is left out of the shown captions even though it is on the menu
    // bar.
    QCOMPARE(rizu::testing::ShownCaptions(W().menuBar()->actions()), (QStringList{"&File", "&Help", "Donate"}));
    QCOMPARE(W().links.mnuMakeMoney->text(), QStringLiteral("Make Money &Online"));
    QVERIFY(!W().links.mnuMakeMoney->isVisible());

    // "-" stands for a separator in ShownCaptions.
    QCOMPARE(rizu::testing::ShownCaptions(W().mnuFile->actions()), (QStringList{"&Get My Rizu Zidi Zorivuvav Reading", "-", "&Exit"}));
    QCOMPARE(rizu::testing::ShownCaptions(W().links.mnuHelp->actions()), (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                                "&About Software"}));
  }

  void keyFilter_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("caseIndex");
    // The first four are letters boxes and the last four digits boxes, the same split keyFilter
    // and inputMethodCommitIsFiltered use.
    const QStringList boxes{"txtName", "txtCity", "txtState", "txtCountry",
                            "txtLatD", "txtLatM", "txtLonD",  "txtLonM"};
    for (const QString& box : boxes) {
      // This gives one data row for each box and key case: 8 boxes times 28 cases is 224 rows.
      for (int i = 0; i < static_cast<int>(KeyCases().size()); ++i) {
        QTest::addRow("%s: %s", qPrintable(box), KeyCases()[static_cast<std::size_t>(i)].name) << box << i;
      }
    }
  }

  void keyFilter() {
    QFETCH(QString, box);
    QFETCH(int, caseIndex);
    const KeyCase& c = KeyCases()[static_cast<std::size_t>(caseIndex)];
    const bool letters = box == "txtName" || box == "txtCity" || box == "txtState" || box == "txtCountry";
    QLineEdit* edit = Box(box);
    QVERIFY(edit);
    // The text starts non-empty, so backspace has a character to remove and a refusal can be seen
    // to leave the text alone.
    const QString before = letters ? QStringLiteral("Ab") : QStringLiteral("12");
    edit->setText(before);
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    // The fake's message box moves the focus to the calculate button, as a real modal box would
    // take it.
    services_->messages.takeFocusTo = W().cmdCalculate;  // the message box takes the focus

    // The event is sent directly, so its text is exactly c.text even when that does not match the
    // key, as with Ctrl+V.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QApplication::sendEvent(edit, &press);

    const bool passes = letters ? c.lettersPass : c.digitsPass;
    if (passes) {
      QCOMPARE(services_->messages.shown.size(), std::size_t{0});
      QString expected = before;
      // An appending key adds its text and backspace drops the last character: "Ab" with "q" gives
      // "Abq", and "12" with backspace gives "1".
      if (c.effect == Effect::Appends) expected += c.text;
      if (c.effect == Effect::RemovesLast) expected.chop(1);
      QCOMPARE(edit->text(), expected);
      QCOMPARE(QApplication::focusWidget(), edit);
    } else {
      VerifyRefused(*edit, before, letters);
    }
  }

  // Text committed by an input method (a dead key, a compose sequence, an
  // on-screen keyboard) is typed text: the same filters judge it.
  void inputMethodCommitIsFiltered_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<bool>("passes");
    QTest::newRow("letters: plain letters") << "txtName" << "Zo" << true;
    QTest::newRow("letters: accented letter") << "txtCity" << QStringLiteral("\u00e9") << false;
    QTest::newRow("letters: letters with a hyphen") << "txtState" << "a-b" << false;
    QTest::newRow("letters: CJK") << "txtCountry" << QStringLiteral("\u5317\u4eac") << false;
    QTest::newRow("digits: digits") << "txtLatD" << "4" << true;
    QTest::newRow("digits: full-width digit") << "txtLatM" << QStringLiteral("\uff15") << false;
    QTest::newRow("digits: minus") << "txtLonD" << "-" << false;
    QTest::newRow("digits: letter") << "txtLonM" << "e" << false;
  }

  void inputMethodCommitIsFiltered() {
    QFETCH(QString, box);
    QFETCH(QString, commit);
    QFETCH(bool, passes);
    const bool letters = box == "txtName" || box == "txtCity" || box == "txtState" || box == "txtCountry";
    QLineEdit* edit = Box(box);
    QVERIFY(edit);
    // The digits box starts with one digit, so a passing one-digit commit stays within the
    // three-character limit.
    const QString before = letters ? QStringLiteral("Ab") : QStringLiteral("1");
    edit->setText(before);
    edit->setFocus();
    services_->messages.takeFocusTo = W().cmdCalculate;

    // The first character is sent as preedit text before the commit, as an input method does while
    // composing.
    QInputMethodEvent composing(commit.left(1), {});
    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QApplication::sendEvent(edit, &committed);

    if (passes) {
      QCOMPARE(edit->text(), before + commit);
      QVERIFY(services_->messages.shown.empty());
      return;
    }
    VerifyRefused(*edit, before, letters);
  }

  void aFourthDigitIsNotAccepted() {
    W().txtLatD->setFocus();
    // maxLength cuts "0754" to "075" with no message, unlike a refused character.
    QTest::keyClicks(W().txtLatD, QStringLiteral("0754"));
    QCOMPARE(W().txtLatD->text(), QStringLiteral("075"));
    QVERIFY(services_->messages.shown.empty());
  }

  // Every case of the validation table the core and the tool share
  // (tests/core/command/validation_cases.h), typed into the window.
  void validation_data() {
    QTest::addColumn<int>("index");
    const std::vector<rizu::testing::ValidationCase>& cases = rizu::testing::ValidationCases();
    for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].label) << static_cast<int>(i);
  }

  void validation() {
    QFETCH(int, index);
    const rizu::testing::ValidationCase& c = rizu::testing::ValidationCases().at(static_cast<std::size_t>(index));
    // Cases marked startState begin from the untouched window. The rest fill valid inputs first,
    // then change only what the case names.
    if (!c.startState) FillValidInputs();
    for (const auto& [box, text] : c.boxes) {
      QLineEdit* edit = Box(QString::fromUtf8(rizu::testing::ControlName(box).data()));
      QVERIFY(edit);
      edit->setText(QString::fromStdString(text));
    }
    if (c.noDirection == rizu::testing::DirectionPair::Latitude) ClearOptionPair(W().optLatSouth);
    if (c.noDirection == rizu::testing::DirectionPair::Longitude) ClearOptionPair(W().optLongEast);
    if (c.date) {
      // Day and month lists are 0-based, hence value - 1. The year list starts at kFirstYear, so
      // 1975 with a first year of 1900 is index 75.
      W().cboDate->setCurrentIndex(c.date->day - 1);
      W().cboMonth->setCurrentIndex(c.date->month - 1);
      W().cboYear->setCurrentIndex(c.date->year - kFirstYear);
    }
    // The focus starts on calculate, so a failure that focuses no box must leave it there.
    W().cmdCalculate->setFocus();

    // ValidateInput is called directly rather than through the button, so a passing case opens no
    // reading window.
    const bool ok = W().ValidateInput();

    QCOMPARE(ok, !c.failure.has_value());
    if (!c.failure) {
      QVERIFY(services_->messages.shown.empty());
      return;
    }
    const ValidationFollowUp& followUp = c.failure->followUp;
    QCOMPARE(services_->messages.shown.size(), std::size_t{1});
    QCOMPARE(services_->messages.shown[0].text, QString::fromStdString(c.failure->message));
    QCOMPARE(services_->messages.shown[0].icon, c.failure->icon);
    QCOMPARE(QApplication::focusWidget(),
             followUp.focus == EntryControl::None
                 ? static_cast<QWidget*>(W().cmdCalculate)
                 : Box(QString::fromUtf8(rizu::testing::ControlName(followUp.focus).data())));
    if (followUp.chooseSouth) QVERIFY(W().optLatSouth[0]->isChecked());  // "South" chosen
    if (followUp.chooseEast) QVERIFY(W().optLongEast[0]->isChecked());   // "East" chosen
  }

  void allEmptyShowsOnlyTheNameMessage() {
    // With every box empty, only the name message appears, so validation stops at the first
    // failure.
    QVERIFY(!W().ValidateInput());
    QCOMPARE(services_->messages.shown.size(), std::size_t{1});
    QCOMPARE(services_->messages.shown[0].text, QStringLiteral("Please Enter Your Name"));
    QCOMPARE(QApplication::focusWidget(), W().txtName);
  }

  void invalidInputsChangeNoWindow() {
    W().cmdCalculate->click();
    QVERIFY(W().isVisible());
    QVERIFY(!W().ReadingWindow());
    // A refused calculation leaves the command's record equal to a default one.
    QCOMPARE(command_->Record(), BirthRecord{});
  }

  void calculateSwitchesWindows_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("button") << false;
    QTest::newRow("menu") << true;
  }

  void calculateSwitchesWindows() {
    QFETCH(bool, byMenu);
    FillValidInputs();
    if (byMenu) {
      W().mnuCalculate->trigger();
    } else {
      QTest::mouseClick(W().cmdCalculate, Qt::LeftButton);
    }
    frmDisplay* display = W().ReadingWindow();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    QVERIFY(!W().isVisible());
    QVERIFY(services_->messages.shown.empty());
    // The reading window is top-level with no parent widget, which is why cleanup deletes it
    // separately.
    QCOMPARE(display->parentWidget(), nullptr);  // no owner window
    // The record holds what the controls held.
    const BirthRecord& r = command_->Record();
    QCOMPARE(r.Name, std::string("Ann Smith"));
    QCOMPARE(int(r.Day), 14);
    QCOMPARE(int(r.Month), 7);
    QCOMPARE(int(r.Year), 1975);
    QCOMPARE(int(r.Hour), 12);
    QCOMPARE(int(r.Minute), 30);
    QCOMPARE(r.City, std::string("New York"));
    QVERIFY(!r.EastSelected);
    QVERIFY(r.NorthSelected);
    // The box holds exactly what the command writes for these inputs, each
    // CR LF one paragraph break, with the titles' formatting.
    const QString reading = display->RTB->toPlainText();
    // The expected text is built from the same inputs and retrograde set as the command's, so the
    // whole reading is compared, not a sample.
    QCOMPARE(reading, rizu::testing::ReadingPlainText(W().ReadInputs(), rizu::testing::SaturnAndPlutoRetrograde()));
    QVERIFY2(reading.startsWith(QStringLiteral("Saturn Past Life\n\nFeatures In Present Life : ")),
             qPrintable(reading.left(80)));
    QVERIFY(reading.contains(QStringLiteral("\n\nPluto Past Life\n\n")));
    // The first fragment of the first block carries the title's format: bold, underlined and dark
    // red.
    const QTextCharFormat title = QTextCursor(display->RTB->document()->findBlockByNumber(0)).block().begin()
                                      .fragment().charFormat();
    QVERIFY(title.fontWeight() == QFont::Bold && title.fontUnderline());
    QCOMPARE(title.foreground().color(), QColor(128, 0, 0));
    QCOMPARE(display->RTB->textCursor().position(), 0);  // shown from its first line
    QCOMPARE(display->RTB->verticalScrollBar()->value(), 0);
  }

  void backKeepsEveryInputAndTheNextReadingStartsEmpty() {
    FillValidInputs();
    W().chkDST->setChecked(true);
    // Daylight saving and a non-default zone are set so that Back is seen to keep values other
    // than the start state.
    W().cboTimeZone->setCurrentIndex(20);
    const EntryInputs before = W().ReadInputs();
    W().cmdCalculate->click();
    QPointer<frmDisplay> first = W().ReadingWindow();
    QVERIFY(first);
    const QString firstReading = first->RTB->toPlainText();

    first->cmdBack->click();
    QVERIFY(W().isVisible());
    QCOMPARE(W().ReadInputs(), before);
    QCOMPARE(services_->shutdowns, 0);  // Back never ends the program
    ProcessDeferredDeletes();
    // Back deletes the first reading window once deferred deletes run.
    QVERIFY(!first);  // unloaded

    W().cmdCalculate->click();
    frmDisplay* second = W().ReadingWindow();
    QVERIFY(second);
    // The second reading equals the first, and the title appears once, so the first reading's text
    // was not carried over.
    QCOMPARE(second->RTB->toPlainText(), firstReading);  // nothing of the first reading remains
    QCOMPARE(firstReading.count(QStringLiteral("Saturn Past Life")), 1);
    QCOMPARE(services_->shutdowns, 0);
  }

  void closingTheWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close box") << false;
    QTest::newRow("File > Exit") << true;
  }

  void closingTheWindowEndsTheProgram() {
    QFETCH(bool, byMenu);
    if (byMenu) {
      W().mnuExit->trigger();
    } else {
      W().close();
    }
    // Both ways of closing end the program exactly once, counted by the fake.
    QCOMPARE(services_->shutdowns, 1);
  }

  void locationButton_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("phrase");
    // City, state and country are checked in that order, so the first empty one names the message
    // and gets the focus.
    QTest::newRow("all empty") << "" << "" << "" << "Please Enter City" << "txtCity" << "";
    QTest::newRow("state and country empty") << "Paris" << "" << "" << "Please Enter State" << "txtState" << "";
    QTest::newRow("country empty") << "Paris" << "Ile" << "" << "Please Enter Country" << "txtCountry" << "";
    QTest::newRow("one word each") << "Paris" << "Ile" << "France" << "" << ""
                                   << "Paris Ile France Latitude Longitude";
    // The phrase is city, space, state, space, country, then " Latitude Longitude", with no
    // trimming. "  " + " " + "New York " + " " + "USA" gives three leading blanks and two after
    // "York".
    QTest::newRow("blanks kept") << "  " << "New York " << "USA" << "" << ""
                                 << "   New York  USA Latitude Longitude";
  }

  void locationButton() {
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, phrase);
    W().txtCity->setText(city);
    W().txtState->setText(state);
    W().txtCountry->setText(country);
    W().cmdCalculate->setFocus();
    const EntryInputs before = W().ReadInputs();

    W().Command1->click();

    // Clicking the button changes no input here, because the fake applies no place by default.
    QCOMPARE(W().ReadInputs(), before);
    if (message.isEmpty()) {
      QVERIFY(services_->messages.shown.empty());
      QCOMPARE(services_->places.searches.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(services_->places.searches[0].phrase), phrase);
      QCOMPARE(QString::fromStdString(services_->places.searches[0].siteAddress), SiteAddress());
      return;
    }
    QVERIFY(services_->places.searches.empty());
    QCOMPARE(services_->messages.shown.size(), std::size_t{1});
    QCOMPARE(services_->messages.shown[0].text, message);
    QCOMPARE(services_->messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), Box(focus));
  }

  // Only an applied place changes the entry window: its coordinates,
  // directions, and the suggested zone row and daylight-saving box. The
  // search is given the birth moment the lists hold.
  void locationButtonAppliesAChosenPlace() {
    W().txtCity->setText(QStringLiteral("Kolkata"));
    W().txtState->setText(QStringLiteral("West Bengal"));
    W().txtCountry->setText(QStringLiteral("India"));
    W().cboDate->setCurrentIndex(14);   // 15
    W().cboMonth->setCurrentIndex(0);   // January
    W().cboYear->setCurrentIndex(90);   // 1990
    W().cboHour->setCurrentIndex(12);
    const EntryInputs before = W().ReadInputs();

    W().Command1->click();  // the user closes the search without applying
    QCOMPARE(W().ReadInputs(), before);
    QCOMPARE(services_->places.searches.size(), std::size_t{1});
    // The search gets the lists' moment. Day 14 is the 15th, month 0 is January, year 90 is 1990,
    // hour 12, and the minute is still at 0.
    QVERIFY(services_->places.searches[0].birth == (LocalDateTime{1990, 1, 15, 12, 0}));

    // As the checks below show, this answer is latitude 22°34' north and longitude 88°22' east,
    // with a zone suggestion shown as Indian Time, daylight saving off, and three names.
    services_->places.answer = AppliedPlace{22, 34, true, 88, 22, true, 34, false, "Kolkata", "State of West Bengal",
                                            "India"};
    // Daylight saving and West are set first, so the applied place is seen to overturn both.
    W().chkDST->setChecked(true);
    W().optLongEast[1]->setChecked(true);
    W().Command1->click();
    QCOMPARE(W().txtLatD->text(), QStringLiteral("22"));
    QCOMPARE(W().txtLatM->text(), QStringLiteral("34"));
    QCOMPARE(W().txtLonD->text(), QStringLiteral("88"));
    QCOMPARE(W().txtLonM->text(), QStringLiteral("22"));
    QVERIFY(W().optLatSouth[1]->isChecked());
    QVERIFY(W().optLongEast[0]->isChecked());
    QCOMPARE(W().cboTimeZone->currentText(), QStringLiteral("Indian Time, IST, +5.3"));
    QVERIFY(!W().chkDST->isChecked());
    QCOMPARE(W().txtCity->text(), QStringLiteral("Kolkata"));
    QCOMPARE(W().txtState->text(), QStringLiteral("State of West Bengal"));
    QCOMPARE(W().txtCountry->text(), QStringLiteral("India"));

    // Another place replaces all three names, accents and all.
    services_->places.answer = AppliedPlace{23, 33, false, 46, 38, false, -1, false, "S\u00e3o Paulo", "S\u00e3o Paulo",
                                            "Brazil"};
    W().Command1->click();
    QCOMPARE(W().txtCity->text(), QStringLiteral("S\u00e3o Paulo"));
    QCOMPARE(W().txtState->text(), QStringLiteral("S\u00e3o Paulo"));
    QCOMPARE(W().txtCountry->text(), QStringLiteral("Brazil"));

    // A zone of -1 and empty names leave the zone list, the daylight-saving box and the three name
    // boxes as they were.
    services_->places.answer = AppliedPlace{51, 30, true, 0, 8, false, -1, false, "", "", ""};
    W().chkDST->setChecked(true);
    W().Command1->click();  // no zone suggested, no names: zone list, box and names stay
    QCOMPARE(W().cboTimeZone->currentText(), QStringLiteral("Indian Time, IST, +5.3"));
    QVERIFY(W().chkDST->isChecked());
    QVERIFY(W().optLongEast[1]->isChecked());
    QCOMPARE(W().txtCity->text(), QStringLiteral("S\u00e3o Paulo"));
  }

  void linksOpenTheirPages_data() {
    // AddLinkMenuRows adds the menu rows, and three label rows follow. TriggerLinkMenu returns
    // false for a label, which is then clicked through the map.
    rizu::testing::AddLinkMenuRows();
    QTest::newRow("lblFullBrand") << "lblFullBrand" << int(WebLink::FullBrandPage);
    QTest::newRow("lblCobrand") << "lblCobrand" << int(WebLink::CoBrandPage);
    QTest::newRow("Label8") << "Label8" << int(WebLink::HomePage);
  }

  void linksOpenTheirPages() {
    QFETCH(QString, control);
    QFETCH(int, link);
    // The map is built per call, and at() throws for a control that is neither a menu row nor in
    // it.
    const std::map<QString, std::function<void()>> activate{
        {"lblFullBrand", [&] { QTest::mouseClick(W().lblFullBrand, Qt::LeftButton); }},
        {"lblCobrand", [&] { QTest::mouseClick(W().lblCobrand, Qt::LeftButton); }},
        {"Label8", [&] { QTest::mouseClick(W().Label8, Qt::LeftButton); }},
    };
    for (int i = 0; i < 2; ++i) {  // twice opens twice
      if (!rizu::testing::TriggerLinkMenu(W().links, control)) activate.at(control)();
    }
    const QUrl expected = WebLinkAddress(static_cast<WebLink>(link));
    QCOMPARE(services_->urls.opened, (QList<QUrl>{expected, expected}));
  }

  void aboutBoxIsModal() {
    W().links.mnuAbout->trigger();
    frmAbout* about = OpenAbout();
    QVERIFY(about);
    // The box blocks the whole application and is parented to the entry window.
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QCOMPARE(about->parentWidget(), &W());
    QCOMPARE(about->windowTitle(), QStringLiteral("Veyra Rizu Zidi Zorivuvav v1.20"));
    QPointer<frmAbout> guard = about;
    about->cmdOK->click();
    ProcessDeferredDeletes();
    // OK closes the box and, after deferred deletes, it has been deleted.
    QVERIFY(!guard);
    QVERIFY(W().isVisible());
  }
};

// QTEST_MAIN creates the application and runs each private slot, with init and cleanup around
// every test. The .moc include is needed because the class declares Q_OBJECT in this file.
QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
