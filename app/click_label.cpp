/*
 * A word-wrapped plain-text label that acts as a button: it emits clicked on a left-button release
 * inside it, or on Return, Enter or Space while it has focus, and passes every other event on to
 * QLabel.
 */
#include "app/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace rizu {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setWordWrap(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setTextFormat(Qt::PlainText);
  setAccessibleName(text);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is released outside the label, after the pointer is dragged away, does not count
  // as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace rizu
