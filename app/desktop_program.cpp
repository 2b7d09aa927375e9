#include "app/desktop_program.h"

#include "entry/window/frm_main.h"

namespace rizu {

DesktopProgram::DesktopProgram(AppServices services, const QString& lockPath)
    : services_(std::move(services)), instance_(lockPath) {}

// The entry window refers to the command; it must not outlive it.
DesktopProgram::~DesktopProgram() { delete entry_.data(); }

frmMain* DesktopProgram::EntryWindow() const { return entry_.data(); }

bool DesktopProgram::StartApplication() {
  if (!ApplySingleInstanceRule(instance_, services_.messages)) return false;
  entry_ = new frmMain(services_, command_);
  entry_->setAttribute(Qt::WA_DeleteOnClose);
  entry_->show();
  return true;
}

}  // namespace rizu
