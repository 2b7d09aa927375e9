/*
 * Builds the real services, starts the desktop program under the single-instance rule, and runs
 * the event loop only when the start succeeds.
 */
#include <QApplication>

#include "app/default_services.h"
#include "app/shared/app_services.h"
#include "app/desktop_program.h"
#include "app/single_instance.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("rizuzidi"));
  QApplication::setDesktopFileName(QStringLiteral("example.rizuzidi.Rizuzidi"));
  rizu::DefaultServices services;
  rizu::DesktopProgram program(services.Bundle(), rizu::DefaultLockPath());
  // When another instance refuses this one, the process still exits with 0.
  if (!program.StartApplication()) return 0;
  return QApplication::exec();
}
