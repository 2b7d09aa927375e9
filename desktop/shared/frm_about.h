#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace rizu {

class ClickLabel;
class UrlOpeningService;

// The About box: the program's icon, name, description and two links, and
// the credit for the atlas's data.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(UrlOpeningService& urls, QWidget* parent);

  // Opens the box modal over `owner` without blocking the caller; the box
  // deletes itself when closed by OK or its close box.
  static frmAbout* ShowModal(UrlOpeningService& urls, QWidget* owner);

  QLabel* picIcon = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  ClickLabel* lblCoBrand = nullptr;
  ClickLabel* lblHomePage = nullptr;
  QLabel* lblAtlasCredit = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace rizu
