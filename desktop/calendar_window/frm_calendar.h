#pragma once

#include <QByteArray>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QSvgRenderer;

namespace rizu {

// Paints an SVG picture scaled to its size, keeping the picture's
// proportions, centred; never smaller than the picture's own size grown as
// the window's text is grown (a larger font or a higher text resolution),
// so that its labels stay as readable as the window's.
class CalendarPicture : public QWidget {
  Q_OBJECT

 public:
  CalendarPicture(const QByteArray& svg, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FollowTextSize();
  QSvgRenderer* renderer_;
};

// The retrograde calendar of the reading's birth in a window of its own,
// beside the reading window; Escape, Enter or "&Close" closes it.
class frmCalendar : public QWidget {
  Q_OBJECT

 public:
  // `title` and `description` are the picture's own title and words; they
  // name the picture for screen readers.
  frmCalendar(const QByteArray& svg, const QString& title, const QString& description, QWidget* parent);

  // The picture as shown, the same document the exports write.
  const QByteArray& Svg() const { return svg_; }

  CalendarPicture* picture = nullptr;
  QPushButton* cmdClose = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QByteArray svg_;
};

}  // namespace rizu
