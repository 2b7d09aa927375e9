#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/shared/place_search_service.h"
#include "core/ground/civil_date.h"
#include "core/places/place_atlas.h"
#include "core/record/time_zone_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace rizu {

// Opens a web address in the default browser.
using UrlOpener = std::function<void(const QUrl&)>;

// Finds the birth place in the offline atlas and offers its coordinates and
// zone. Changes nothing outside itself: the caller reads Applied() after the
// dialog closes, and only an Apply fills it. "Search the web" opens a web
// search for the phrase and leaves the dialog open. Without an atlas (a
// build without the city list) only the web search is offered.
class PlaceSearchDialog : public QDialog {
  Q_OBJECT

 public:
  PlaceSearchDialog(PlaceSearchRequest request, const PlaceAtlas* atlas, UrlOpener openUrl,
                    QWidget* parent = nullptr);

  const std::optional<AppliedPlace>& Applied() const { return applied_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindMatches();
  void ShowSelection();
  void ApplySelection();
  void SearchWeb();
  std::optional<AppliedPlace> ValuesOf(int row, QString* zoneText) const;

  PlaceSearchRequest request_;
  const PlaceAtlas* atlas_;
  UrlOpener openUrl_;
  TimeZoneTable zones_;
  std::vector<AtlasCity> matches_;
  std::optional<AppliedPlace> applied_;

  QLineEdit* txtQuery_ = nullptr;
  QPushButton* cmdFind_ = nullptr;
  QTableWidget* tblMatches_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QLabel* lblZone_ = nullptr;
  QPushButton* cmdApply_ = nullptr;
  QPushButton* cmdWeb_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};

}  // namespace rizu
