/*
 * Implements the test helpers declared in fake_services.h that need more than the header gives.
 * The message fake records each text and icon and can move the focus. The print fake records what
 * each print offered and, unless told to decline, sets the printer to write a PDF. PdfText and
 * ReadingPlainText turn a printed file or a calculated reading into plain text for comparison. The
 * rest serve window tests: shared link-menu rows and their triggering, visible menu captions,
 * object-name checks, the Tab chain, accessibility checks of link labels and the running of
 * deferred deletes.
 */
#include "fake_services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>

#include "desktop/shared/web_links.h"
#include "core/command/calculate_command.h"
#include "core/reading/reading_sink.h"

namespace rizu::testing {

void RecordingMessages::Show(QWidget* parent, const QString& text, MessageIcon icon) {
  (void)parent;
  shown.push_back({text, icon});
  // QPointer turns null once the target widget is deleted, so the focus move is then skipped. A
  // test that sets no target gets no move.
  if (takeFocusTo) takeFocusTo->setFocus(Qt::OtherFocusReason);
}

bool PdfPrintService::ChoosePrinter(QPrinter& printer, bool selectionAvailable, const QString& proposed,
                                    QWidget* parent) {
  (void)parent;
  // The offer and the proposed file are recorded before the accept check, so a declined print
  // still leaves its trace.
  selectionOffered.push_back(selectionAvailable);
  proposedPdfFile = proposed;
  // Declining returns before the printer is touched, as a cancelled dialog would.
  if (!accept) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath.isEmpty() ? proposed : pdfPath);
  // The selection is printed only when it was offered and the fake keeps the offered range;
  // otherwise every page is.
  printer.setPrintRange(selectionAvailable && keepOfferedRange ? QPrinter::Selection : QPrinter::AllPages);
  return true;
}

QString PdfText(const QString& path) {
  QProcess process;
  // RIZU_PDFTOTEXT is the tool's path, given at build time; the "-" argument sends the text to
  // standard output.
  process.start(QStringLiteral(RIZU_PDFTOTEXT), {path, QStringLiteral("-")});
  // A tool that cannot start, takes longer than 30 seconds or exits non-zero gives an empty
  // string, so callers cannot tell it from an empty PDF.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

// Keeps only the text, in the order it is appended; underline and colour are dropped.
class PlainTextSink final : public ReadingSink {
 public:
  void SetUnderline(bool) override {}
  void AppendText(bool, TextColor, std::string_view text) override { all.append(text); }
  std::string all;
};

}  // namespace

RetrogradeTest SaturnAndPlutoRetrograde() {
  // The date argument is ignored, so the two planets count as retrograde for any chart.
  return [](std::string_view planet, const LocalDateTime&) { return planet == "Saturn" || planet == "Pluto"; };
}

QString ReadingPlainText(const EntryInputs& inputs, const RetrogradeTest& isRetrograde) {
  // A fixed current date makes the reading independent of the day the test runs.
  CalculateCommand command([] { return CivilDate{2026, 1, 1}; }, isRetrograde);
  PlainTextSink sink;
  command.Run(inputs, sink);
  QString text = QString::fromStdString(sink.all);
  // CRLF must be replaced before a lone CR; in the reverse order, "a\r\nb" would become "a\n\nb"
  // instead of "a\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void AddLinkMenuRows() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("link");
  // The link is stored as a plain int column, so rows compare with int(WebLink::...).
  QTest::newRow("mnuOnline") << "mnuOnline" << int(WebLink::HelpPage);
  QTest::newRow("mnuVisit") << "mnuVisit" << int(WebLink::HomePage);
  QTest::newRow("mnuUpdate") << "mnuUpdate" << int(WebLink::DownloadPage);
  QTest::newRow("mnuDonate") << "mnuDonate" << int(WebLink::DonatePage);
  QTest::newRow("mnuMakeMoney") << "mnuMakeMoney" << int(WebLink::FullBrandPage);
}

bool TriggerLinkMenu(const LinkMenuActions& links, const QString& control) {
  // The braced list deduces to pairs of a name and a QAction pointer; the first name equal to the
  // row's control is triggered, as a menu click would do.
  for (auto [name, action] : {std::pair{"mnuOnline", links.mnuOnline}, {"mnuVisit", links.mnuVisit},
                              {"mnuUpdate", links.mnuUpdate}, {"mnuDonate", links.mnuDonate},
                              {"mnuMakeMoney", links.mnuMakeMoney}}) {
    if (control == QLatin1String(name)) {
      action->trigger();
      return true;
    }
  }
  return false;
}

QStringList ShownCaptions(const QList<QAction*>& actions) {
  QStringList captions;
  for (QAction* a : actions) {
    // Hidden commands are left out and separators become "-", so a whole menu compares as one
    // list.
    if (a->isVisible()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  return captions;
}

QString NameDiscrepancy(QObject& window, const std::vector<std::pair<QObject*, QString>>& named) {
  for (const auto& [control, name] : named) {
    // A null control is reported before any lookup.
    if (!control) return name + QStringLiteral(": no control");
    // The window is checked by its own name, since findChildren never returns the object it is
    // called on.
    if (control == &window) {
      if (window.objectName() != name) return QStringLiteral("window named \"%1\", not %2").arg(window.objectName(), name);
      continue;
    }
    const QList<QObject*> found = window.findChildren<QObject*>(name);
    // Exactly one descendant may carry the name, and it must be this control. This catches
    // duplicates as well as a name put on the wrong widget.
    if (found.size() != 1 || found[0] != control) {
      return QStringLiteral("%1: %2 children carry the name, and the control is named \"%3\"")
          .arg(name)
          .arg(found.size())
          .arg(control->objectName());
    }
  }
  return {};
}

// The loop ends when focus comes back to the start, after limit presses or at once with no focused
// widget; the list then holds a single null.
QList<QWidget*> TabChain(int limit) {
  QWidget* start = QApplication::focusWidget();
  QList<QWidget*> visited{start};
  for (int i = 0; i < limit && start != nullptr; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == start) break;
    visited << QApplication::focusWidget();
  }
  return visited;
}

QString Names(const QList<QWidget*>& widgets) {
  QStringList names;
  // A null entry is written "(none)", so a chain with no focus still prints.
  for (QWidget* w : widgets) names << (w ? w->objectName() : QStringLiteral("(none)"));
  return names.join(QStringLiteral(", "));
}

// The checks run in order and stop at the first failure. The press happens only when all pass, so
// a URL-recording fake sees one page opened for each label that passes.
QString LinkDiscrepancy(QWidget& label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
  const QString who = label.objectName() + QStringLiteral(": ");
  if (iface == nullptr) return who + QStringLiteral("no accessible interface");
  if (iface->role() != QAccessible::Link) return who + QStringLiteral("role %1, not Link").arg(int(iface->role()));
  const auto* text = qobject_cast<QLabel*>(&label);
  // The name check is made only when the widget is a QLabel; for other widgets it is skipped.
  if (text != nullptr && iface->text(QAccessible::Name) != text->text()) {
    return who + QStringLiteral("named \"%1\"").arg(iface->text(QAccessible::Name));
  }
  if (!iface->state().focusable) return who + QStringLiteral("not focusable");
  QAccessibleActionInterface* actions = iface->actionInterface();
  if (actions == nullptr) return who + QStringLiteral("no action interface");
  if (!actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
    return who + QStringLiteral("actions %1 lack Press").arg(actions->actionNames().join(','));
  }
  actions->doAction(QAccessibleActionInterface::pressAction());
  return {};
}

void ProcessDeferredDeletes() {
  // Deferred deletes from deleteLater and WA_DeleteOnClose are sent explicitly, as processEvents
  // alone does not run them outside an event loop. Events that are still pending are then
  // processed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace rizu::testing
