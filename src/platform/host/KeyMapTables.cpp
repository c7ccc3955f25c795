#include <SDL_keycode.h>

#include "platform/host/KeyMap.h"
#include "platform/host/KeyMapTables.h"

namespace vt {

// Keys that are not a printable character of their own.
const std::vector<NamedKey>& namedKeys() {
  static const std::vector<NamedKey> table = {
      {"Back", SDLK_AC_BACK, {0, BACK_KEY_CODE}},
      {"Escape", SDLK_ESCAPE, {0, BACK_KEY_CODE}},
      {"Enter", SDLK_RETURN, {13, 13}},
      {"Space", SDLK_SPACE, {32, 32}},
      {"Backspace", SDLK_BACKSPACE, {8, 8}},
      {"Tab", SDLK_TAB, {9, 9}},
      // Modifier keys arrive as key presses of their own: key combinations (Shift+M) need them.
      {"Shift", SDLK_LSHIFT, {0, 16}},
      {"RightShift", SDLK_RSHIFT, {0, 16}},
      {"Control", SDLK_LCTRL, {0, 17}},
      {"RightControl", SDLK_RCTRL, {0, 17}},
  };
  return table;
}

}  // namespace vt
