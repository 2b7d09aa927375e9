/*
 * Gives a ClickLabel its link look (wrapped plain text, hand cursor, tab focus, underlined dark
 * blue) and turns a left click released inside it, or Return, Enter or Space, into Press; every
 * other mouse release and key goes on to QLabel.
 */
#include "desktop/shared/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace rizu {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setWordWrap(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // Plain text keeps a caption holding markup characters from being read as rich text.
  setTextFormat(Qt::PlainText);
  setAccessibleName(text);
  // Link colour, dark enough to read on the windows' light grey.
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  setPalette(p);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label, as after dragging the pointer off it, does not press.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Press();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    Press();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The focus frame is drawn over the label's own painting, and only while it has the focus.
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(QPalette::Window);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace rizu
