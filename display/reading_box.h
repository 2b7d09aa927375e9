#pragma once

#include <QTextEdit>

class QMenu;

namespace rizu {

// The read-only box that shows the reading. The reading stays in the box:
// it offers no copy, no cut and no drag, and its context menu has no copy.
// The system clipboard is never touched, so whatever the user copied
// elsewhere survives.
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
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Drags and the window system's selection receive no text.
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace rizu
