#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// The codes a key event carries to the game: the character code ("S" is 83) and the key code.
struct KeyCodes {
  unsigned charCode = 0;
  unsigned keyCode = 0;
  bool operator==(const KeyCodes&) const = default;
};

// The device's back key (Escape and the Android back key on a desktop).
inline constexpr unsigned BACK_KEY_CODE = 0x01000016;

// An SDL key to the game's codes. Letters give their upper-case character whether or not Shift is
// held, since the game's keys are "S" and "V"; keys the game has no use for give none.
std::optional<KeyCodes> keyCodesForSdlKey(std::int32_t sdlKey);

// A key named on the command line: one character ("S", "7"; a letter counts as the key that
// bears it, so "s" gives what "S" and the window's S key give), or a name such as "Back", "Escape",
// "Enter" or "Space".
std::optional<KeyCodes> keyCodesForName(std::string_view name);
// What keyCodesForName takes, in words: "one character, or one of Back, Escape, ...".
std::string keyNameChoices();

}  // namespace vt
