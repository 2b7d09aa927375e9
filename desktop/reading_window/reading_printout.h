#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

#include "core/reading/reading_owner.h"

class QPrinter;
class QTextDocument;
class QTextDocumentFragment;

namespace rizu {

// "Rizu Zidi Zorivuvav reading for NAME" as the printer and the PDF take it:
// the printout's document title, print job and PDF title.
QString ReadingDocumentTitle(const ReadingOwner& owner);

// "<documents>/Rizu Zidi Zorivuvav reading - NAME.pdf": the PDF file the
// print dialog proposes, in the home folder when there is no documents
// folder. Characters that no file name may hold become "_".
QString ProposedPdfFile(const ReadingOwner& owner);

// The calendar page of a printout: the picture, and below it the same
// calendar in words.
struct PrintedCalendar {
  QByteArray svg;
  QString description;
};

// A print that did not come through, with what the user is told.
class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// Prints the reading to a printer that the user has set up. Each page
// carries a header with the owner's name, birth date and time and place,
// and a footer "Page N of M". With `selection` non-empty only it is printed;
// otherwise the whole reading, followed on its own page by the calendar
// when there is one (its svg not empty). Colours, bold and underline are
// printed as shown, on white, whatever the desktop theme.
// Throws:   PrintError when the printer cannot begin, turn or end a page
void PrintReading(QPrinter& printer, const QTextDocument& reading, const QTextDocumentFragment* selection,
                  const ReadingOwner& owner, const PrintedCalendar& calendar);

// PrintReading, with a PDF file written beside its place and renamed over
// it only once it is whole: a print that fails (a missing folder, a full
// disk) leaves no file behind, and a file that was there stays as it was.
// Throws:   PrintError saying what went wrong and where
void PrintReadingSafely(QPrinter& printer, const QTextDocument& reading, const QTextDocumentFragment* selection,
                        const ReadingOwner& owner, const PrintedCalendar& calendar);

// Whether a file holds a whole PDF document: it begins with the PDF header
// and ends with the end-of-file mark, as a print cut short by a full disk
// does not.
bool IsWholePdf(const QString& path);

}  // namespace rizu
