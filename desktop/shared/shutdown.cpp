/*
 * Closes every parentless top-level window, then exits the event loop with code 0; a static flag
 * makes a nested call return at once.
 */
#include "desktop/shared/shutdown.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace rizu {

void ShutdownApplication() {
  static bool walking = false;
  if (walking) return;
  walking = true;
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->parentWidget() == nullptr) windows.append(w);
  }
  // The QPointer passes over a window already deleted by an earlier one's close.
  for (const QPointer<QWidget>& w : windows) {
    if (w) w->close();
  }
  walking = false;
  QCoreApplication::exit(0);
}

}  // namespace rizu
