// Saves pictures of the entry window, the reading window and the About box
// for the documentation: rizuzidi-screenshots OUTPUT_DIR. Run it under a
// real window system (for example xvfb-run) so that fonts render as shown.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <cstdio>

#include "desktop/program/default_services.h"
#include "desktop/shared/app_services.h"
#include "desktop/shared/frm_about.h"
#include "desktop/calendar_window/frm_calendar.h"
#include "desktop/reading_window/frm_display.h"
#include "core/command/calculate_command.h"
#include "desktop/entry_window/frm_main.h"

namespace {

// Waits until the window has a native handle and is exposed, then keeps processing events for 300
// ms more, so layout and painting finish before grab captures the window.
void Settle(QWidget& window) {
  while (!window.windowHandle() || !window.windowHandle()->isExposed()) QCoreApplication::processEvents();
  QElapsedTimer settling;
  settling.start();
  while (settling.elapsed() < 300) QCoreApplication::processEvents();
}

// Prints the written path on standard output, or an error on standard error; false makes main stop
// with status 1.
bool Save(QWidget& window, const QDir& dir, const char* name) {
  Settle(window);
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// Prints to a PDF file in the output folder instead of asking for a printer.
class FilePrinting final : public rizu::PrintService {
 public:
  explicit FilePrinting(QString path) : path_(std::move(path)) {}
  // Skips any printer dialog: it sets PDF output to path_ and returns true at once, ignoring the
  // other arguments.
  bool ChoosePrinter(QPrinter& printer, bool, const QString&, QWidget*) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    return true;
  }

 private:
  QString path_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Exactly one argument, the output folder, is required; otherwise the usage is printed and
  // status 2 returned.
  if (argc != 2) {
    std::fprintf(stderr, "usage: rizuzidi-screenshots OUTPUT_DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  rizu::DefaultServices services;
  FilePrinting printing(dir.filePath(QStringLiteral("reading_printout.pdf")));
  const rizu::AppServices defaults = services.Bundle();
  rizu::CalculateCommand command;
  // The same services as the program, except that printing goes to FilePrinting.
  rizu::frmMain entry({defaults.messages, printing, defaults.urls, defaults.places, defaults.shutdown}, command);
  entry.txtName->setText(QStringLiteral("Ann Smith"));
  // The combo indexes pick the sample birth; the trailing comments name the values they are meant
  // to select.
  entry.cboDate->setCurrentIndex(3);    // 4
  entry.cboMonth->setCurrentIndex(6);   // July
  entry.cboYear->setCurrentIndex(75);   // 1975
  entry.cboHour->setCurrentIndex(12);
  entry.cboMinute->setCurrentIndex(0);
  // findText gives -1 when the text is absent, and index -1 leaves no zone selected.
  entry.cboTimeZone->setCurrentIndex(entry.cboTimeZone->findText(QStringLiteral("Eastern Daylight Time,EDT,-4.0")));
  entry.txtLatD->setText(QStringLiteral("40"));
  entry.txtLatM->setText(QStringLiteral("43"));
  entry.txtLonD->setText(QStringLiteral("74"));
  entry.txtLonM->setText(QStringLiteral("0"));
  entry.optLongEast[1]->setChecked(true);
  entry.txtCity->setText(QStringLiteral("New York"));
  entry.txtState->setText(QStringLiteral("New York"));
  entry.txtCountry->setText(QStringLiteral("USA"));
  entry.show();
  if (!Save(entry, dir, "entry_window.png")) return 1;

  // If the click opens no reading window, ReadingWindow returns null and the run fails.
  entry.cmdCalculate->click();
  rizu::frmDisplay* display = entry.ReadingWindow();
  if (!display || !Save(*display, dir, "reading_window.png")) return 1;

  display->cmdCalendar->click();
  if (!display->CalendarWindow() || !Save(*display->CalendarWindow(), dir, "calendar_window.png")) return 1;
  display->CalendarWindow()->close();
  // The printout goes through FilePrinting into the output folder; its result is not checked.
  display->cmdPrint->click();

  display->links.mnuAbout->trigger();
  // The About box is looked up among the reading window's children after the menu action is
  // triggered.
  auto* about = display->findChild<rizu::frmAbout*>();
  if (!about || !Save(*about, dir, "about_box.png")) return 1;
  return 0;
}
