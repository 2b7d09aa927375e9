#pragma once

#include <QString>
#include <Qt>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;

namespace rizu {

// The character codes a key press types, as the key filters judge them:
// nothing for keys that type nothing (arrows, Home, Delete without text,
// Tab, which moves the focus); the control code for Ctrl with a letter
// (Ctrl+V is 22, whichever text the platform attaches); otherwise the
// UTF-16 code units of the typed text.
std::vector<int> TypedCharacterCodes(int key, Qt::KeyboardModifiers modifiers, const QString& text);
std::vector<int> TypedCharacterCodes(const QKeyEvent& event);

// The character codes an input method (a compose or dead key, an on-screen
// keyboard) types by committing text: the UTF-16 code units of the
// committed text; nothing while it only composes.
std::vector<int> CommittedCharacterCodes(const QInputMethodEvent& event);

}  // namespace rizu
