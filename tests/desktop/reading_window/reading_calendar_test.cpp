// The reading window's calendar and printout: the calendar window shows the
// picture the exports write, and the printout says whose reading it is.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <memory>
#include <sys/mount.h>

#include "desktop/calendar_window/frm_calendar.h"
#include "desktop/reading_window/frm_display.h"
#include "desktop/reading_window/reading_box.h"
#include "desktop/reading_window/reading_printout.h"
#include "desktop/reading_window/text_edit_reading_sink.h"
#include "display_under_test.h"
#include "fake_services.h"
#include "core/calendar/calendar_svg.h"
#include "core/calendar/retrograde_calendar.h"

using namespace rizu;
using rizu::testing::FakeServices;
using rizu::testing::PdfText;
using rizu::testing::ProcessDeferredDeletes;

namespace {

// Builds the fixed birth record used by most tests. The window label, the printed header on every
// page, the proposed file name and the expected calendar picture are all derived from its name,
// date, time and place.
BirthRecord AnnsBirth() {
  BirthRecord r;
  r.Name = "Ann Example";
  r.Year = 2000;
  r.Month = 3;
  r.Day = 1;
  r.Hour = 23;
  r.Minute = 2;
  r.City = "Dayton";  // no "fi": the PDF text would hold its ligature
  r.State = "Ohio";
  r.Country = "USA";
  return r;
}

// A reading of `blocks` planet blocks, long enough for several pages when
// `blocks` is large.
void WriteReading(ReadingSink& sink, int blocks) {
  // Each block writes an underlined kDarkRed heading, a label and a sentence numbered from 1. The
  // print tests can then find "block 1." and "block N." in the extracted PDF text to tell whether
  // all of the reading was printed or only part of it.
  for (int i = 0; i < blocks; ++i) {
    sink.SetUnderline(true);
    sink.AppendText(true, kDarkRed, "Mercury Past Life\r\n\r\n");
    sink.SetUnderline(false);
    sink.AppendText(true, kBlack, "Suggestion : ");
    sink.AppendText(false, kBlack, "Listen before you answer, block " + std::to_string(i + 1) + ".\r\n\r\n\r\n");
  }
}

// A field of `pdfinfo`, such as "Title" or "Pages"; empty when missing.
QString PdfInfo(const QString& path, const QString& field) {
  // Runs the program fixed at build time by RIZU_PDFINFO. A timeout after 30 seconds or a nonzero
  // exit gives an empty string, so a comparison against it fails instead of the test hanging.
  QProcess process;
  process.start(QStringLiteral(RIZU_PDFINFO), {path});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    // For the field "Pages" and the line "Pages:      3", mid(6) skips "Pages:" and trimmed()
    // leaves "3".
    if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
  }
  return {};
}

}  // namespace

// Each test function, and each data row, gets a fresh display from init() and loses it in
// cleanup(). The tests then read what the fake services recorded: the PDF path, the proposed file
// and the messages shown.
class ReadingCalendarTest : public QObject {
  Q_OBJECT

 private:
  rizu::testing::DisplayUnderTest display_;

  // Dereferences the window without a check, so it is only valid between init() and cleanup().
  frmDisplay& W() { return *display_.window; }

  // The sink lives in its own block, so it is destroyed before SetBirth and show run.
  void ShowReading(const BirthRecord& birth, int blocks) {
    {
      TextEditReadingSink sink(*W().RTB);
      WriteReading(sink, blocks);
    }
    W().SetBirth(birth);
    W().show();
  }

 private slots:
  void init() { display_.Open(); }
  void cleanup() { display_.Close(); }

  void calendarWindowShowsThePictureOfTheBirth() {
    ShowReading(AnnsBirth(), 1);
    QVERIFY(W().cmdCalendar->isEnabled());
    QCOMPARE(W().cmdCalendar->text(), QStringLiteral("Retrograde &calendar"));
    QVERIFY(W().cmdBack->x() < W().cmdCalendar->x());  // beside the three buttons, after them
    W().cmdCalendar->click();
    frmCalendar* calendar = W().CalendarWindow();
    QVERIFY(calendar != nullptr);
    QVERIFY(calendar->isVisible());
    // The expected bytes come from the same date through BirthCalendar and CalendarSvg. The window
    // must therefore show exactly the SVG the exports write.
    const RetrogradeCalendar model = BirthCalendar({2000, 3, 1});
    QCOMPARE(calendar->Svg(), QByteArray::fromStdString(CalendarSvg(model)));
    // Assistive technology must see the picture as a Graphic named by the calendar title, with a
    // description that lists what was retrograde.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(calendar->picture);
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QString::fromStdString(CalendarTitle(model)));
    QVERIFY2(calendar->picture->accessibleDescription().contains(
                 QStringLiteral("Retrograde on that date: Mercury, retrograde from 2000-02-21 00:39 UT")),
             qPrintable(calendar->picture->accessibleDescription()));
    W().cmdCalendar->click();  // a second press raises the same window
    QCOMPARE(W().CalendarWindow(), calendar);
    // Each key is tried after reopening the calendar with the button. A failure message shows the
    // key code in hexadecimal.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      W().cmdCalendar->click();
      QVERIFY(calendar->isVisible());
      QTest::keyClick(calendar, key);
      QVERIFY2(!calendar->isVisible(), qPrintable(QString::number(key, 16)));
    }
    // Closing the calendar must leave the reading window open with its text unchanged.
    QVERIFY(W().isVisible());
    QVERIFY(W().RTB->toPlainText().startsWith(QStringLiteral("Mercury Past Life")));
  }

  // The picture keeps its own size, and grows with the desktop's text: the
  // window scrolls rather than shrinking the labels below the window's.
  void calendarPictureGrowsWithTheText() {
    ShowReading(AnnsBirth(), 1);
    W().cmdCalendar->click();
    frmCalendar* calendar = W().CalendarWindow();
    QVERIFY(calendar);
    // At the default font the picture must be at least this large, while the whole window still
    // fits the screen's available area.
    const QSize own(960, 524);
    QVERIFY2(calendar->picture->width() >= own.width() && calendar->picture->height() >= own.height(),
             qPrintable(QStringLiteral("%1x%2").arg(calendar->picture->width()).arg(calendar->picture->height())));
    const QRect area = calendar->screen()->availableGeometry();
    QVERIFY(calendar->width() <= area.width() && calendar->height() <= area.height());

    // Text twice as large, as at 200 % of the desktop's fonts.
    QFont large = calendar->font();
    // Doubling the point size must raise the picture's minimum width to at least one and a half
    // times its own, which is 1440 for 960.
    large.setPointSizeF(large.pointSizeF() * 2);
    calendar->setFont(large);
    QVERIFY2(calendar->picture->minimumWidth() >= own.width() * 3 / 2,
             qPrintable(QString::number(calendar->picture->minimumWidth())));
    calendar->close();
  }

  // February 29 does not exist in 1900, which is not a leap year. The calendar button is therefore
  // disabled, but the printout still shows the typed date and adds no calendar, so the PDF has one
  // page.
  void noCalendarWithoutARealDate() {
    BirthRecord birth = AnnsBirth();
    birth.Year = 1900;
    birth.Month = 2;
    birth.Day = 29;
    ShowReading(birth, 1);
    QVERIFY(!W().cmdCalendar->isEnabled());
    W().cmdPrint->click();
    const QString text = PdfText(display_.services->printing.pdfPath);
    QVERIFY2(text.contains(QStringLiteral("Born 1900-02-29, 23:02")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Retrograde calendar")), qPrintable(text));
    QCOMPARE(PdfInfo(display_.services->printing.pdfPath, QStringLiteral("Pages")), QStringLiteral("1"));
  }

  // The rows give the number of blocks, whether to print a selection, and whether the last page
  // must carry the calendar. Per the page check below, 60 blocks must fill at least three pages.
  void printoutSaysWhoseReadingItIs_data() {
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("expectCalendar");
    QTest::newRow("short reading, then the calendar") << 1 << false << true;
    QTest::newRow("reading of several pages, then the calendar") << 60 << false << true;
    QTest::newRow("selection: header and selection only") << 60 << true << false;
  }

  void printoutSaysWhoseReadingItIs() {
    QFETCH(int, blocks);
    QFETCH(bool, select);
    QFETCH(bool, expectCalendar);
    ShowReading(AnnsBirth(), blocks);
    if (select) {
      // With "block 2." selected, only the selection is printed under the header. Block 1 must
      // then be absent, the PDF must be one page, and it must carry no calendar.
      QTextCursor c = W().RTB->document()->find(QStringLiteral("block 2."));
      QVERIFY(!c.isNull());
      W().RTB->setTextCursor(c);
    }
    W().cmdPrint->click();

    const QString pdf = display_.services->printing.pdfPath;
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Rizu Zidi Zorivuvav reading for Ann Example"));
    // The expected proposal lies in the documents folder, or in the home folder when that location
    // is not a directory.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir()) documents = QDir::homePath();
    QCOMPARE(display_.services->printing.proposedPdfFile,
             QDir(documents).filePath(QStringLiteral("Rizu Zidi Zorivuvav reading - Ann Example.pdf")));
    const int pages = PdfInfo(pdf, QStringLiteral("Pages")).toInt();
    QVERIFY(pages >= 1);
    if (blocks > 1 && !select) QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    if (select) QCOMPARE(pages, 1);

    // Every page: the header with name, birth and place, and its footer.
    const QStringList pageTexts = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    for (int n = 1; n <= pages; ++n) {
      // simplified() folds line breaks into single spaces, so a phrase wrapped across lines still
      // matches.
      const QString page = pageTexts[n - 1].simplified();
      for (const QString& expected : {QStringLiteral("Ann Example"), QStringLiteral("Born 1 March 2000, 23:02"),
                                      QStringLiteral("Dayton, Ohio, USA"),
                                      QStringLiteral("Page %1 of %2").arg(n).arg(pages)}) {
        QVERIFY2(page.contains(expected), qPrintable(QStringLiteral("page %1 lacks \"%2\": %3").arg(n).arg(expected, page)));
      }
    }
    const QString last = pageTexts.last().simplified();
    // The calendar's retrograde text must be on the last page exactly when the whole reading is
    // printed.
    QVERIFY2(last.contains(QStringLiteral("Retrograde on that date: Mercury, retrograde from 2000-02-21")) == expectCalendar,
             qPrintable(last));
    const QString all = PdfText(pdf).simplified();
    QCOMPARE(all.contains(QStringLiteral("block 1.")), !select);
    // The last block's sentence shows the reading was printed to its end, for example "block 60."
    // for 60 blocks.
    QVERIFY(all.contains(select ? QStringLiteral("block 2.") : QStringLiteral("block %1.").arg(blocks)));
  }

  // The window says whose reading it is, and what retrograde means; a
  // screen reader hears the first with the reading.
  void calendarWindowIsAWindowToScreenReaders() {
    ShowReading(AnnsBirth(), 1);
    W().cmdCalendar->click();
    frmCalendar* calendar = W().CalendarWindow();
    QVERIFY(calendar);
    // The calendar must be exposed as a window whose accessible name is its title.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(calendar);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), calendar->windowTitle());
    calendar->close();
  }

  void windowSaysWhoseReadingItIs() {
    ShowReading(AnnsBirth(), 1);
    // The label starts with the owner line and a line break, then explains retrograde. The reading
    // box's accessible description holds only the owner line, without the break.
    const QString text = W().lblOwner->text();
    QVERIFY2(text.startsWith(QStringLiteral("Past life reading for Ann Example, born 1 March 2000, 23:02, Dayton, "
                                            "Ohio, USA\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("retrograde when")));
    QVERIFY(W().lblOwner->isVisible());
    QCOMPARE(W().RTB->accessibleDescription(),
             QStringLiteral("Past life reading for Ann Example, born 1 March 2000, 23:02, Dayton, Ohio, USA"));
  }

  // On an account without a documents folder the proposal is in the home
  // folder, and printing to it works.
  void printsToTheProposedFileWithoutADocumentsFolder() {
    // HOME and XDG_CONFIG_HOME point at an empty temporary directory with no documents folder.
    // They are restored right after printing and before any check, so a failing check cannot leave
    // them changed.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    ShowReading(AnnsBirth(), 1);
    // With no PDF path set, printing goes to the proposed file. The checks below require that file
    // to be a whole PDF and the only file in the new home.
    display_.services->printing.pdfPath.clear();
    W().cmdPrint->click();
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    const QString proposed = display_.services->printing.proposedPdfFile;
    QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(home.path()).absoluteFilePath());
    QVERIFY(display_.services->messages.shown.empty());
    QVERIFY(IsWholePdf(proposed));
    // Hidden files are listed too, so any leftover temporary or settings file would make the lists
    // differ.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(proposed).fileName()});
  }

  // A PDF that does not fit the disk is never left half written: the user
  // is told, no file is left, and a file of that name stays as it was.
  void aFullDiskLeavesThePreviousFileIntact() {
    // A 32 KiB tmpfs holds the old file but not a 60-block reading. Mounting it needs root;
    // without root the test is skipped.
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(disk));
    if (mount("tmpfs", disk.toUtf8().constData(), "tmpfs", 0, "size=32k") != 0) {
      QSKIP("mounting a small disk needs root");
    }
    const QString target = QDir(disk).filePath(QStringLiteral("reading.pdf"));
    {
      QFile previous(target);
      QVERIFY(previous.open(QIODevice::WriteOnly));
      previous.write("the reading printed last week");
    }
    ShowReading(AnnsBirth(), 60);
    display_.services->printing.pdfPath = target;
    W().cmdPrint->click();

    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray content = kept.readAll();
    kept.close();
    const QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
    // The disk is unmounted before the comparisons, since a failing QCOMPARE returns from the test
    // at once.
    umount(disk.toUtf8().constData());
    QCOMPARE(content, QByteArray("the reading printed last week"));
    // Only the original name remains, so no partial or temporary file may be left beside it.
    QCOMPARE(left, QStringList{QStringLiteral("reading.pdf")});
    QCOMPARE(display_.services->messages.shown.size(), std::size_t{1});
    QVERIFY2(display_.services->messages.shown[0].text.contains(QStringLiteral("the disk may be full")),
             qPrintable(display_.services->messages.shown[0].text));
  }

  // A missing folder is named in the message; nothing is written.
  void aMissingFolderIsNamed() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone"));
    ShowReading(AnnsBirth(), 1);
    // The folder "gone" is never created, so the target's directory does not exist.
    display_.services->printing.pdfPath = QDir(missing).filePath(QStringLiteral("reading.pdf"));
    W().cmdPrint->click();
    QCOMPARE(display_.services->messages.shown.size(), std::size_t{1});
    // The message must name the folder in native separators, followed by "does not exist".
    QVERIFY2(display_.services->messages.shown[0].text.contains(QDir::toNativeSeparators(missing) +
                                                                 QStringLiteral(" does not exist")),
             qPrintable(display_.services->messages.shown[0].text));
    // The failed print must not create the folder.
    QVERIFY(!QFileInfo::exists(missing));
  }

  void aCutShortPdfIsNotWhole() {
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    QFile file(whole);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A minimal PDF that ends with "%%EOF" counts as whole. Cut to its first 20 bytes it does not,
    // and neither does a file that does not exist.
    file.write("%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n");
    file.close();
    QVERIFY(IsWholePdf(whole));
    QVERIFY(file.resize(20));
    QVERIFY(!IsWholePdf(whole));
    QVERIFY(!IsWholePdf(dir.filePath(QStringLiteral("none.pdf"))));
  }

  void proposedFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    // The title keeps the name as typed. The file name turns each of / : * ? into an underscore,
    // so "A/B:C*?" becomes "A_B_C__". A blank name drops the name part from both the title and the
    // file name.
    QTest::newRow("plain") << "Ann" << "Rizu Zidi Zorivuvav reading for Ann" << "Rizu Zidi Zorivuvav reading - Ann.pdf";
    QTest::newRow("path characters") << "A/B:C*?" << "Rizu Zidi Zorivuvav reading for A/B:C*?"
                                     << "Rizu Zidi Zorivuvav reading - A_B_C__.pdf";
    QTest::newRow("blank name") << "   " << "Rizu Zidi Zorivuvav reading" << "Rizu Zidi Zorivuvav reading.pdf";
  }

  void proposedFileNames() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, file);
    BirthRecord birth = AnnsBirth();
    birth.Name = name.toStdString();
    // The title and the proposed file are both derived from the ReadingOwner of the record, not
    // from the record itself.
    const ReadingOwner owner = OwnerOfRecord(birth);
    QCOMPARE(ReadingDocumentTitle(owner), title);
    QCOMPARE(QFileInfo(ProposedPdfFile(owner)).fileName(), file);
  }
};

QTEST_MAIN(ReadingCalendarTest)
#include "reading_calendar_test.moc"
