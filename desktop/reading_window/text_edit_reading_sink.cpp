/*
 * Appends one styled piece of the reading to the end of the box's document, splitting it at line
 * breaks into paragraphs that all carry the piece's bold, underline and colour.
 */
#include "desktop/reading_window/text_edit_reading_sink.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace rizu {

void TextEditReadingSink::AppendText(bool bold, TextColor color, std::string_view text) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setFontUnderline(underline_);
  format.setForeground(QColor(color.red, color.green, color.blue));

  QTextCursor cursor(box_.document());
  cursor.movePosition(QTextCursor::End);
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  qsizetype start = 0;
  for (qsizetype i = 0; i < all.size(); ++i) {
    const QChar c = all.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    cursor.insertText(all.mid(start, i - start), format);
    // The new paragraph takes the piece's character format as its own.
    cursor.insertBlock(QTextBlockFormat(), format);
    // Skipping the LF after a CR makes "a\r\nb" two paragraphs rather than three.
    if (c == QLatin1Char('\r') && i + 1 < all.size() && all.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  // The tail after the last break is inserted too, even when it is empty.
  cursor.insertText(all.mid(start), format);
}

}  // namespace rizu
