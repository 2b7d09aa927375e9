/*
 * Sizes and places top-level windows inside the free area of their screen. It allows for the
 * window-manager frame, which is measured once a window is shown and estimated before that. It
 * gives single windows and the whole program a fixed light palette with Verdana text. StyleWindow
 * and EnterPressesFocusedButton each act on one window. The Enter filter belongs to the window and
 * is shared by its push buttons, so only buttons that already exist when it is called get it.
 */
#include "desktop/shared/window_style.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "desktop/shared/accessible_controls.h"

namespace rizu {
namespace {

constexpr double kDefaultPointSize = 8.25;  // the windows' label and button size

// Room for the frame the window manager draws around a window not yet
// shown (a shown window tells its own).
QSize FrameAllowance(const QWidget& window) {
  // A shown window whose frame still equals its geometry has no decoration reported yet, so it
  // also falls through to the estimate.
  if (window.isVisible() && window.frameGeometry() != window.geometry()) {
    return window.frameGeometry().size() - window.geometry().size();
  }
  // The estimate is 8 pixels across and the style's title-bar height plus 8 down, so a 25-pixel
  // title bar gives {8, 33}.
  constexpr int kBorder = 8;
  return {kBorder, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + kBorder};
}

QRect FreeArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  // With no screen the result is an empty rectangle, and callers then skip all bounding.
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Presses the button it watches when Enter reaches it.
class EnterPresses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false passes every other event on to the object as usual.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    // Enter on a disabled button, or on an object that is not a push button, is also passed on
    // untouched.
    if (button == nullptr || !button->isEnabled()) return false;
    // Returning true after the click keeps the button from handling the same key again.
    button->click();
    return true;
  }
};

}  // namespace

QSize FittedSize(const QWidget& window, QSize wanted, int scrollBarWidth) {
  const QRect area = FreeArea(window);
  if (area.isEmpty()) return wanted;
  const QSize room = area.size() - FrameAllowance(window);
  // The width grows before bounding, so it is still capped by the room. Room 1000x700 with 800x900
  // wanted and a 17-pixel bar gives 817x900, bounded to 817x700.
  if (wanted.height() > room.height()) wanted.rwidth() += scrollBarWidth;
  return wanted.boundedTo(room);
}

void PlaceWindow(QWidget& window, QPoint topLeft) {
  const QRect area = FreeArea(window);
  if (!area.isEmpty()) {
    const QSize outer = window.size() + FrameAllowance(window);
    // right()+1 is the exclusive edge, and the outer max wins over the inner min. With an area of
    // 0..1919, an outer width of 500 and x 1600, x becomes 1420; a window wider than the area goes
    // to the left edge.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
  }
  window.move(topLeft);
}

void ApplyLightLook() { QApplication::setPalette(LightWindowPalette()); }

QFont VerdanaFont(double pointSize, bool bold) {
  QFont font(QStringLiteral("Verdana"));
  // The family list gives the DejaVu Sans fallback at the same size and weight.
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QPalette LightWindowPalette() {
  const QColor lightGrey(0xC0, 0xC0, 0xC0);
  const QColor white(0xFF, 0xFF, 0xFF);
  const QColor black(0x00, 0x00, 0x00);
  // The Disabled group keeps what the base-colour constructor derives, except the three text roles
  // set below.
  QPalette p(lightGrey);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, lightGrey);
    p.setColor(group, QPalette::WindowText, black);
    p.setColor(group, QPalette::Base, white);
    p.setColor(group, QPalette::AlternateBase, lightGrey);
    p.setColor(group, QPalette::Text, black);
    p.setColor(group, QPalette::Button, lightGrey);
    p.setColor(group, QPalette::ButtonText, black);
    p.setColor(group, QPalette::ToolTipBase, white);
    p.setColor(group, QPalette::ToolTipText, black);
    p.setColor(group, QPalette::PlaceholderText, QColor(0x60, 0x60, 0x60));
  }
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
  return p;
}

void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
  // Each name is read as Latin-1 text.
  for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

void StyleWindow(QWidget& window) {
  InstallAccessibleControls();
  window.setWindowTitle(QString::fromUtf8(kWindowCaption));
  window.setPalette(LightWindowPalette());
  window.setAutoFillBackground(true);
  window.setFont(VerdanaFont(kDefaultPointSize));
  window.setWindowIcon(QIcon(QStringLiteral(":/rizuzidi/rizuzidi.svg")));
}

void EnterPressesFocusedButton(QWidget& window) {
  // The filter is a child of the window, so it is deleted together with the window.
  auto* presses = new EnterPresses(&window);
  for (QPushButton* button : window.findChildren<QPushButton*>()) button->installEventFilter(presses);
}

}  // namespace rizu
