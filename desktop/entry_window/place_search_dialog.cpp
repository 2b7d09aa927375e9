/*
 * Builds the birth-place search dialog and drives it. The constructor lays out a query box, a
 * six-column table of atlas matches, two status labels and the Apply, web and Close buttons, then
 * runs a first search on the request's phrase. FindMatches fills matches_ and the table from the
 * atlas and selects the first row. Each selection change goes through ShowSelection, which asks
 * ValuesOf for the zone text and whether Apply can be used. ApplySelection stores the chosen
 * values in applied_ and accepts, which is the only path that sets applied_; SearchWeb hands a
 * search address for the box text to the opener.
 */
#include "desktop/entry_window/place_search_dialog.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <stdexcept>

#include "desktop/shared/web_search.h"
#include "desktop/shared/window_style.h"
#include "core/places/applied_place.h"
#include "core/ground/degrees_minutes.h"

namespace rizu {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Formats a signed angle as degrees, minutes padded to two digits and a hemisphere letter picked
// by the sign flag from ToDegreesMinutes: 40 degrees, 7 minutes, positive, with 'N' and 'S' gives
// "40° 07' N".
QString Angle(double value, QChar positive, QChar negative) {
  const DegreesMinutes dm = ToDegreesMinutes(value);
  return QStringLiteral("%1\u00B0 %2' %3").arg(dm.degrees).arg(dm.minutes, 2, 10, QLatin1Char('0'))
      .arg(dm.positive ? positive : negative);
}

// "UTC-4:00", "UTC+5:30", "UTC+0:00".
QString UtcOffset(int minutes) {
  // The sign comes from minutes and the hours and minutes from its absolute value: -270 gives size
  // 270, 270 / 60 = 4 and 270 % 60 = 30, so "UTC-4:30". Dividing the signed value would give -4
  // and -30.
  const int size = std::abs(minutes);
  return QStringLiteral("UTC%1%2:%3").arg(minutes < 0 ? '-' : '+').arg(size / 60).arg(size % 60, 2, 10, QLatin1Char('0'));
}

// Day and year are unpadded and hour and minute padded to two digits: day 4, year 1975, 9:05 gives
// "4 <month name> 1975 at 09:05", with the name from MonthName.
QString BirthMoment(const LocalDateTime& t) {
  return QStringLiteral("%1 %2 %3 at %4:%5")
      .arg(t.day)
      .arg(QString::fromLatin1(MonthName(t.month)))
      .arg(t.year)
      .arg(t.hour, 2, 10, QLatin1Char('0'))
      .arg(t.minute, 2, 10, QLatin1Char('0'));
}

// The words the location button adds for a web search: the box shows the
// place alone, and the web search gets them back.
constexpr std::string_view kWebSearchWords = " Latitude Longitude";

// "Paris Latitude Longitude" becomes "Paris"; a phrase that does not end in the words comes back
// unchanged. SearchWeb appends the words again.
std::string WithoutWebSearchWords(const std::string& phrase) {
  if (phrase.size() >= kWebSearchWords.size() && phrase.ends_with(kWebSearchWords)) {
    return phrase.substr(0, phrase.size() - kWebSearchWords.size());
  }
  return phrase;
}

}  // namespace

PlaceSearchDialog::PlaceSearchDialog(PlaceSearchRequest request, const PlaceAtlas* atlas, UrlOpener openUrl,
                                     QWidget* parent)
    : QDialog(parent), request_(std::move(request)), atlas_(atlas), openUrl_(std::move(openUrl)) {
  // zones_ must be filled before the first FindMatches at the end of the constructor, because
  // ValuesOf reads its row texts.
  LoadTimeZoneTable(zones_);
  StyleWindow(*this);
  setWindowTitle(tr("Find the birth place"));

  auto* heading = new QLabel(tr("Find the latitude and longitude of the birth place"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  txtQuery_ = new QLineEdit(Q(WithoutWebSearchWords(request_.phrase)), this);
  txtQuery_->setObjectName("txtQuery");
  txtQuery_->setAccessibleName(tr("Place to find"));
  heading->setBuddy(txtQuery_);
  // The filter lets eventFilter see Enter and the down arrow before the line edit handles them.
  txtQuery_->installEventFilter(this);
  cmdFind_ = new QPushButton(tr("&Find"), this);
  cmdFind_->setObjectName("cmdFind");
  auto* queryRow = new QHBoxLayout;
  queryRow->addWidget(txtQuery_, 1);
  queryRow->addWidget(cmdFind_);

  // Six columns, matching the six header labels and the six cells FindMatches writes for each row.
  tblMatches_ = new QTableWidget(0, 6, this);
  tblMatches_->setObjectName("tblMatches");
  tblMatches_->setAccessibleName(tr("Places found"));
  // Tab leaves the table; the arrows move through the places.
  tblMatches_->setTabKeyNavigation(false);
  tblMatches_->setHorizontalHeaderLabels(
      {tr("Place"), tr("State"), tr("Country"), tr("Latitude"), tr("Longitude"), tr("Time zone")});
  tblMatches_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblMatches_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Read-only cells and single whole-row selection mean ShowSelection and ApplySelection see at
  // most one selected row.
  tblMatches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblMatches_->verticalHeader()->hide();
  tblMatches_->horizontalHeader()->setStretchLastSection(true);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  lblStatus_->setWordWrap(true);
  lblZone_ = new QLabel(this);
  lblZone_->setObjectName("lblZone");
  lblZone_->setWordWrap(true);
  lblZone_->setTextFormat(Qt::PlainText);

  cmdApply_ = new QPushButton(tr("&Apply"), this);
  cmdApply_->setObjectName("cmdApply");
  cmdWeb_ = new QPushButton(tr("Search the &web"), this);
  cmdWeb_->setObjectName("cmdWeb");
  cmdClose_ = new QPushButton(tr("&Close"), this);
  cmdClose_->setObjectName("cmdClose");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdApply_);
  buttons->addStretch(1);
  buttons->addWidget(cmdWeb_);
  buttons->addWidget(cmdClose_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(queryRow);
  layout->addWidget(tblMatches_, 1);
  layout->addWidget(lblStatus_);
  layout->addWidget(lblZone_);
  layout->addLayout(buttons);
  // As large as the places want, as far as the screen allows (at 200 % a
  // small screen has room for less); the table scrolls the rest.
  resize(FittedSize(*this, QSize(760, 420)));

  // The tab order follows the screen order: query, Find, table, Apply, web, Close.
  setTabOrder(txtQuery_, cmdFind_);
  setTabOrder(cmdFind_, tblMatches_);
  setTabOrder(tblMatches_, cmdApply_);
  setTabOrder(cmdApply_, cmdWeb_);
  setTabOrder(cmdWeb_, cmdClose_);

  connect(cmdFind_, &QPushButton::clicked, this, &PlaceSearchDialog::FindMatches);
  connect(tblMatches_, &QTableWidget::itemSelectionChanged, this, &PlaceSearchDialog::ShowSelection);
  // Double-click and Apply both go through ApplySelection, which reads the current selection and
  // not the clicked cell's coordinates.
  connect(tblMatches_, &QTableWidget::cellDoubleClicked, this, &PlaceSearchDialog::ApplySelection);
  connect(cmdApply_, &QPushButton::clicked, this, &PlaceSearchDialog::ApplySelection);
  connect(cmdWeb_, &QPushButton::clicked, this, &PlaceSearchDialog::SearchWeb);
  // Close rejects without touching applied_, so Applied() stays empty.
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

  // FindMatches calls atlas_->Find, so it is reached only with an atlas that has entries. Here the
  // early return skips the first search, and the disabled Find button keeps eventFilter from
  // searching on Enter.
  if (atlas_ == nullptr || atlas_->size() == 0) {
    txtQuery_->setReadOnly(true);
    cmdFind_->setEnabled(false);
    tblMatches_->setEnabled(false);
    cmdApply_->setEnabled(false);
    lblStatus_->setText(tr("The offline atlas is not part of this program. Search the web for the place and type "
                           "its latitude and longitude in yourself."));
    // The web button becomes the default and takes the focus, so Enter opens the web search.
    cmdWeb_->setDefault(true);
    cmdWeb_->setFocus(Qt::OtherFocusReason);
    return;
  }
  FindMatches();
}

// Enter in the search box searches (it does not apply the first place, as
// the dialog's default button would); the down arrow goes to the places
// found.
bool PlaceSearchDialog::eventFilter(QObject* watched, QEvent* event) {
  // The check on cmdFind_ being enabled means that without an atlas, Enter falls through to the
  // normal handling instead of calling FindMatches.
  if (watched == txtQuery_ && event->type() == QEvent::KeyPress && cmdFind_->isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      FindMatches();
      return true;
    }
    // The down arrow moves to the table only when it has at least one row; otherwise the line edit
    // handles the key as usual.
    if (key == Qt::Key_Down && tblMatches_->rowCount() > 0) {
      tblMatches_->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PlaceSearchDialog::FindMatches() {
  // matches_ is replaced whole, and table row numbers equal indexes into matches_, which ValuesOf
  // relies on.
  matches_ = atlas_->Find(txtQuery_->text().toStdString());
  tblMatches_->clearContents();
  // clearContents drops the old items; the row count then follows the new matches and is zero when
  // nothing matched.
  tblMatches_->setRowCount(static_cast<int>(matches_.size()));
  for (int row = 0; row < static_cast<int>(matches_.size()); ++row) {
    const AtlasCity& c = matches_[static_cast<std::size_t>(row)];
    const QString cells[] = {Q(c.name),
                             Q(c.state),
                             Q(c.country),
                             Angle(c.latitude, QLatin1Char('N'), QLatin1Char('S')),
                             Angle(c.longitude, QLatin1Char('E'), QLatin1Char('W')),
                             Q(c.timeZone)};
    for (int col = 0; col < 6; ++col) tblMatches_->setItem(row, col, new QTableWidgetItem(cells[col]));
  }
  tblMatches_->resizeColumnsToContents();
  if (matches_.empty()) {
    lblStatus_->setText(tr("No place in the atlas matches this phrase. Shorten it to the city's name, or search "
                           "the web."));
  } else {
    // With 1 match the singular text is shown; with 3 matches it reads "3 places found, best
    // first. Choose one and press Apply."
    lblStatus_->setText(matches_.size() == 1 ? tr("1 place found. Press Apply to use it.")
                                             : tr("%1 places found, best first. Choose one and press Apply.")
                                                   .arg(matches_.size()));
    // Selecting row 0 makes Apply usable and the default button at once.
    tblMatches_->selectRow(0);
  }
  // Screen readers get the status text as the table's description.
  tblMatches_->setAccessibleDescription(lblStatus_->text());
  // The focus stays in the search box, so that what is typed next changes
  // the phrase and a stray Enter searches again instead of applying a place;
  // the down arrow goes to the places found.
  txtQuery_->setFocus(Qt::OtherFocusReason);
  // Brings the zone label and the Apply button in line with the new results. With no match no row
  // is selected, so the label is cleared and Apply is disabled.
  ShowSelection();
}

std::optional<AppliedPlace> PlaceSearchDialog::ValuesOf(int row, QString* zoneText) const {
  // A row out of range gives nullopt and leaves zoneText untouched.
  if (row < 0 || row >= static_cast<int>(matches_.size())) return std::nullopt;
  const AtlasCity& c = matches_[static_cast<std::size_t>(row)];
  // The switch below only turns the zone answer into text; the applied values come from
  // EntryValuesOf.
  const PlaceEntryValues v = EntryValuesOf(c, zones_, request_.birth);

  QString text;
  switch (v.zone) {
    case PlaceZoneAnswer::NoBirth:
      text = tr("The birth date and time are not complete or not a real date, so no time zone is suggested: "
                "choose it yourself.");
      break;
    case PlaceZoneAnswer::UnknownZone:
      text = tr("The program's time zone history does not know %1: choose the zone yourself.")
                 .arg(Q(c.timeZone));
      break;
    case PlaceZoneAnswer::Read: {
      const ZoneClockState& state = v.clock;
      // With a UTC offset of -240 minutes, daylight saving on and abbreviation EDT, this reads "…
      // showed UTC-4:00, daylight saving time (EDT)."
      text = tr("On %1 the clocks of %2 showed %3, %4 (%5).")
                 .arg(BirthMoment(*request_.birth), Q(c.timeZone), UtcOffset(state.utcOffsetMinutes),
                      state.daylightSaving ? tr("daylight saving time") : tr("standard time"), Q(state.abbreviation));
      if (state.kind == LocalTimeKind::Skipped) {
        text += tr(" That clock time was skipped when the clocks went forward; the time before the change is used.");
      } else if (state.kind == LocalTimeKind::Repeated) {
        text += tr(" That clock time came twice when the clocks went back; the first is used.");
      }
      // A negative zoneSlot means no row of the zone list fits; a slot of 0 or more indexes
      // ZoneRowText.
      if (v.applied.zoneSlot >= 0) {
        text += QLatin1Char('\n') + tr("Suggested time zone: %1, Daylight Saving Time %2.")
                                         .arg(Q(zones_.ZoneRowText[static_cast<std::size_t>(v.applied.zoneSlot)]),
                                              v.applied.daylightSaving ? tr("ticked") : tr("unticked"));
      } else {
        text += QLatin1Char('\n') + tr("No zone in the list has this offset: choose the zone yourself.");
      }
      break;
    }
  }
  // The text is written only when the caller passes a pointer; ApplySelection passes null. The
  // values are returned for every zone answer, so Apply stays usable even when no zone is
  // suggested.
  if (zoneText != nullptr) *zoneText = text;
  return v.applied;
}

void PlaceSearchDialog::ShowSelection() {
  const QModelIndexList rows = tblMatches_->selectionModel()->selectedRows();
  QString zoneText;
  // With nothing selected the result is nullopt and the text stays empty, which clears the label
  // and disables Apply.
  const auto values = rows.isEmpty() ? std::nullopt : ValuesOf(rows.front().row(), &zoneText);
  lblZone_->setText(zoneText);
  cmdApply_->setEnabled(values.has_value());
  // Apply is the default button only when there is something to apply, so Enter in the table then
  // applies the selected place.
  cmdApply_->setDefault(values.has_value());
}

void PlaceSearchDialog::ApplySelection() {
  const QModelIndexList rows = tblMatches_->selectionModel()->selectedRows();
  // Both guards return without closing, so an Apply with nothing usable selected does nothing.
  if (rows.isEmpty()) return;
  const auto values = ValuesOf(rows.front().row(), nullptr);
  if (!values) return;
  // applied_ is set before accept, so the caller reads it through Applied() once the dialog has
  // closed.
  applied_ = values;
  accept();
}

void PlaceSearchDialog::SearchWeb() {
  // The words removed for display are appended again to the current box text before WebSearchUrl
  // builds the address with the request's site address.
  const std::string url =
      WebSearchUrl(txtQuery_->text().toStdString() + std::string(kWebSearchWords), request_.siteAddress);
  // With no opener nothing happens; in either case the dialog stays open.
  if (openUrl_) openUrl_(QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode));
}

}  // namespace rizu
