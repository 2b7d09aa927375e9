#pragma once

#include <QPointer>
#include <QString>

#include "app/shared/app_services.h"
#include "app/single_instance.h"
#include "entry/command/calculate_command.h"

namespace rizu {

class frmMain;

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
