#include "display/reading_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "app/shared/window_style.h"

namespace rizu {
namespace {

constexpr double kReadingPointSize = 9.75;

bool IsCopyOrCut(const QKeyEvent& event) {
  return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut);
}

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

void ReadingBox::keyPressEvent(QKeyEvent* event) {
  if (IsCopyOrCut(*event)) {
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

void ReadingBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QMimeData* ReadingBox::createMimeDataFromSelection() const { return new QMimeData; }

}  // namespace rizu
