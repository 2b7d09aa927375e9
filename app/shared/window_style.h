#pragma once

#include <QFont>
#include <QPalette>
#include <initializer_list>
#include <utility>

#include "entry/ground/version.h"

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

// Gives each control its name as the object name, by which accessibility
// and test tools find it.
void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

}  // namespace rizu
