#pragma once

#include <QList>
#include <QStringList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <utility>
#include <optional>
#include <vector>

#include "desktop/shared/app_services.h"
#include "desktop/shared/link_menus.h"
#include "core/record/entry_inputs.h"
#include "core/reading/compose_reading.h"

class QAction;

namespace rizu::testing {

struct ShownMessage {
  QString text;
  MessageIcon icon = MessageIcon::Critical;
};

// Records messages instead of showing them. Can move the keyboard focus
// while "shown", as a real modal box does when it takes the focus.
class RecordingMessages final : public MessageBoxService {
 public:
  void Show(QWidget* parent, const QString& text, MessageIcon icon) override;
  std::vector<ShownMessage> shown;
  QPointer<QWidget> takeFocusTo;
};

class RecordingUrls final : public UrlOpeningService {
 public:
  void Open(const QUrl& url) override { opened.append(url); }
  QList<QUrl> opened;
};

// Prints to a PDF file as if the user had chosen "Print to PDF" and kept
// the range the dialog offered (or switched it to everything).
class PdfPrintService final : public PrintService {
 public:
  bool ChoosePrinter(QPrinter& printer, bool selectionAvailable, const QString& proposedPdfFile,
                     QWidget* parent) override;
  QString pdfPath;  // empty: the proposed file
  QString proposedPdfFile;  // the file the last print proposed
  bool accept = true;
  bool keepOfferedRange = true;
  std::vector<bool> selectionOffered;
};

// Records every request and answers with `answer`, as if the user had
// applied it (or closed the search without applying when it is empty).
class RecordingPlaces final : public PlaceSearchService {
 public:
  std::optional<AppliedPlace> Search(const PlaceSearchRequest& request, QWidget*) override {
    searches.push_back(request);
    return answer;
  }
  std::vector<PlaceSearchRequest> searches;
  std::optional<AppliedPlace> answer;
};

struct FakeServices {
  RecordingMessages messages;
  PdfPrintService printing;
  RecordingUrls urls;
  RecordingPlaces places;
  int shutdowns = 0;
  AppServices Bundle() {
    return {messages, printing, urls, places, [this] { ++shutdowns; }};
  }
};

// The text of a PDF file, by pdftotext; empty when it cannot be read.
QString PdfText(const QString& path);

// The plain text a fresh calculate command writes for the inputs, with
// each line break as one "\n", as a text box shows it.
QString ReadingPlainText(const EntryInputs& inputs, const RetrogradeTest& isRetrograde);

// A retrograde test that finds Saturn and Pluto retrograde on every date.
RetrogradeTest SaturnAndPlutoRetrograde();

// The link-test rows both windows share: their five link menu commands and
// the page each opens, in the columns "control" (QString) and "link" (int).
void AddLinkMenuRows();

// Triggers the link menu command a row names; false when it names none.
bool TriggerLinkMenu(const LinkMenuActions& links, const QString& control);

// The captions of menu commands as shown: "-" for a separator; hidden
// commands left out.
QStringList ShownCaptions(const QList<QAction*>& actions);

// Checks that each control is the one child of `window` (or the window
// itself) carrying its name; returns the first discrepancy, or nothing.
QString NameDiscrepancy(QObject& window, const std::vector<std::pair<QObject*, QString>>& named);

// The widgets the Tab key visits, starting with the focused one, until the
// focus comes back round to it (or `limit` presses).
QList<QWidget*> TabChain(int limit = 60);

// Names each widget by its object name, for messages: "txtName, cboDate".
QString Names(const QList<QWidget*>& widgets);

// A link label as assistive technology sees it: the role Link, its text as
// its name, and a press action. Presses it through that action (its page is
// then opened) and returns the first discrepancy, or nothing.
QString LinkDiscrepancy(QWidget& label);

// Runs the deferred deletions of closed windows.
void ProcessDeferredDeletes();

}  // namespace rizu::testing
