#include "desktop/shared/print_service.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace rizu {

void ConfigurePrintDialog(QPrintDialog& dialog, bool selectionAvailable) {
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionAvailable);
  dialog.setPrintRange(selectionAvailable ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
}

bool DialogPrintService::ChoosePrinter(QPrinter& printer, bool selectionAvailable, const QString& proposedPdfFile,
                                       QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  ConfigurePrintDialog(dialog, selectionAvailable);
  // The dialog fills its file field when it is shown, from the document
  // name or the working folder. Setting the printer's output file instead
  // would preselect printing to a file, so the proposal goes into the
  // field once the dialog is up; it is used only if the user picks the
  // file printer.
  if (!proposedPdfFile.isEmpty()) {
    QTimer::singleShot(0, &dialog, [&dialog, proposedPdfFile] {
      if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(proposedPdfFile);
    });
  }
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace rizu
