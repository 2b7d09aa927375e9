#pragma once

#include <QString>
#include <Qt>
#include <vector>

class QKeyEvent;

namespace rizu {

// The character codes a key press types, as the key filters judge them:
// nothing for keys that type nothing (arrows, Home, Delete without text,
// Tab, which moves the focus); the control code for Ctrl with a letter
// (Ctrl+V is 22, whichever text the platform attaches); otherwise the
// UTF-16 code units of the typed text.
std::vector<int> TypedCharacterCodes(int key, Qt::KeyboardModifiers modifiers, const QString& text);
std::vector<int> TypedCharacterCodes(const QKeyEvent& event);

}  // namespace rizu
