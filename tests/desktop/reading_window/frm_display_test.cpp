// The reading window: the reading box and its sink, printing, Back and
// Exit, the menus and links, the About box, and the clipboard left alone.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <functional>
#include <map>
#include <memory>

#include "desktop/shared/click_label.h"
#include "desktop/shared/frm_about.h"
#include "desktop/shared/web_links.h"
#include "desktop/reading_window/frm_display.h"
#include "desktop/reading_window/reading_box.h"
#include "desktop/reading_window/text_edit_reading_sink.h"
#include "display_under_test.h"
#include "fake_services.h"

using namespace rizu;
using rizu::testing::FakeServices;
using rizu::testing::PdfText;
using rizu::testing::ProcessDeferredDeletes;

namespace {

// The two planets' titles and bodies are all different, so the print tests can tell which planet's
// text reached the PDF; SelectSecondTitle searches for the second title.
const QString kTitle = QStringLiteral("Saturn Past Life");
const QString kBody = QStringLiteral("You carried a heavy burden of duty in an earlier life.");
const QString kSecondTitle = QStringLiteral("Pluto Past Life");
const QString kSecondBody = QStringLiteral("Power and its loss marked your earlier path.");

// Writes a two-planet reading the way the composition does.
void WriteSampleReading(ReadingSink& sink) {
  // Each planet gets an empty bold call first, then the underlined title with two CR LFs, the bold
  // label, and the plain body with three CR LFs; sinkWritesParagraphsAndFormatting expects each CR
  // LF to become a single paragraph break.
  for (const auto& [title, body] : {std::pair{kTitle, kBody}, std::pair{kSecondTitle, kSecondBody}}) {
    sink.AppendText(true, kDarkRed, "");
    sink.SetUnderline(true);
    sink.AppendText(true, kDarkRed, (title + QStringLiteral("\r\n\r\n")).toStdString());
    sink.SetUnderline(false);
    sink.AppendText(true, kBlack, "Features In Present Life : ");
    sink.AppendText(false, kBlack, (body + QStringLiteral("\r\n\r\n\r\n")).toStdString());
  }
}

// simplified() trims both ends and turns each run of whitespace into one space, so text read back
// from the PDF matches wherever the printer broke lines; for example "a\n  b" becomes "a b".
QString Collapse(QString text) { return text.simplified(); }

// Sends a key press and release to a widget as the keyboard does.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString()) {
  // ShortcutOverride goes first, as a real key press does, so a widget that accepts it gets the
  // key as a plain press before any shortcut can take it; the text carries the control character a
  // keyboard produces, 3 for Ctrl+C and 24 for Ctrl+X.
  QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
  QApplication::sendEvent(w, &override);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

// Makes the protected createMimeDataFromSelection public, so a test can see what a copy or drag of
// the selection would carry.
class ProbeBox : public ReadingBox {
 public:
  using ReadingBox::createMimeDataFromSelection;
};

}  // namespace

// Each slot runs against a fresh window: init opens one through display_ and cleanup tears it
// down, so no window, service record or printer file carries over into the next test.
class FrmDisplayTest : public QObject {
  Q_OBJECT

 private:
  rizu::testing::DisplayUnderTest display_;

  // Dereferences the guarded pointer without a check, so call it only while the window is alive,
  // not after a Back or Exit test has processed deferred deletes.
  frmDisplay& W() { return *display_.window; }

  // Fills the window's own box, shows the window and waits until it is the active window, so focus
  // and key tests start with real keyboard focus; a failing QVERIFY here returns from this helper
  // only, after recording the failure.
  void ShowWithReading() {
    TextEditReadingSink sink(*W().RTB);
    WriteSampleReading(sink);
    W().show();
    QApplication::setActiveWindow(display_.window);
    QVERIFY(QTest::qWaitForWindowActive(display_.window));
  }

  // find returns a null cursor when the text is absent; otherwise its selection spans exactly the
  // second title and becomes the box's selection.
  void SelectSecondTitle() {
    QTextCursor c = W().RTB->document()->find(kSecondTitle);
    QVERIFY(!c.isNull());
    W().RTB->setTextCursor(c);
  }

 private slots:
  void init() { display_.Open(); }
  void cleanup() { display_.Close(); }

  // Uses a standalone box rather than the window's, so only the sink's conversion of text and
  // formats is checked.
  void sinkWritesParagraphsAndFormatting() {
    ReadingBox box;
    TextEditReadingSink sink(box);
    WriteSampleReading(sink);
    // A lone LF and a lone CR must each also give one paragraph break, as the expected text's tail
    // shows.
    sink.AppendText(false, kBlack, "lone LF\nlone CR\rend");

    const QString expected = kTitle + "\n\nFeatures In Present Life : " + kBody + "\n\n\n" + kSecondTitle +
                             "\n\nFeatures In Present Life : " + kSecondBody + "\n\n\nlone LF\nlone CR\nend";
    QCOMPARE(box.toPlainText(), expected);  // CR LF is one paragraph break, never two

    // One entry per text fragment; fragments split wherever the character format changes, so each
    // run is text with a single bold, underline and colour.
    struct Run {
      QString text;
      bool bold;
      bool underline;
      QColor color;
    };
    std::vector<Run> runs;
    // Paragraph breaks end blocks, so the title's fragment holds the title alone without its CR
    // LFs.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat fmt = f.charFormat();
        runs.push_back({f.text(), fmt.fontWeight() == QFont::Bold, fmt.fontUnderline(), fmt.foreground().color()});
        // The box's own face and size are never overridden.
        QVERIFY2(!fmt.hasProperty(QTextFormat::FontFamilies) && !fmt.hasProperty(QTextFormat::FontPointSize),
                 qPrintable(f.text()));
      }
    }
    // Only the first three runs are checked: title, bold label and plain body of the first planet.
    QVERIFY(runs.size() >= 3);
    QCOMPARE(runs[0].text, kTitle);
    QVERIFY(runs[0].bold && runs[0].underline);
    QCOMPARE(runs[0].color, QColor(128, 0, 0));
    QCOMPARE(runs[1].text, QStringLiteral("Features In Present Life : "));
    QVERIFY(runs[1].bold && !runs[1].underline);
    QCOMPARE(runs[1].color, QColor(0, 0, 0));
    QCOMPARE(runs[2].text, kBody);
    QVERIFY(!runs[2].bold && !runs[2].underline);
  }

  // Verdana must come first in the family list with DejaVu Sans among the fallbacks, at 9.75
  // points, not bold, read-only and empty.
  void readingBoxFontAndColours() {
    const QFont font = W().RTB->document()->defaultFont();
    QVERIFY2(font.families().startsWith(QStringLiteral("Verdana")), qPrintable(font.families().join(',')));
    QVERIFY(font.families().contains(QStringLiteral("DejaVu Sans")));
    QCOMPARE(font.pointSizeF(), 9.75);
    QVERIFY(!font.bold());
    QVERIFY(W().RTB->isReadOnly());
    QVERIFY(W().RTB->toPlainText().isEmpty());  // each window starts empty
    QVERIFY(!W().RTB->accessibleName().isEmpty());
  }

  // Builds a second window under a dark application palette, so the window must set its own light
  // palette on the box and buttons; the saved palette is restored before any check, so a failure
  // cannot leave later tests dark.
  void readableOnADarkTheme() {
    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    QWidget entry;
    frmDisplay display(display_.services->Bundle(), entry);
    const QColor base = display.RTB->palette().color(QPalette::Active, QPalette::Base);
    const QColor text = display.RTB->palette().color(QPalette::Active, QPalette::Text);
    QApplication::setPalette(saved);
    QVERIFY2(base.lightness() > 200, qPrintable(base.name()));  // light behind DarkRed and black
    QVERIFY2(text.lightness() < 60, qPrintable(text.name()));
    // The buttons' text must stay dark as well, so it stays readable on their light face.
    const QColor windowText = display.cmdPrint->palette().color(QPalette::Active, QPalette::ButtonText);
    QVERIFY2(windowText.lightness() < 60, qPrintable(windowText.name()));
  }

  // Captions, bold 8.25 point buttons and the vertical order by geometry are checked, which needs
  // the window shown and laid out.
  void controlsMenusAndLayout() {
    ShowWithReading();
    QCOMPARE(W().windowTitle(), QStringLiteral("Veyra Rizu Zidi Zorivuvav v1.20"));
    QCOMPARE(W().cmdPrint->text(), QStringLiteral("&Print"));
    QCOMPARE(W().cmdExit->text(), QStringLiteral("&Exit"));
    QCOMPARE(W().cmdBack->text(), QStringLiteral("&Back"));
    for (QPushButton* b : {W().cmdPrint, W().cmdExit, W().cmdBack}) {
      QVERIFY(b->font().bold());
      QCOMPARE(b->font().pointSizeF(), 8.25);
    }
    // Forum label on top, the box below it, then the buttons left to right.
    QVERIFY(W().Label14->geometry().bottom() <= W().RTB->geometry().top());
    QVERIFY(W().RTB->geometry().bottom() <= W().cmdPrint->geometry().top());
    QVERIFY(W().cmdPrint->x() < W().cmdExit->x() && W().cmdExit->x() < W().cmdBack->x());
    // Both brand labels must sit inside Frame5.
    QCOMPARE(W().lblFullBrand->parentWidget(), W().Frame5);
    QCOMPARE(W().lblCobrand->parentWidget(), W().Frame5);

    // In the expected caption lists "-" stands where a separator sits, as between Back and Exit in
    // the File menu.
    QCOMPARE(rizu::testing::ShownCaptions(W().menuBar()->actions()), (QStringList{"&File", "&Help", "&Donate"}));
    // The Make Money Online item keeps its caption but is hidden, so it is absent from the shown
    // captions.
    QVERIFY(!W().links.mnuMakeMoney->isVisible());
    QCOMPARE(W().links.mnuMakeMoney->text(), QStringLiteral("Make Money &Online"));
    QCOMPARE(rizu::testing::ShownCaptions(W().mnuFile->actions()), (QStringList{"&Back", "-", "E&xit"}));
    QCOMPARE(rizu::testing::ShownCaptions(W().links.mnuHelp->actions()), (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                                "&About Software"}));
  }

  // Accessibility and test tools find every control by its own name.
  void controlsCarryTheirNames() {
    // Pairs each control with the objectName it must carry; the Help menu's two separators are
    // checked through helpSeparators in order.
    const std::vector<std::pair<QObject*, QString>> named{
        {&W(), "frmDisplay"},
        {W().Label14, "Label14"},
        {W().RTB, "RTB"},
        {W().cmdPrint, "cmdPrint"},
        {W().cmdExit, "cmdExit"},
        {W().cmdBack, "cmdBack"},
        {W().Frame5, "Frame5"},
        {W().lblCobrand, "lblCobrand"},
        {W().lblFullBrand, "lblFullBrand"},
        {W().mnuFile, "mnuFile"},
        {W().mnuBack, "mnuBack"},
        {W().mnuSep1, "mnuSep1"},
        {W().mnuExit, "mnuExit"},
        {W().links.mnuHelp, "mnuHelp"},
        {W().links.mnuOnline, "mnuOnline"},
        {W().links.mnuVisit, "mnuVisit"},
        {W().links.helpSeparators[0], "mnuSep2"},
        {W().links.mnuUpdate, "mnuUpdate"},
        {W().links.helpSeparators[1], "mnuSep3"},
        {W().links.mnuAbout, "mnuAbout"},
        {W().links.mnuDonate, "mnuDonate"},
        {W().links.mnuMakeMoney, "mnuMakeMoney"},
    };
    // An empty result means every pair matched; otherwise it names the mismatch and is printed
    // with the failure.
    const QString problem = rizu::testing::NameDiscrepancy(W(), named);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  // Tries every copy and cut route, Ctrl+C, Ctrl+Insert, Ctrl+X and Shift+Delete, then a click and
  // a mouse drag; the clipboard must still hold the text set beforehand.
  void clipboardIsLeftAlone() {
    ShowWithReading();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied elsewhere"));
    W().RTB->selectAll();
    W().RTB->setFocus();

    PressKey(W().RTB, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    PressKey(W().RTB, Qt::Key_Insert, Qt::ControlModifier);
    PressKey(W().RTB, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    PressKey(W().RTB, Qt::Key_Delete, Qt::ShiftModifier);
    // The click, move and press-drag-release cover selecting and dragging with the mouse, none of
    // which may reach the clipboard.
    QTest::mouseClick(W().RTB->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(W().RTB->viewport(), QPoint(40, 20));
    QTest::mousePress(W().RTB->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(W().RTB->viewport(), QPoint(120, 40));
    QTest::mouseRelease(W().RTB->viewport(), Qt::LeftButton, {}, QPoint(120, 40));

    QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
    QVERIFY(W().RTB->toPlainText().startsWith(kTitle));  // nothing was cut

    // A new calculation writing into a box changes it; the clipboard stays.
    TextEditReadingSink sink(*W().RTB);
    // Writing a reading through a sink must not go through the clipboard either.
    sink.AppendText(false, kBlack, "more");
    QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
  }

  // Opens the box's context menu with everything selected and checks its actions by object name:
  // copy, cut and copy-link must be absent, while Select All stays.
  void noCopyCutOrDragOffered() {
    ShowWithReading();
    W().RTB->selectAll();
    // The returned menu belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(W().RTB->CreateContextMenu(QPoint(5, 5)));
    QStringList names;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) names << a->objectName();
    }
    QVERIFY2(!names.contains(QStringLiteral("edit-copy")), qPrintable(names.join(',')));
    QVERIFY2(!names.contains(QStringLiteral("edit-cut")), qPrintable(names.join(',')));
    QVERIFY2(!names.contains(QStringLiteral("link-copy")), qPrintable(names.join(',')));
    QVERIFY2(names.contains(QStringLiteral("select-all")), qPrintable(names.join(',')));

    // A ProbeBox is needed because only it exposes the protected call; a non-null QMimeData with
    // no formats means a copy or drag would carry nothing.
    ProbeBox probe;
    TextEditReadingSink sink(probe);
    WriteSampleReading(sink);
    probe.selectAll();
    std::unique_ptr<QMimeData> data(probe.createMimeDataFromSelection());
    QVERIFY(data);
    QVERIFY(data->formats().isEmpty());  // a drag would carry nothing
  }

  // select picks the second title first; keepSelection says whether the fake dialog keeps the
  // selection range it was offered; expectFirstTitle says whether the first planet should reach
  // the PDF. The third row selects, but the user switches to the whole reading.
  void print_data() {
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("keepSelection");
    QTest::addColumn<bool>("expectFirstTitle");
    QTest::newRow("no selection prints everything") << false << true << true;
    QTest::newRow("selection prints only the selection") << true << true << false;
    QTest::newRow("user switches to everything") << true << false << true;
  }

  void print() {
    QFETCH(bool, select);
    QFETCH(bool, keepSelection);
    QFETCH(bool, expectFirstTitle);
    ShowWithReading();
    if (select) SelectSecondTitle();
    // The fake printer records in selectionOffered whether each dialog offered a selection range,
    // and keepOfferedRange decides whether that range is kept.
    display_.services->printing.keepOfferedRange = keepSelection;

    W().cmdPrint->click();

    // Exactly one dialog must have opened, and it must offer a selection only when text was
    // selected.
    QCOMPARE(display_.services->printing.selectionOffered, std::vector<bool>{select});
    // PdfText reads back the file the fake printer wrote; collapsing both sides ignores where the
    // printer broke lines.
    const QString text = Collapse(PdfText(display_.services->printing.pdfPath));
    QVERIFY2(text.contains(kSecondTitle), qPrintable(text));
    // The second title is found in every row, but the first title and both bodies only when the
    // whole reading printed; with the selection kept, only "Pluto Past Life" is printed, so
    // neither body is found.
    QCOMPARE(text.contains(kTitle), expectFirstTitle);
    QCOMPARE(text.contains(Collapse(kBody)), expectFirstTitle);
    QCOMPARE(text.contains(Collapse(kSecondBody)), expectFirstTitle);
    QCOMPARE(W().RTB->toPlainText().count(kTitle), 1);  // printing leaves the reading as it was
  }

  // The fake dialog is refused, so no PDF appears (Open removed any earlier one), no message is
  // shown and the window stays open.
  void cancelledPrintPrintsNothing() {
    ShowWithReading();
    display_.services->printing.accept = false;
    W().cmdPrint->click();
    QVERIFY(!QFile::exists(display_.services->printing.pdfPath));
    QVERIFY(display_.services->messages.shown.empty());
    QVERIFY(W().isVisible());
  }

  void backShowsTheEntryWindowAndUnloads_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("button") << false;
    QTest::newRow("File > Back") << true;
  }

  // Back must show the entry window again without a shutdown, and the window then deletes itself;
  // the QPointer turns null only once deferred deletes run.
  void backShowsTheEntryWindowAndUnloads() {
    QFETCH(bool, byMenu);
    ShowWithReading();
    // Hiding the entry window first proves that Back is what made it visible.
    display_.entry->hide();
    if (byMenu) {
      W().mnuBack->trigger();
    } else {
      W().cmdBack->click();
    }
    QVERIFY(display_.entry->isVisible());
    QCOMPARE(display_.services->shutdowns, 0);
    ProcessDeferredDeletes();
    QVERIFY(!display_.window);
  }

  void exitEndsTheProgram_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
  }

  // Every route, the close box included, must request exactly one shutdown through the services
  // and then let the window delete itself.
  void exitEndsTheProgram() {
    QFETCH(QString, path);
    ShowWithReading();
    if (path == "cmdExit") W().cmdExit->click();
    if (path == "mnuExit") W().mnuExit->trigger();
    if (path == "close") W().close();
    QCOMPARE(display_.services->shutdowns, 1);
    ProcessDeferredDeletes();
    QVERIFY(!display_.window);
  }

  // AddLinkMenuRows supplies the control and link columns this test fetches, with its menu rows;
  // the three label rows reuse those columns.
  void linksOpenTheirPages_data() {
    rizu::testing::AddLinkMenuRows();
    QTest::newRow("Label14") << "Label14" << int(WebLink::HomePage);
    QTest::newRow("lblCobrand") << "lblCobrand" << int(WebLink::CoBrandPage);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << int(WebLink::FullBrandPage);
  }

  void linksOpenTheirPages() {
    QFETCH(QString, control);
    QFETCH(int, link);
    ShowWithReading();
    // Label14 and lblCobrand are activated by a mouse click and lblFullBrand by Space, so both
    // ways of activating a link label are exercised.
    const std::map<QString, std::function<void()>> activate{
        {"Label14", [&] { QTest::mouseClick(W().Label14, Qt::LeftButton); }},
        {"lblCobrand", [&] { QTest::mouseClick(W().lblCobrand, Qt::LeftButton); }},
        {"lblFullBrand", [&] { QTest::keyClick(W().lblFullBrand, Qt::Key_Space); }},
    };
    // When TriggerLinkMenu returns false the row is a label, and its map entry activates it; at()
    // throws for a name not in the map.
    if (!rizu::testing::TriggerLinkMenu(W().links, control)) activate.at(control)();
    // Exactly one URL may open, the address of the row's link.
    QCOMPARE(display_.services->urls.opened, QList<QUrl>{WebLinkAddress(static_cast<WebLink>(link))});
  }

  // The reading has the focus when the window opens; Tab then goes through
  // the window top to bottom, left to right.
  void focusAndTabOrder() {
    ShowWithReading();
    QCOMPARE(QApplication::focusWidget(), W().RTB);
    const QList<QWidget*> expected{W().RTB, W().cmdPrint, W().cmdExit, W().cmdBack, W().lblFullBrand,
                                   W().lblCobrand, W().Label14};
    // The visited widgets are compared in order with the expected chain of seven; on failure Names
    // prints the chain actually visited.
    const QList<QWidget*> visited = rizu::testing::TabChain();
    QVERIFY2(visited == expected, qPrintable(rizu::testing::Names(visited)));
  }

  // From the keyboard alone: Space and the page keys move through the
  // reading, Shift with the arrows selects a part, and Print offers it;
  // copying stays impossible.
  void readingByKeyboard() {
    // A small window and 40 more copies of the reading make the box scroll, so Space has somewhere
    // to page.
    W().resize(400, 300);
    ShowWithReading();
    TextEditReadingSink sink(*W().RTB);
    for (int i = 0; i < 40; ++i) WriteSampleReading(sink);
    W().RTB->moveCursor(QTextCursor::Start);
    QScrollBar* bar = W().RTB->verticalScrollBar();
    const int top = bar->value();
    QTest::keyClick(W().RTB, Qt::Key_Space);
    const int paged = bar->value();
    // Space must move more than half the visible height, which a single line step would not.
    QVERIFY2(paged > top + W().RTB->viewport()->height() / 2, "Space did not page down");
    QTest::keyClick(W().RTB, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(bar->value() < paged);

    W().RTB->moveCursor(QTextCursor::Start);
    // Five Shift+Right presses select the first five characters, "Satur".
    for (int i = 0; i < 5; ++i) QTest::keyClick(W().RTB, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(W().RTB->textCursor().selectedText(), kTitle.left(5));
    QCOMPARE(W().RTB->toPlainText().left(kTitle.size()), kTitle);  // keys never change the reading

    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    PressKey(W().RTB, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied elsewhere"));

    // The selection made by keys must be offered to the print dialog.
    W().cmdPrint->click();
    QCOMPARE(display_.services->printing.selectionOffered, std::vector<bool>{true});
  }

  void linkLabelsAreLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("link");
    QTest::newRow("Label14") << "Label14" << int(WebLink::HomePage);
    QTest::newRow("lblCobrand") << "lblCobrand" << int(WebLink::CoBrandPage);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << int(WebLink::FullBrandPage);
  }

  void linkLabelsAreLinks() {
    QFETCH(QString, control);
    QFETCH(int, link);
    ShowWithReading();
    // The label is found by objectName; after LinkDiscrepancy only the label's page may have
    // opened, so that check activates the label itself.
    auto* label = W().findChild<ClickLabel*>(control);
    QVERIFY(label);
    const QString problem = rizu::testing::LinkDiscrepancy(*label);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(display_.services->urls.opened, QList<QUrl>{WebLinkAddress(static_cast<WebLink>(link))});
  }

  // However small the screen, the window and its buttons stay on it.
  void fitsTheScreen() {
    ShowWithReading();
    // availableGeometry leaves out task bars and docks; each button is mapped into window
    // coordinates, so nesting inside frames does not affect the check.
    const QRect area = W().screen()->availableGeometry();
    QVERIFY(W().width() <= area.width() && W().height() <= area.height());
    for (QWidget* button : {static_cast<QWidget*>(W().cmdPrint), static_cast<QWidget*>(W().cmdExit),
                            static_cast<QWidget*>(W().cmdBack)}) {
      const QRect at(button->mapTo(&W(), QPoint(0, 0)), button->size());
      QVERIFY2(W().rect().contains(at), qPrintable(button->objectName()));
    }
  }

  // About must open as an application-modal child of the window, delete itself when closed, and
  // leave no modal widget behind; the reading's HTML, formats included, must stay the same, with
  // no shutdown.
  void aboutLeavesTheReadingUnchanged() {
    ShowWithReading();
    const QString before = W().RTB->toHtml();
    W().links.mnuAbout->trigger();
    frmAbout* about = W().findChild<frmAbout*>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), about);
    about->close();
    ProcessDeferredDeletes();
    QVERIFY(!W().findChild<frmAbout*>());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(W().RTB->toHtml(), before);
    QCOMPARE(display_.services->shutdowns, 0);
  }
};

// QTEST_MAIN creates the QApplication the window needs; the moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_MAIN(FrmDisplayTest)
#include "frm_display_test.moc"
