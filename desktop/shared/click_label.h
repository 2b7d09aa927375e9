#pragma once

#include <QLabel>

namespace rizu {

// A label that acts as a link: a click, or Enter or Space while it has the
// keyboard focus, emits clicked().
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

 public:
  // What a click does; also the press action assistive technology offers.
  void Press() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Draws the focus frame, so the keyboard user sees which link Enter opens.
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rizu
