#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QPalette>
#include <initializer_list>
#include <utility>

#include "core/ground/version.h"

class QObject;
class QWidget;

namespace rizu {

// Verdana at a point size; where Verdana is missing, the closest sans-serif
// (DejaVu Sans) at the same size.
QFont VerdanaFont(double pointSize, bool bold = false);

// The windows' own light colours with dark text, kept on a dark desktop
// theme so that the reading's colours stay readable.
QPalette LightWindowPalette();

// Applies the caption, the light palette and the window icon.
void StyleWindow(QWidget& window);

// `wanted`, bounded by the free area of the window's screen less room for
// the window frame. When the height has to be cut, `scrollBarWidth` is
// added to the width (as far as it fits) for the scroll bar that appears.
QSize FittedSize(const QWidget& window, QSize wanted, int scrollBarWidth = 0);

// Puts a top-level window's frame at `topLeft`, shifted as little as needed
// to keep the whole window on the free area of its screen. The place is
// kept when the window is hidden and shown again.
void PlaceWindow(QWidget& window, QPoint topLeft);

// Gives the whole program the windows' light look, so that message boxes,
// menus, list pop-ups and dialogs match the windows on a dark desktop too.
void ApplyLightLook();

// Makes Enter (and the keypad's Enter) press whichever push button of a
// window has the focus, as Space does: outside dialogs Qt gives Enter to no
// button. Call it once the window's buttons are made.
void EnterPressesFocusedButton(QWidget& window);

// Gives each control its name as the object name, by which accessibility
// and test tools find it.
void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

}  // namespace rizu
