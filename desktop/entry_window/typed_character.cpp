/*
 * Turns key presses and input-method commits into the integer character codes the key filters
 * judge. The key-event form passes its key, modifiers and text to the three-argument form, which
 * drops Tab and Backtab and maps Ctrl with a letter to its control code. Any other key, and every
 * commit, yields the UTF-16 units of the text.
 */
#include "desktop/entry_window/typed_character.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace rizu {

namespace {

std::vector<int> CodeUnits(const QString& text) {
  std::vector<int> codes;
  codes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) codes.push_back(c.unicode());
  return codes;
}

}  // namespace

std::vector<int> TypedCharacterCodes(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return {};
  const bool control = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
  if (control && key >= Qt::Key_A && key <= Qt::Key_Z) return {key - Qt::Key_A + 1};
  return CodeUnits(text);
}

std::vector<int> TypedCharacterCodes(const QKeyEvent& event) {
  return TypedCharacterCodes(event.key(), event.modifiers(), event.text());
}

std::vector<int> CommittedCharacterCodes(const QInputMethodEvent& event) { return CodeUnits(event.commitString()); }

}  // namespace rizu
