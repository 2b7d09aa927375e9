#include <QApplication>
#include <QCoreApplication>
#include <iostream>

#include "desktop/program/default_services.h"
#include "desktop/shared/app_services.h"
#include "desktop/program/desktop_program.h"
#include "desktop/program/single_instance.h"

int main(int argc, char** argv) {
  rizu::SetApplicationIdentity();
  if (argc > 1) {
    // --help and --version are answered on the terminal, before any
    // connection to the display is made.
    QCoreApplication probe(argc, argv);
    if (const auto status = rizu::AnswerCommandLine(QCoreApplication::arguments(), std::cout)) return *status;
  }
  QApplication app(argc, argv);
  rizu::DefaultServices services;
  rizu::DesktopProgram program(services.Bundle(), rizu::DefaultLockPath());
  if (!program.StartApplication()) return 0;
  return QApplication::exec();
}
