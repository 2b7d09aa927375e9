/*
 * Shows a blocking message box with the application title and one OK button; Critical gets the
 * critical icon, and every other MessageIcon shows as information.
 */
#include "desktop/shared/message_box_service.h"

#include <QMessageBox>

namespace rizu {

void DialogMessageBoxService::Show(QWidget* parent, const QString& text, MessageIcon icon) {
  const QMessageBox::Icon shown = icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
  QMessageBox box(shown, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace rizu
