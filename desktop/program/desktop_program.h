#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

#include "desktop/shared/app_services.h"
#include "desktop/program/single_instance.h"
#include "core/command/calculate_command.h"

namespace rizu {

class frmMain;

// The program's names on the desktop: the application name, which is also
// the window class the desktop entry names in StartupWMClass, and the
// desktop entry's own name, which is also the application id.
inline constexpr const char* kApplicationName = "rizuzidi";
inline constexpr const char* kDesktopFileName = "example.rizuzidi.Rizuzidi";
void SetApplicationIdentity();

// Answers --help and --version on `out` without opening a window; returns
// the exit status when it answered, nothing when the program is to start.
// Options it does not know are left to the window system's own parser.
// Needs an application object (a QCoreApplication is enough).
std::optional<int> AnswerCommandLine(const QStringList& arguments, std::ostream& out);

// One run of the desktop program: the single-instance lock, the calculate
// command that lives for the whole run, and the entry window.
class DesktopProgram {
 public:
  DesktopProgram(AppServices services, const QString& lockPath);
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Applies the single-instance rule, then shows the entry window. Returns
  // false when another instance runs (the user has been told).
  bool StartApplication();

  frmMain* EntryWindow() const;

 private:
  AppServices services_;
  SingleInstance instance_;
  CalculateCommand command_;
  QPointer<frmMain> entry_;
};

}  // namespace rizu
