#include "desktop/calendar_window/frm_calendar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/shared/window_style.h"

namespace rizu {

namespace {

// Pixels of the windows' text at 100 % (8.25 point at 96 dots an inch):
// the text size the picture's own size goes with.
constexpr double kTextPixelsAtOneHundredPercent = 11.0;

// Screen readers announce the picture as a graphic, with its name and
// description.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("rizu::CalendarPicture") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

CalendarPicture::CalendarPicture(const QByteArray& svg, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(svg, this)) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(PictureAccessible);
    return true;
  }();
  (void)factoryInstalled;
  renderer_->setAspectRatioMode(Qt::KeepAspectRatio);
  FollowTextSize();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CalendarPicture::sizeHint() const { return minimumSize(); }

// The window scrolls what does not fit on the screen.
void CalendarPicture::FollowTextSize() {
  const double textScale = std::max(1.0, QFontInfo(font()).pixelSize() / kTextPixelsAtOneHundredPercent);
  setMinimumSize((QSizeF(renderer_->defaultSize()) * textScale).toSize());
}

void CalendarPicture::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) FollowTextSize();
  QWidget::changeEvent(event);
}

void CalendarPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  renderer_->render(&painter, QRectF(rect()));
}

frmCalendar::frmCalendar(const QByteArray& svg, const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent, Qt::Window), svg_(svg) {
  StyleWindow(*this);
  setWindowTitle(QStringLiteral("Retrograde calendar - ") + QString::fromUtf8(kWindowCaption));
  picture = new CalendarPicture(svg, this);
  picture->setAccessibleName(title);
  picture->setAccessibleDescription(description);
  picture->setFocusPolicy(Qt::StrongFocus);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(picture);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);
  NameControls({{this, "frmCalendar"}, {picture, "picCalendar"}, {cmdClose, "cmdClose"}});
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  cmdClose->setDefault(true);
  // The picture's own size, but never larger than the screen (at 200 % on
  // a small screen the picture scales down rather than running off it).
  QSize size = picture->sizeHint() + QSize(layout->contentsMargins().left() * 2, cmdClose->sizeHint().height() * 2);
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
  resize(size);
}

void frmCalendar::keyPressEvent(QKeyEvent* event) {
  // Escape closes, and so does Enter, which presses the only button.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace rizu
