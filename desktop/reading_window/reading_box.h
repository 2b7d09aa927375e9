#pragma once

#include <QTextEdit>

class QMenu;

namespace rizu {

// The read-only box that shows the reading. The reading stays in the box:
// it offers no copy, no cut and no drag, and its context menu has no copy.
// The system clipboard is never touched, nor the window system's primary
// selection: selecting text in the box (to print it) leaves whatever the
// user copied or selected elsewhere where it was.
class ReadingBox : public QTextEdit {
  Q_OBJECT

 public:
  explicit ReadingBox(QWidget* parent = nullptr);

  // The context menu as shown: the standard menu without copy or cut.
  QMenu* CreateContextMenu(const QPoint& position);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Drags receive no text.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // Extends the selection for a selection key (Ctrl+A; Shift+arrows and
  // the like when keyboard selection is on) without handing it to the
  // primary selection; false for other keys.
  bool ExtendSelection(const QKeyEvent& event);
};

}  // namespace rizu
