/*
 * Tests a place search dialog against a small fixed atlas of seven cities. Each case builds the
 * dialog from a request (a phrase, a site address and an optional birth date-time), the atlas or
 * nullptr, and a callback that receives any URL the dialog would open. The case then reads or
 * drives child widgets found by object name, such as the query box, the match table, the zone and
 * status labels and the four buttons. It checks the result through Applied(), always compared as
 * Describe text so that a mismatch prints every field. Where a case must never reach the web, its
 * callback fails the test on any URL.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <optional>
#include <string>
#include <vector>

#include "desktop/entry_window/place_search_dialog.h"
#include "core/places/place_atlas.h"

using rizu::AppliedPlace;
using rizu::AtlasCity;
using rizu::LocalDateTime;
using rizu::PlaceAtlas;
using rizu::PlaceSearchDialog;
using rizu::PlaceSearchRequest;

// Registering both types lets QTest::addColumn and QFETCH carry an AppliedPlace, or an optional
// one, as a column of a data table.
Q_DECLARE_METATYPE(AppliedPlace)
Q_DECLARE_METATYPE(std::optional<AppliedPlace>)

namespace {

// Fills every AtlasCity field from literals, so the atlas below stays one readable row per city.
AtlasCity City(const char* name, const char* state, const char* country, const char* code, const char* zone,
               double lat, double lon, long long population) {
  AtlasCity c;
  c.name = name;
  c.state = state;
  c.country = country;
  c.countryCode = code;
  c.timeZone = zone;
  c.latitude = lat;
  c.longitude = lon;
  c.population = population;
  return c;
}

const PlaceAtlas& TestAtlas() {
  static const PlaceAtlas atlas({
      City("New York", "New York", "United States of America", "US", "America/New_York", 40.71427, -74.00597, 8804190),
      City("London", "England", "United Kingdom", "GB", "Europe/London", 51.50853, -0.12574, 8961989),
      City("London", "Ontario", "Canada", "CA", "America/Toronto", 42.98339, -81.23304, 346765),
      City("Kolkata", "State of West Bengal", "India", "IN", "Asia/Kolkata", 22.56263, 88.36304, 4631392),
      City("Sydney", "New South Wales", "Australia", "AU", "Australia/Sydney", -33.86785, 151.20732, 4627345),
      City("Kathmandu", "Bagmati Province", "Nepal", "NP", "Asia/Kathmandu", 27.70169, 85.3206, 1442271),
      City("Atlantis", "Nowhere", "Nowhere", "XX", "Mars/Olympus_Mons", 10.0, 10.0, 1),
  });
  return atlas;
}

// Puts every field on one line, so a QCOMPARE of two Describe strings shows exactly which field
// differs. An empty optional gives a fixed text, so comparing against Describe(std::nullopt)
// checks that nothing was applied. For example, the London row starts "51 31 N / 0 8 W / slot 29".
QString Describe(const std::optional<AppliedPlace>& a) {
  if (!a) return QStringLiteral("(nothing applied)");
  return QStringLiteral("%1 %2 %3 / %4 %5 %6 / slot %7 dst %8 / %9")
      .arg(a->latDegrees).arg(a->latMinutes).arg(a->north ? "N" : "S")
      .arg(a->lonDegrees).arg(a->lonMinutes).arg(a->east ? "E" : "W")
      .arg(a->zoneSlot).arg(a->daylightSaving)
      .arg(QString::fromStdString(a->city + ", " + a->state + ", " + a->country));
}

// findChild searches the whole widget tree by object name. A missing name stops the run at once
// with qFatal and the name, instead of handing back nullptr for a later dereference.
template <class W>
W* Child(const QDialog& d, const char* name) {
  W* w = d.findChild<W*>(QString::fromLatin1(name));
  if (w == nullptr) qFatal("no child %s", name);
  return w;
}

}  // namespace

// Each private slot is one test function, and each slot ending in _data fills the rows for the
// slot of the same name without the suffix.
class PlaceSearchDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void applyingTheBestMatchGivesCoordinatesAndZone_data();
  void applyingTheBestMatchGivesCoordinatesAndZone();
  void closingAppliesNothing();
  void searchTheWebOpensAnEncodedSearchAndStaysOpen();
  void aLaterChoiceAndANewQueryAreApplied();
  void withoutAtlasOnlyTheWebSearchIsOffered();
  void noMatchLeavesNothingToApply();
  void unknownZoneOrNoDateSuggestsNoRow();
  void fitsTheScreen();
  void firstFocusTabOrderAndNames_data();
  void firstFocusTabOrderAndNames();
  void keyboard_data();
  void keyboard();
};

// The whole dialog, its buttons too, is on the screen at any scale.
void PlaceSearchDialogTest::fitsTheScreen() {
  // Uses a phrase with matches and a valid date, so the table and the zone note are filled when
  // the size is measured.
  PlaceSearchDialog dialog(PlaceSearchRequest{"London", "", LocalDateTime{1990, 1, 15, 12, 0}}, &TestAtlas(), {});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // availableGeometry leaves out the panels and taskbars of the desktop, so the dialog must fit
  // the space a window can really use.
  const QRect area = dialog.screen()->availableGeometry();
  QVERIFY2(dialog.width() <= area.width() && dialog.height() <= area.height(),
           qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(dialog.width()).arg(dialog.height()).arg(area.width()).arg(area.height())));
  // Each button's rectangle is mapped into dialog coordinates and must lie wholly inside the
  // dialog, so none is clipped by a layout wider or taller than the window.
  for (const char* name : {"cmdFind", "cmdApply", "cmdWeb", "cmdClose"}) {
    auto* button = Child<QPushButton>(dialog, name);
    const QRect at(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    QVERIFY2(dialog.rect().contains(at), name);
  }
}

// Each chain starts at the widget with the first focus and ends just before focus comes back to
// it. With no match, cmdApply drops out of the chain. Without an atlas, the first focus is cmdWeb
// and cmdFind and tblMatches are absent.
void PlaceSearchDialogTest::firstFocusTabOrderAndNames_data() {
  QTest::addColumn<QString>("phrase");
  QTest::addColumn<bool>("withAtlas");
  QTest::addColumn<QStringList>("tabChain");  // from the first focus round to it
  const QStringList all{"txtQuery", "cmdFind", "tblMatches", "cmdApply", "cmdWeb", "cmdClose"};
  QTest::newRow("places found: the phrase") << "London" << true << all;
  QTest::newRow("nothing found: the phrase") << "Xqzzy" << true
                                             << QStringList{"txtQuery", "cmdFind", "tblMatches", "cmdWeb", "cmdClose"};
  QTest::newRow("no atlas: the web search") << "London" << false << QStringList{"cmdWeb", "cmdClose", "txtQuery"};
}

void PlaceSearchDialogTest::firstFocusTabOrderAndNames() {
  QFETCH(QString, phrase);
  QFETCH(bool, withAtlas);
  QFETCH(QStringList, tabChain);
  PlaceSearchDialog dialog(PlaceSearchRequest{phrase.toStdString(), "", std::nullopt},
                           withAtlas ? &TestAtlas() : nullptr, [](const QUrl&) {});
  dialog.show();
  // Activates the window so QApplication::focusWidget() is set before the first Tab is sent.
  QApplication::setActiveWindow(&dialog);
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QStringList visited{QApplication::focusWidget()->objectName()};
  // At most 10 Tab presses, stopping when focus returns to the first widget. A longer chain
  // records extra names and fails the comparison.
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget()->objectName() == visited.front()) break;
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, tabChain);
  // The query box and the table must expose a non-empty accessible name to assistive technology.
  for (const char* name : {"txtQuery", "tblMatches"}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Child<QWidget>(dialog, name));
    QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), name);
  }
}

// Keys from the first focus: the places are chosen with the arrows, Enter
// applies the chosen one, Escape closes; Enter in the search box searches.
void PlaceSearchDialogTest::keyboard_data() {
  // Each row names the control focused first, the keys sent in turn and the expected outcome.
  QTest::addColumn<QString>("start");  // the focused control before the keys
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("focusAfter");  // empty when the dialog has closed
  QTest::addColumn<std::optional<AppliedPlace>>("applied");
  // The two atlas Londons as the dialog applies them for a January 1990 birth, the date keyboard()
  // passes.
  const AppliedPlace london{51, 31, true, 0, 8, false, 29, false, "London", "England", "United Kingdom"};
  const AppliedPlace ontario{42, 59, true, 81, 14, false, 27, false, "London", "Ontario", "Canada"};
  // Return on the table applies the current row, the first one, and closes the dialog.
  QTest::newRow("Enter applies the first place") << "tblMatches" << QList<int>{Qt::Key_Return} << ""
                                                 << std::optional{london};
  // Keypad Enter is Qt::Key_Enter and must act as Return does; Down first moves to the Ontario
  // row.
  QTest::newRow("Down, keypad Enter applies the second")
      << "tblMatches" << QList<int>{Qt::Key_Down, Qt::Key_Enter} << "" << std::optional{ontario};
  QTest::newRow("Escape applies nothing") << "tblMatches" << QList<int>{Qt::Key_Down, Qt::Key_Escape} << ""
                                          << std::optional<AppliedPlace>{};
  // Tab and Shift+Tab move focus out of the table to the next and previous controls in the tab
  // chain, not between its cells.
  QTest::newRow("Tab leaves the table") << "tblMatches" << QList<int>{Qt::Key_Tab} << "cmdApply"
                                        << std::optional<AppliedPlace>{};
  QTest::newRow("Shift+Tab leaves the table") << "tblMatches" << QList<int>{Qt::Key_Backtab} << "cmdFind"
                                              << std::optional<AppliedPlace>{};
  // Return in the search box runs the search again each time and leaves the dialog open with focus
  // in the box, applying nothing.
  QTest::newRow("Enter in the search box searches again")
      << "txtQuery" << QList<int>{Qt::Key_Return, Qt::Key_Return} << "txtQuery" << std::optional<AppliedPlace>{};
  // The first Down moves from the box into the table, on the first row, and the second moves to
  // Ontario.
  QTest::newRow("Down in the search box goes to the places")
      << "txtQuery" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "" << std::optional{ontario};
}

void PlaceSearchDialogTest::keyboard() {
  QFETCH(QString, start);
  QFETCH(QList<int>, keys);
  QFETCH(QString, focusAfter);
  QFETCH(std::optional<AppliedPlace>, applied);
  PlaceSearchDialog dialog(PlaceSearchRequest{"London", "", LocalDateTime{1990, 1, 15, 12, 0}}, &TestAtlas(),
                           [](const QUrl& url) { QFAIL(qPrintable("browser opened: " + url.toString())); });
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Child<QWidget>(dialog, qPrintable(start))->setFocus(Qt::TabFocusReason);
  // Each key goes to whatever widget has focus at that moment, so focus moves made by earlier keys
  // are followed.
  for (int key : keys) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  // Accepting or rejecting hides the dialog, so an empty focusAfter means the keys must have
  // closed it.
  QCOMPARE(dialog.isVisible(), !focusAfter.isEmpty());
  if (!focusAfter.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
  QCOMPARE(Describe(dialog.Applied()), Describe(applied));
}

// zoneWords only has to appear inside the zone label's text. Each phrase ends in "Latitude
// Longitude", words the dialog leaves out of the query box.
void PlaceSearchDialogTest::applyingTheBestMatchGivesCoordinatesAndZone_data() {
  QTest::addColumn<QString>("phrase");
  QTest::addColumn<LocalDateTime>("birth");
  QTest::addColumn<QString>("zoneWords");  // must appear in the zone note
  QTest::addColumn<AppliedPlace>("expected");

  // In July New York is on EDT, yet the expected value keeps daylightSaving false, as the note
  // says the box stays unticked.
  QTest::newRow("New York, summer 1975")
      << "New York New York USA Latitude Longitude" << LocalDateTime{1975, 7, 4, 12, 0}
      << "UTC-4:00, daylight saving time (EDT).\nSuggested time zone: Eastern Daylight Time,EDT,-4.0, Daylight Saving Time unticked."
      << AppliedPlace{40, 43, true, 74, 0, false, 24, false, "New York", "New York", "United States of America"};
  QTest::newRow("London, winter 1990")
      << "London England UK Latitude Longitude" << LocalDateTime{1990, 1, 15, 12, 0}
      << "UTC+0:00, standard time (GMT).\nSuggested time zone: Greenwich Mean Time,GMT,0.0"
      << AppliedPlace{51, 31, true, 0, 8, false, 29, false, "London", "England", "United Kingdom"};
  QTest::newRow("Kolkata")
      << "Kolkata West Bengal India Latitude Longitude" << LocalDateTime{1980, 3, 1, 6, 30}
      << "UTC+5:30, standard time (IST).\nSuggested time zone: Indian Time, IST, +5.3"
      << AppliedPlace{22, 34, true, 88, 22, true, 34, false, "Kolkata", "State of West Bengal", "India"};
  QTest::newRow("Sydney, southern summer")
      << "Sydney New South Wales Australia Latitude Longitude" << LocalDateTime{1990, 1, 15, 12, 0}
      << "UTC+11:00, daylight saving time (AEDT)"
      << AppliedPlace{33, 52, false, 151, 12, true, 7, false, "Sydney", "New South Wales", "Australia"};
  // No listed zone has the +5:45 offset, so the applied slot is -1 while the coordinates are still
  // applied.
  QTest::newRow("Kathmandu: no row at +5:45")
      << "Kathmandu Bagmati Nepal Latitude Longitude" << LocalDateTime{2000, 1, 1, 12, 0}
      << "UTC+5:45, standard time (+0545).\nNo zone in the list has this offset"
      << AppliedPlace{27, 42, true, 85, 19, true, -1, false, "Kathmandu", "Bagmati Province", "Nepal"};
  // 2:30 on that day did not exist in New York, because clocks jumped from 2:00 to 3:00. The
  // expected slot 27 is the one the Ontario row gets with Eastern Standard Time in
  // aLaterChoiceAndANewQueryAreApplied.
  QTest::newRow("New York, a skipped clock time")
      << "New York" << LocalDateTime{2021, 3, 14, 2, 30}
      << "skipped when the clocks went forward"
      << AppliedPlace{40, 43, true, 74, 0, false, 27, false, "New York", "New York", "United States of America"};
}

void PlaceSearchDialogTest::applyingTheBestMatchGivesCoordinatesAndZone() {
  QFETCH(QString, phrase);
  QFETCH(LocalDateTime, birth);
  QFETCH(QString, zoneWords);
  QFETCH(AppliedPlace, expected);
  // A non-empty site address, but the callback fails on any URL, so applying never reaches the
  // web.
  PlaceSearchDialog dialog(PlaceSearchRequest{phrase.toStdString(), "https://example.org/", birth}, &TestAtlas(),
                           [](const QUrl& url) { QFAIL(qPrintable("browser opened: " + url.toString())); });
  // The dialog is never shown here, so the matches and the zone note must already be filled in by
  // the constructor.
  const QString note = Child<QLabel>(dialog, "lblZone")->text();
  QVERIFY2(note.contains(zoneWords), qPrintable(note));
  // Apply with no change of selection takes the first, best row and accepts the dialog.
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdApply"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(Describe(dialog.Applied()), Describe(expected));
}

void PlaceSearchDialogTest::closingAppliesNothing() {
  PlaceSearchDialog dialog(PlaceSearchRequest{"London", "", LocalDateTime{1990, 1, 15, 12, 0}}, &TestAtlas(), {});
  // The "London" phrase gives the two atlas Londons, and the status line reports the count.
  QCOMPARE(Child<QTableWidget>(dialog, "tblMatches")->rowCount(), 2);
  QCOMPARE(Child<QLabel>(dialog, "lblStatus")->text(), QStringLiteral("2 places found, best first. Choose one and press Apply."));
  // Close rejects the dialog, and Applied() stays empty.
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdClose"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(Describe(dialog.Applied()), Describe(std::nullopt));
}

void PlaceSearchDialogTest::searchTheWebOpensAnEncodedSearchAndStaysOpen() {
  // Each URL is kept in the form toEncoded() gives, so the exact escaping can be compared byte for
  // byte.
  std::vector<QByteArray> opened;
  // Blanks typed before the city stay in the phrase, as the button builds it.
  const std::string phrase = "  Caf\xC3\xA9 & Bar #1? A+B Latitude Longitude";
  PlaceSearchDialog dialog(PlaceSearchRequest{phrase, "https://example.org/?x=1&y", std::nullopt}, &TestAtlas(),
                           [&](const QUrl& url) { opened.push_back(url.toEncoded()); });
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Find the birth place"));
  // The box shows the place; the web search gets the words back.
  QCOMPARE(Child<QLineEdit>(dialog, "txtQuery")->text().toStdString(), "  Caf\xC3\xA9 & Bar #1? A+B");
  dialog.show();
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdWeb"), Qt::LeftButton);
  QCOMPARE(opened.size(), std::size_t{1});
  // Spaces become %20 rather than plus signs, and the phrase's &, #, ? and + are escaped. The site
  // address in t has its own :, /, ?, = and & escaped, so neither value can end early or start
  // another item.
  QCOMPARE(opened.front(),
           QByteArray("https://duckduckgo.com/?q=%20%20Caf%C3%A9%20%26%20Bar%20%231%3F%20A%2BB%20Latitude%20Longitude"
                      "&t=https%3A%2F%2Fexample.org%2F%3Fx%3D1%26y"));
  // The web search neither closes the dialog nor applies anything.
  QVERIFY(dialog.isVisible());
  QCOMPARE(Describe(dialog.Applied()), Describe(std::nullopt));
}

void PlaceSearchDialogTest::aLaterChoiceAndANewQueryAreApplied() {
  PlaceSearchDialog dialog(PlaceSearchRequest{"London", "", LocalDateTime{1990, 1, 15, 12, 0}}, &TestAtlas(), {});
  auto* table = Child<QTableWidget>(dialog, "tblMatches");
  // Column 1 holds the state, and column 3 holds the latitude as degrees, minutes and hemisphere.
  QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Ontario"));
  QCOMPARE(table->item(1, 3)->text(), QStringLiteral("42\u00B0 59' N"));
  // Choosing another row refreshes the zone note for that row's city: the Canadian London in
  // January is on Eastern Standard Time.
  table->selectRow(1);
  QVERIFY(Child<QLabel>(dialog, "lblZone")->text().contains("Eastern Standard Time,EST,-5.0"));
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdApply"), Qt::LeftButton);
  QCOMPARE(Describe(dialog.Applied()), Describe(AppliedPlace{42, 59, true, 81, 14, false, 27, false, "London", "Ontario", "Canada"}));

  // A second dialog with the same request shows that a new phrase typed and found replaces the
  // rows, and Apply then takes the new top row.
  PlaceSearchDialog again(PlaceSearchRequest{"London", "", LocalDateTime{1990, 1, 15, 12, 0}}, &TestAtlas(), {});
  auto* query = Child<QLineEdit>(again, "txtQuery");
  query->setText("Kolkata");
  QTest::mouseClick(Child<QPushButton>(again, "cmdFind"), Qt::LeftButton);
  QCOMPARE(Child<QTableWidget>(again, "tblMatches")->rowCount(), 1);
  QTest::mouseClick(Child<QPushButton>(again, "cmdApply"), Qt::LeftButton);
  QCOMPARE(Describe(again.Applied()), Describe(AppliedPlace{22, 34, true, 88, 22, true, 34, false, "Kolkata", "State of West Bengal", "India"}));
}

// With no atlas, Find and Apply are disabled and the status line says the atlas is missing. The
// web search still works and is counted once.
void PlaceSearchDialogTest::withoutAtlasOnlyTheWebSearchIsOffered() {
  int opened = 0;
  PlaceSearchDialog dialog(PlaceSearchRequest{"London", "", std::nullopt}, nullptr, [&](const QUrl&) { ++opened; });
  QVERIFY(!Child<QPushButton>(dialog, "cmdApply")->isEnabled());
  QVERIFY(!Child<QPushButton>(dialog, "cmdFind")->isEnabled());
  QVERIFY(Child<QLabel>(dialog, "lblStatus")->text().contains("not part of this program"));
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdWeb"), Qt::LeftButton);
  QCOMPARE(opened, 1);
  QCOMPARE(Describe(dialog.Applied()), Describe(std::nullopt));
}

// A phrase no city matches leaves the table empty and Apply disabled.
void PlaceSearchDialogTest::noMatchLeavesNothingToApply() {
  PlaceSearchDialog dialog(PlaceSearchRequest{"Xqzzy Latitude Longitude", "", std::nullopt}, &TestAtlas(), {});
  QCOMPARE(Child<QTableWidget>(dialog, "tblMatches")->rowCount(), 0);
  QVERIFY(!Child<QPushButton>(dialog, "cmdApply")->isEnabled());
  QVERIFY(Child<QLabel>(dialog, "lblStatus")->text().contains("No place in the atlas matches"));
  // A click on a disabled button is not delivered, so Applied() must stay empty.
  QTest::mouseClick(Child<QPushButton>(dialog, "cmdApply"), Qt::LeftButton);
  QCOMPARE(Describe(dialog.Applied()), Describe(std::nullopt));
}

void PlaceSearchDialogTest::unknownZoneOrNoDateSuggestsNoRow() {
  // The atlas zone name is unknown to the dialog, so slot -1 is applied while the coordinates and
  // names still are.
  PlaceSearchDialog unknown(PlaceSearchRequest{"Atlantis", "", LocalDateTime{1990, 1, 15, 12, 0}}, &TestAtlas(), {});
  QVERIFY(Child<QLabel>(unknown, "lblZone")->text().contains("does not know Mars/Olympus_Mons"));
  QTest::mouseClick(Child<QPushButton>(unknown, "cmdApply"), Qt::LeftButton);
  QCOMPARE(Describe(unknown.Applied()), Describe(AppliedPlace{10, 0, true, 10, 0, true, -1, false, "Atlantis", "Nowhere", "Nowhere"}));

  // No date, 30 February and hour 24 are each handled as no usable date, so no zone is suggested
  // and the slot is -1.
  for (const std::optional<LocalDateTime>& birth :
       {std::optional<LocalDateTime>{}, std::optional<LocalDateTime>{LocalDateTime{1990, 2, 30, 12, 0}},
        std::optional<LocalDateTime>{LocalDateTime{1990, 1, 15, 24, 0}}}) {
    PlaceSearchDialog undated(PlaceSearchRequest{"Kolkata", "", birth}, &TestAtlas(), {});
    QVERIFY(Child<QLabel>(undated, "lblZone")->text().contains("no time zone is suggested"));
    QTest::mouseClick(Child<QPushButton>(undated, "cmdApply"), Qt::LeftButton);
    QCOMPARE(Describe(undated.Applied()), Describe(AppliedPlace{22, 34, true, 88, 22, true, -1, false, "Kolkata", "State of West Bengal", "India"}));
  }
}

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PlaceSearchDialogTest)
#include "place_search_dialog_test.moc"
