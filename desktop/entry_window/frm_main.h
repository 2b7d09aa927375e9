#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

#include "desktop/shared/app_services.h"
#include "desktop/shared/link_menus.h"
#include "core/record/entry_inputs.h"
#include "core/command/key_filters.h"
#include "core/command/validation.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace rizu {

class CalculateCommand;
class ClickLabel;
class frmDisplay;

// The entry window: the controls of one birth, their key filters, the
// validation messages, and the commands that calculate, look a place up
// and open the product's pages.
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  frmMain(AppServices services, CalculateCommand& command, QWidget* parent = nullptr);

  // Checks the inputs; on the first failed rule shows its message, does its
  // follow-up and returns false.
  bool ValidateInput();

  // What the controls hold now.
  EntryInputs ReadInputs() const;

  // The reading window of the last calculation, while it is loaded.
  frmDisplay* ReadingWindow() const;

  QLabel* Label1 = nullptr;
  QLineEdit* txtName = nullptr;
  QComboBox* cboDate = nullptr;
  QComboBox* cboMonth = nullptr;
  QComboBox* cboYear = nullptr;
  QComboBox* cboHour = nullptr;
  QComboBox* cboMinute = nullptr;
  QComboBox* cboTimeZone = nullptr;
  QLineEdit* txtLatD = nullptr;
  QLineEdit* txtLatM = nullptr;
  QLineEdit* txtLonD = nullptr;
  QLineEdit* txtLonM = nullptr;
  QLineEdit* txtCity = nullptr;
  QLineEdit* txtState = nullptr;
  QLineEdit* txtCountry = nullptr;
  std::array<QRadioButton*, 2> optLatSouth{};  // member 0 "South", member 1 "North"
  std::array<QRadioButton*, 2> optLongEast{};  // member 0 "East", member 1 "West"
  QCheckBox* chkDST = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdCalculate = nullptr;
  ClickLabel* Label8 = nullptr;
  QGroupBox* fraFullBrand = nullptr;
  ClickLabel* lblFullBrand = nullptr;
  ClickLabel* lblCobrand = nullptr;

  QMenu* mnuFile = nullptr;
  QAction* mnuCalculate = nullptr;
  QAction* mnuFileSep = nullptr;
  QAction* mnuExit = nullptr;
  LinkMenuActions links;

 public slots:
  void cmdCalculate_Click();
  void mnuCalculate_Click();
  void Command1_Click();
  void ApplyPlace(const AppliedPlace& place);
  void mnuExit_Click();
  void mnuAbout_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the window by any path ends the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void Form_Load();
  // Characters typed into a filtered box; true when they are refused (the
  // message has been shown and the focus rule applied).
  bool KeyPress(QLineEdit& box, KeyFilter filter, const std::vector<int>& codes);
  void ShowFailure(const ValidationFailure& failure);
  QWidget* Control(EntryControl control) const;

  AppServices services_;
  CalculateCommand& command_;
  QPointer<frmDisplay> display_;
};

}  // namespace rizu
