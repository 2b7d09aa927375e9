#include "desktop/reading_window/reading_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

#include "desktop/shared/window_style.h"

namespace rizu {
namespace {

constexpr double kReadingPointSize = 9.75;

bool IsCopyOrCut(const QKeyEvent& event) {
  return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut);
}

// The keys that extend the selection, and the move each makes. The text
// control would also offer the result as the primary selection.
struct SelectionKey {
  QKeySequence::StandardKey key;
  QTextCursor::MoveOperation move;
};

constexpr SelectionKey kSelectionKeys[] = {
    {QKeySequence::SelectNextChar, QTextCursor::Right},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft},
    {QKeySequence::SelectNextLine, QTextCursor::Down},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End},
    {QKeySequence::SelectNextPage, QTextCursor::Down},
    {QKeySequence::SelectPreviousPage, QTextCursor::Up},
};

}  // namespace

ReadingBox::ReadingBox(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setFont(VerdanaFont(kReadingPointSize));
  document()->setDefaultFont(VerdanaFont(kReadingPointSize));
  // Its own light background whatever the desktop theme, so that black
  // and dark red text stay readable.
  setPalette(LightWindowPalette());
  setAutoFillBackground(true);
  setAccessibleName(QStringLiteral("Reading"));
  // A caret for the keyboard: the arrows and page keys move through the
  // reading and Shift with them selects a part to print. Tab leaves the box.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
}

QMenu* ReadingBox::CreateContextMenu(const QPoint& position) {
  QMenu* menu = createStandardContextMenu(position);
  for (QAction* action : menu->actions()) {
    const QString name = action->objectName();
    if (name == QLatin1String("edit-copy") || name == QLatin1String("edit-cut") ||
        name == QLatin1String("link-copy")) {
      menu->removeAction(action);
      delete action;
    }
  }
  return menu;
}

bool ReadingBox::event(QEvent* event) {
  // Claim the copy and cut shortcuts so no window-level shortcut copies.
  if (event->type() == QEvent::ShortcutOverride && IsCopyOrCut(static_cast<QKeyEvent&>(*event))) {
    event->accept();
    return true;
  }
  return QTextEdit::event(event);
}

bool ReadingBox::ExtendSelection(const QKeyEvent& event) {
  QTextCursor c = textCursor();
  if (event.matches(QKeySequence::SelectAll)) {
    c.select(QTextCursor::Document);
    setTextCursor(c);
    return true;
  }
  // A read-only box selects by keys only when told so.
  if (!(textInteractionFlags() & Qt::TextSelectableByKeyboard)) return false;
  for (const SelectionKey& k : kSelectionKeys) {
    if (!event.matches(k.key)) continue;
    int times = 1;
    if (k.key == QKeySequence::SelectNextPage || k.key == QKeySequence::SelectPreviousPage) {
      times = std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
    }
    c.movePosition(k.move, QTextCursor::KeepAnchor, times);
    // setTextCursor, unlike the text control's own key handling, leaves
    // the primary selection alone.
    setTextCursor(c);
    return true;
  }
  return false;
}

void ReadingBox::keyPressEvent(QKeyEvent* event) {
  if (IsCopyOrCut(*event) || ExtendSelection(*event)) {
    event->accept();
    return;
  }
  // Space pages down and Shift+Space up, as in a reader.
  if (event->key() == Qt::Key_Space && (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
    QKeyEvent page(QEvent::KeyPress, event->modifiers() == Qt::ShiftModifier ? Qt::Key_PageUp : Qt::Key_PageDown,
                   Qt::NoModifier);
    QTextEdit::keyPressEvent(&page);
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void ReadingBox::mousePressEvent(QMouseEvent* event) {
  // A press inside the selection would start dragging it out; start a new
  // selection instead.
  if (event->button() == Qt::LeftButton && textCursor().hasSelection()) {
    const int at = cursorForPosition(event->position().toPoint()).position();
    QTextCursor c = textCursor();
    if (at >= c.selectionStart() && at <= c.selectionEnd()) {
      c.clearSelection();
      setTextCursor(c);
    }
  }
  QTextEdit::mousePressEvent(event);
}

void ReadingBox::mouseReleaseEvent(QMouseEvent* event) {
  // The text control offers a mouse selection as the primary selection when
  // the button is released; with the selection set aside meanwhile it has
  // nothing to offer, and the selection comes back unchanged.
  const QTextCursor kept = textCursor();
  if (!kept.hasSelection()) {
    QTextEdit::mouseReleaseEvent(event);
    return;
  }
  QTextCursor bare = kept;
  bare.clearSelection();
  {
    const QSignalBlocker quiet(this);
    setTextCursor(bare);
    QTextEdit::mouseReleaseEvent(event);
  }
  setTextCursor(kept);
}

void ReadingBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The text control would offer the word it selects as the primary
  // selection; the box selects it itself.
  if (event->button() != Qt::LeftButton) {
    QTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  QTextCursor c = cursorForPosition(event->position().toPoint());
  c.select(QTextCursor::WordUnderCursor);
  setTextCursor(c);
  event->accept();
}

void ReadingBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QMimeData* ReadingBox::createMimeDataFromSelection() const { return new QMimeData; }

}  // namespace rizu
