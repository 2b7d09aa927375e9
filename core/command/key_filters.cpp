/*
 * Decides, from a typed character code, whether an entry box's filter lets the character through,
 * and gives the refusal message and whether the focus returns to the box.
 */
#include "core/command/key_filters.h"

namespace rizu {
namespace {

constexpr int kBackspace = 8;
constexpr int kDeleteCode = 127;
constexpr int kBlank = 32;

bool InRange(int code, char low, char high) { return code >= low && code <= high; }

}  // namespace

bool CharacterPasses(KeyFilter filter, int code) {
  // Backspace and 127 pass under either filter, before the filter is looked at.
  if (code == kBackspace || code == kDeleteCode) return true;
  if (filter == KeyFilter::Digits) return InRange(code, '0', '9');
  return InRange(code, 'A', 'Z') || InRange(code, 'a', 'z') || code == kBlank;
}

const char* RefusalMessage(KeyFilter filter) {
  return filter == KeyFilter::Letters ? "Please enter only letters" : "Please enter only numbers";
}

bool RefocusAfterRefusal(KeyFilter filter) { return filter == KeyFilter::Letters; }

}  // namespace rizu
