#pragma once

#include <QByteArray>
#include <QString>

#include "core/record/birth_record.h"

class QPrinter;
class QTextDocument;
class QTextDocumentFragment;

namespace rizu {

// Whose reading a printout is: the lines of its page header.
struct ReadingOwner {
  QString name;   // as typed
  QString birth;  // "1 March 2000, 23:02" (local clock time as typed)
  QString place;  // "City, State, Country", the blank ones left out
};

// The owner as the record holds the birth; a date that is no calendar day
// is shown with its numbers as typed.
ReadingOwner OwnerOfRecord(const BirthRecord& record);

// "Rizu Zidi Zorivuvav reading for NAME": the document title of the
// printout, the print job's name and the PDF title.
QString ReadingDocumentTitle(const ReadingOwner& owner);

// "<documents>/Rizu Zidi Zorivuvav reading - NAME.pdf": the PDF file the
// print dialog proposes. Characters that no file name may hold become "_".
QString ProposedPdfFile(const ReadingOwner& owner);

// The calendar page of a printout: the picture, and below it the same
// calendar in words.
struct PrintedCalendar {
  QByteArray svg;
  QString description;
};

// Prints the reading to a printer that the user has set up. Each page
// carries a header with the owner's name, birth date and time and place,
// and a footer "Page N of M". With `selection` non-empty only it is printed;
// otherwise the whole reading, followed on its own page by the calendar
// when there is one (its svg not empty). Colours, bold and underline are
// printed as shown, on white, whatever the desktop theme.
void PrintReading(QPrinter& printer, const QTextDocument& reading, const QTextDocumentFragment* selection,
                  const ReadingOwner& owner, const PrintedCalendar& calendar);

}  // namespace rizu
