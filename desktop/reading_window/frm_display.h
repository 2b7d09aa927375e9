#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>

#include "desktop/shared/app_services.h"
#include "desktop/shared/link_menus.h"
#include "desktop/reading_window/reading_printout.h"
#include "core/record/birth_record.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace rizu {

class ClickLabel;
class ReadingBox;
class frmCalendar;

// The reading window: shows the reading, prints it, goes back to the entry
// window, or ends the program. It deletes itself when closed, so every
// calculation gets a fresh, empty reading box.
class frmDisplay : public QMainWindow {
  Q_OBJECT

 public:
  frmDisplay(AppServices services, QWidget& entryWindow);

  // Whose reading the box holds: named above the reading and on the
  // printout, and the birth date's retrograde calendar drawn. Without a real calendar date
  // there is no calendar, and its button is disabled.
  void SetBirth(const BirthRecord& record);

  // The calendar window while it is open.
  frmCalendar* CalendarWindow() const;

  ClickLabel* Label14 = nullptr;
  QLabel* lblOwner = nullptr;  // whose reading it is, and what retrograde means
  ReadingBox* RTB = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdExit = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdCalendar = nullptr;
  QGroupBox* Frame5 = nullptr;
  ClickLabel* lblCobrand = nullptr;
  ClickLabel* lblFullBrand = nullptr;

  QMenu* mnuFile = nullptr;
  QAction* mnuBack = nullptr;
  QAction* mnuSep1 = nullptr;
  QAction* mnuExit = nullptr;
  LinkMenuActions links;

 public slots:
  void cmdBack_Click();
  void mnuBack_Click();
  void cmdExit_Click();
  void mnuExit_Click();
  void cmdPrint_Click();
  void cmdCalendar_Click();
  void mnuAbout_Click();

 protected:
  // Closing by any path other than Back ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  AppServices services_;
  QWidget& entryWindow_;
  bool goingBack_ = false;
  ReadingOwner owner_;
  PrintedCalendar calendarPage_;
  QString calendarTitle_;
  QPointer<frmCalendar> calendar_;
};

}  // namespace rizu
