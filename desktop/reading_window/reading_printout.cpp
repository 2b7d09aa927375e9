/*
 * Prints a reading through a QPrinter and, for PDF output, guards the file so that a failed
 * printout never leaves a broken file under the chosen name. PrintReading works on a copy of the
 * document, or only on the selection, lays it out at the printer's resolution in pages of the
 * body's size, and counts those pages before PagePainter starts painting, since each footer shows
 * the total. PagePainter holds the one QPainter for the whole printout: its constructor begins it,
 * StartPage is called before each page's contents, and Finish is called once at the end. An
 * optional last page carries the calendar picture and its words. Failures are reported as
 * PrintError.
 */
#include "desktop/reading_window/reading_printout.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTemporaryFile>
#include <QTextDocumentFragment>
#include <filesystem>
#include <memory>
#include <system_error>

#include "desktop/shared/window_style.h"

namespace rizu {
namespace {

constexpr double kHeaderPointSize = 8.25;
// The start of the proposed PDF file name.
constexpr const char* kTitleStart = "Rizu Zidi Zorivuvav reading";

// Lays the document out for pages of the body's size on the printer, with
// the printer's resolution.
void LayOut(QTextDocument& doc, QPrinter& printer, const QSizeF& body) {
  // The layout then measures fonts at the printer's resolution; with screen metrics, the page
  // breaks would not match the printed page.
  doc.documentLayout()->setPaintDevice(&printer);
  // The layout breaks the text into pages of this size, which doc->pageCount() then counts.
  doc.setPageSize(body);
}

// Constructing it begins printing; each page is drawn after StartPage(n), and Finish() is called
// once, last.
class PagePainter {
 public:
  PagePainter(QPrinter& printer, const ReadingOwner& owner, int pageCount)
      : printer_(printer), owner_(owner), pageCount_(pageCount), painter_(&printer) {
    // The painter is begun on the printer in the initializer list; when that begin fails, it is
    // not active.
    if (!painter_.isActive()) throw PrintError(QStringLiteral("The printer could not start the printout."));
    line_ = HeaderLine(printer);
    page_ = PageArea(printer);
  }

  // The header line's height in printer pixels.
  static double HeaderLine(QPrinter& printer) {
    return QFontMetricsF(VerdanaFont(kHeaderPointSize), &printer).lineSpacing();
  }
  // The printable area, from (0, 0), in printer pixels.
  static QRectF PageArea(QPrinter& printer) {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    return QRectF(0, 0, page.width(), page.height());
  }
  // The part of a page the reading is printed in, below the header and
  // above the footer.
  static QRectF Body(QPrinter& printer) {
    const double line = HeaderLine(printer);
    // A band of 2.5 lines at the top for the header and of 2.5 lines at the bottom for the footer:
    // with a 13000 pixel page and 100 pixel lines, the body runs from 250 to 12750.
    return PageArea(printer).adjusted(0, line * 2.5, 0, -line * 2.5);
  }

  QPainter& Painter() { return painter_; }

  // Ends the printout, sending what is left to the printer or the file.
  void Finish() {
    if (!painter_.end()) throw PrintError(QStringLiteral("The printer could not finish the printout."));
  }

  // Starts page `n` (from 1) with its header and footer.
  void StartPage(int n) {
    // The first page already exists once the painter has begun, so newPage is called only from
    // page 2 on.
    if (n > 1 && !printer_.newPage()) throw PrintError(QStringLiteral("The printer could not start page %1.").arg(n));
    // Saved and restored, so the header's pen and fonts do not reach the reading drawn afterwards.
    painter_.save();
    painter_.setPen(Qt::black);
    QFont bold = VerdanaFont(kHeaderPointSize, true);
    painter_.setFont(bold);
    const QRectF header(page_.left(), page_.top(), page_.width(), line_);
    painter_.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(owner_.name));
    painter_.setFont(VerdanaFont(kHeaderPointSize));
    QStringList details;
    if (!owner_.birth.empty()) details << QStringLiteral("Born ") + QString::fromStdString(owner_.birth);
    if (!owner_.place.empty()) details << QString::fromStdString(owner_.place);
    painter_.drawText(header, Qt::AlignRight | Qt::AlignVCenter, details.join(QStringLiteral(", ")));
    // The rule lies half a line below the header and a line above the body.
    const double rule = page_.top() + line_ * 1.5;
    painter_.drawLine(QPointF(page_.left(), rule), QPointF(page_.right(), rule));
    // The footer fills the last line of the page area, inside the bottom band.
    const QRectF footer(page_.left(), page_.bottom() - line_, page_.width(), line_);
    painter_.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                      QStringLiteral("Page %1 of %2").arg(n).arg(pageCount_));
    painter_.restore();
  }

 private:
  QPrinter& printer_;
  // Held by reference: the owner has to outlive the PagePainter, as it does inside PrintReading.
  const ReadingOwner& owner_;
  int pageCount_;
  QPainter painter_;
  double line_ = 0;
  QRectF page_;
};

}  // namespace

QString ReadingDocumentTitle(const ReadingOwner& owner) { return QString::fromStdString(ReadingTitle(owner)); }

QString ProposedPdfFile(const ReadingOwner& owner) {
  QString name = QString::fromUtf8(kTitleStart);
  if (!owner.name.empty()) name += QStringLiteral(" - ") + QString::fromStdString(owner.name);
  // Control characters, DEL and the characters Windows forbids in file names become "_": a name
  // "Ann/Lee" gives "Rizu Zidi Zorivuvav reading - Ann_Lee.pdf".
  for (QChar& c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  }
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without a documents folder, the file is proposed in the home folder.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void PrintReading(QPrinter& printer, const QTextDocument& reading, const QTextDocumentFragment* selection,
                  const ReadingOwner& owner, const PrintedCalendar& calendar) {
  // A copy, so laying it out for the printer leaves the layout of the on-screen box alone.
  std::unique_ptr<QTextDocument> doc(reading.clone());
  if (selection != nullptr) {
    // With a selection, the copy is emptied and only the selected text is printed.
    doc->clear();
    QTextCursor(doc.get()).insertFragment(*selection);
  }
  QSvgRenderer picture;
  // The calendar page is added only when the whole reading is printed and the picture loads;
  // load() runs only when the first two conditions hold.
  const bool withCalendar = selection == nullptr && !calendar.svg.isEmpty() && picture.load(calendar.svg);

  // The footer's page count needs the layout, so the reading is laid out
  // before the first page is begun.
  const QRectF body = PagePainter::Body(printer);
  // The layout, and so the page count, has to exist before PagePainter is built, since each footer
  // shows the total.
  LayOut(*doc, printer, body.size());
  const int textPages = doc->pageCount();
  // Three pages of text and a calendar give a total of 4, and the calendar page reads "Page 4 of
  // 4".
  PagePainter pages(printer, owner, textPages + (withCalendar ? 1 : 0));
  QPainter& painter = pages.Painter();

  QAbstractTextDocumentLayout::PaintContext context;
  // Black text whatever the desktop theme's palette.
  context.palette.setColor(QPalette::Text, Qt::black);
  for (int n = 1; n <= textPages; ++n) {
    pages.StartPage(n);
    painter.save();
    // Shifts the continuous layout so that page n's slice lands in the body: with a body top of
    // 250 and a height of 12500, page 2 moves by -12250, so layout y 12500 is drawn at 250.
    painter.translate(body.left(), body.top() - (n - 1) * body.height());
    // The clip, in layout coordinates, keeps each page to its own slice of the text.
    context.clip = QRectF(0, (n - 1) * body.height(), body.width(), body.height());
    painter.setClipRect(context.clip);
    doc->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  if (withCalendar) {
    pages.StartPage(textPages + 1);
    QSizeF size = picture.defaultSize();
    // Fitted to the body with its proportions kept: 800 by 600 into 9000 by 12500 gives 9000 by
    // 6750.
    size.scale(body.size(), Qt::KeepAspectRatio);
    picture.render(&painter, QRectF(body.topLeft(), size));
    // The words under the picture, as real text that can be searched and
    // read aloud.
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(VerdanaFont(kHeaderPointSize));
    const double gap = PagePainter::HeaderLine(printer);
    // The words start one header line below the picture and get the rest of the body.
    const QRectF words(body.left(), body.top() + size.height() + gap, body.width(),
                       body.height() - size.height() - gap);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, calendar.description);
    painter.restore();
  }
  // Ends the printout; a failure there throws too.
  pages.Finish();
}

bool IsWholePdf(const QString& path) {
  QFile file(path);
  // A PDF starts with "%PDF-" in its first five bytes.
  if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-")) return false;
  constexpr qint64 kTail = 64;
  // Only the last 64 bytes are read; a file shorter than that is read from its start.
  if (!file.seek(qMax<qint64>(0, file.size() - kTail))) return false;
  // A write cut off before the end lacks the closing "%%EOF" marker.
  return file.readAll().trimmed().endsWith("%%EOF");
}

void PrintReadingSafely(QPrinter& printer, const QTextDocument& reading, const QTextDocumentFragment* selection,
                        const ReadingOwner& owner, const PrintedCalendar& calendar) {
  const QString target = printer.outputFileName();
  // Only PDF output to a named file goes through the partial file; other output is printed
  // directly.
  if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
    PrintReading(printer, reading, selection, owner, calendar);
    return;
  }
  const QFileInfo place(target);
  const QString folder = place.absolutePath();
  // Checked first, to give a message that names the missing folder.
  if (!QFileInfo(folder).isDir()) {
    throw PrintError(QStringLiteral("The folder %1 does not exist, so the reading cannot be saved there. Choose "
                                    "another folder for the PDF file.")
                         .arg(QDir::toNativeSeparators(folder)));
  }
  // Removed again when anything below fails.
  QTemporaryFile partial(QDir(folder).filePath(QStringLiteral(".%1.XXXXXX.partial").arg(place.fileName())));
  // Made in the target's own folder, so the final rename stays within one file system; the leading
  // dot hides it in Unix listings.
  if (!partial.open()) {
    throw PrintError(QStringLiteral("The reading cannot be saved in %1: %2.")
                         .arg(QDir::toNativeSeparators(folder), partial.errorString()));
  }
  // Closed so the printer can write to it by name; the QTemporaryFile still removes it on
  // destruction.
  partial.close();
  const QString cutShort = QStringLiteral("The PDF file %1 could not be written completely; the disk may be full. "
                                          "Nothing was saved.")
                               .arg(QDir::toNativeSeparators(target));
  // The printer writes to the partial file; both paths below set the chosen name back.
  printer.setOutputFileName(partial.fileName());
  try {
    PrintReading(printer, reading, selection, owner, calendar);
  } catch (const PrintError&) {
    printer.setOutputFileName(target);
    // Any printing error is reported as one message about an incomplete file, and the partial file
    // is removed as the QTemporaryFile goes.
    throw PrintError(cutShort);
  }
  printer.setOutputFileName(target);
  // A file that printed without error but lacks a PDF's start or end is not kept either.
  if (!IsWholePdf(partial.fileName())) throw PrintError(cutShort);
  std::error_code ec;
  // Replaces a file already at the target name with the finished one.
  std::filesystem::rename(partial.fileName().toStdString(), target.toStdString(), ec);
  if (ec) {
    throw PrintError(QStringLiteral("The PDF file %1 could not be saved: %2.")
                         .arg(QDir::toNativeSeparators(target), QString::fromStdString(ec.message())));
  }
  // The file now has the target's name; the destructor must no longer remove it.
  partial.setAutoRemove(false);
}

}  // namespace rizu
