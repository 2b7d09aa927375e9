/*
 * Configures the print dialog so that it never offers a page range and offers selection only when
 * there is one. ChoosePrinter reports whether the user accepted.
 */
#include "app/shared/print_service.h"

#include <QPrintDialog>
#include <QPrinter>

namespace rizu {

void ConfigurePrintDialog(QPrintDialog& dialog, bool selectionAvailable) {
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionAvailable);
  // The selection is preselected when it is available; otherwise all pages are.
  dialog.setPrintRange(selectionAvailable ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
}

bool DialogPrintService::ChoosePrinter(QPrinter& printer, bool selectionAvailable, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  ConfigurePrintDialog(dialog, selectionAvailable);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace rizu
