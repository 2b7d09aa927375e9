/*
 * Gives the program its identity for Qt, answers --help and --version before any window opens, and
 * runs one DesktopProgram. StartApplication applies the light look, then the single-instance rule,
 * and only then creates the entry window, which deletes itself on close. entry_ is a QPointer, so
 * it becomes null after that close, and the destructor's delete then acts on null.
 */
#include "desktop/program/desktop_program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include "desktop/shared/window_style.h"
#include "core/ground/version.h"
#include "desktop/entry_window/frm_main.h"

namespace rizu {

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

std::optional<int> AnswerCommandLine(const QStringList& arguments, std::ostream& out) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(kWindowCaption) +
                                   QStringLiteral(": a past life reading from the planets that were retrograde "
                                                  "on the day of birth."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  (void)parser.parse(arguments);  // unknown options belong to the window system
  if (parser.isSet(help)) {
    // Named by its command, not by the path it was started from.
    QString text = parser.helpText();
    // Only the first help line, up to the first newline, is replaced, so "Usage:
    // /some/path/rizuzidi [options]" becomes "Usage: rizuzidi [options]".
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: %1 [options]").arg(QString::fromLatin1(kApplicationName)));
    out << text.toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    out << kApplicationName << ' ' << kVersion << '\n';
    return 0;
  }
  return std::nullopt;
}

DesktopProgram::DesktopProgram(AppServices services, const QString& lockPath)
    : services_(std::move(services)), instance_(lockPath) {}

// The entry window refers to the command; it must not outlive it.
DesktopProgram::~DesktopProgram() { delete entry_.data(); }

frmMain* DesktopProgram::EntryWindow() const { return entry_.data(); }

bool DesktopProgram::StartApplication() {
  ApplyLightLook();
  if (!ApplySingleInstanceRule(instance_, services_.messages)) return false;
  entry_ = new frmMain(services_, command_);
  // Deleting the window on close ends its life there; the QPointer tracks that, so the window is
  // never deleted twice.
  entry_->setAttribute(Qt::WA_DeleteOnClose);
  entry_->show();
  return true;
}

}  // namespace rizu
