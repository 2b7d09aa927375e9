#pragma once

class QPrinter;
class QString;
class QPrintDialog;
class QWidget;

namespace rizu {

// Lets the user choose where the reading is printed. The reading window
// renders the text itself once a printer is chosen.
class PrintService {
 public:
  virtual ~PrintService() = default;
  // Sets up `printer` from the user's choice. When `selectionAvailable` the
  // choice opens on "Selection" and the printer's print range tells what
  // the user kept. Printing to a PDF file proposes `proposedPdfFile`.
  // Returns false when the user cancelled.
  virtual bool ChoosePrinter(QPrinter& printer, bool selectionAvailable, const QString& proposedPdfFile,
                             QWidget* parent) = 0;
};

// The platform's print dialog (which also offers printing to a PDF file).
class DialogPrintService final : public PrintService {
 public:
  bool ChoosePrinter(QPrinter& printer, bool selectionAvailable, const QString& proposedPdfFile,
                     QWidget* parent) override;
};

// No page-range choice; the selection choice only when there is a
// selection, and then chosen from the start.
void ConfigurePrintDialog(QPrintDialog& dialog, bool selectionAvailable);

}  // namespace rizu
