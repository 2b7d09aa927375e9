#pragma once

namespace rizu {

// The two character filters of the entry window's text boxes.
enum class KeyFilter {
  Letters,  // txtName, txtCity, txtState, txtCountry
  Digits,   // txtLatD, txtLatM, txtLonD, txtLonM
};

// Whether a typed character passes a filter, judged by its character code.
// Letters: A-Z, a-z, blank, backspace (8) and 127. Digits: 0-9, backspace
// and 127. Everything else, control characters included, is refused.
bool CharacterPasses(KeyFilter filter, int code);

// The message shown when a filter refuses a character.
const char* RefusalMessage(KeyFilter filter);

// Whether the focus is put back on the box after the refusal message (the
// letters boxes do; the digits boxes leave the focus where it is).
bool RefocusAfterRefusal(KeyFilter filter);

}  // namespace rizu
