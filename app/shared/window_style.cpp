/*
 * The look the windows share: the font, a fixed light palette, and the caption and icon. A helper
 * also sets many object names at once.
 */
#include "app/shared/window_style.h"

#include <QIcon>
#include <QWidget>

namespace rizu {
namespace {

constexpr double kDefaultPointSize = 8.25;  // the windows' label and button size

}  // namespace

QFont VerdanaFont(double pointSize, bool bold) {
  QFont font(QStringLiteral("Verdana"));
  // The family list makes DejaVu Sans the fallback where Verdana is missing. The sans-serif hint
  // covers systems that have neither.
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
  // Building from the grey brush fills every role first, so roles not set below still get a light
  // colour.
  QPalette p(lightGrey);
  // Active and Inactive get the same colours, so a window looks the same after it loses focus.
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
  // Disabled text is a mid-grey, so greyed-out controls stand apart from the black text of enabled
  // ones.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
  return p;
}

void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
  // Each name is read as Latin-1, so names outside plain ASCII are not kept as they were written.
  for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

void StyleWindow(QWidget& window) {
  window.setWindowTitle(QString::fromUtf8(kWindowCaption));
  window.setPalette(LightWindowPalette());
  // Without auto-fill, the palette's Window colour would not be painted behind the window's
  // children.
  window.setAutoFillBackground(true);
  window.setFont(VerdanaFont(kDefaultPointSize));
  window.setWindowIcon(QIcon(QStringLiteral(":/rizuzidi/rizuzidi.svg")));
}

}  // namespace rizu
