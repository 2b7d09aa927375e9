#pragma once

#include <QMainWindow>

#include "app/shared/app_services.h"
#include "app/shared/link_menus.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;

namespace rizu {

class ClickLabel;
class ReadingBox;

// The reading window: shows the reading, prints it, goes back to the entry
// window, or ends the program. It deletes itself when closed, so every
// calculation gets a fresh, empty reading box.
class frmDisplay : public QMainWindow {
  Q_OBJECT

 public:
  frmDisplay(AppServices services, QWidget& entryWindow);

  ClickLabel* Label14 = nullptr;
  ReadingBox* RTB = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdExit = nullptr;
  QPushButton* cmdBack = nullptr;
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
  void mnuAbout_Click();

 protected:
  // Closing by any path other than Back ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  AppServices services_;
  QWidget& entryWindow_;
  bool goingBack_ = false;
};

}  // namespace rizu
