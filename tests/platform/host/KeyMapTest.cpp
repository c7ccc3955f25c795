#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>

#include "platform/host/KeyMap.h"

namespace vt {
namespace {

TEST(KeyMap, SdlKeysGiveTheCodesTheGameExpects) {
  const std::pair<SDL_Keycode, std::optional<KeyCodes>> cases[] = {
      {SDLK_s, KeyCodes{83, 83}},  // "S" whether or not Shift is held
      {SDLK_v, KeyCodes{86, 86}},
      {SDLK_ESCAPE, KeyCodes{0, BACK_KEY_CODE}},
      {SDLK_AC_BACK, KeyCodes{0, BACK_KEY_CODE}},
      {SDLK_7, KeyCodes{'7', '7'}},
      {SDLK_RETURN, KeyCodes{13, 13}},
      {SDLK_F1, std::nullopt},
      {SDLK_LSHIFT, KeyCodes{0, 16}},  // modifiers reach key-combination listeners
      {SDLK_RCTRL, KeyCodes{0, 17}},
  };
  for (const auto& [key, codes] : cases) EXPECT_EQ(keyCodesForSdlKey(key), codes) << key;
}

// A letter names the key that bears it: "s" is the window's S key, which toggles the sound.
TEST(KeyMap, CommandLineNamesGiveWhatTheWindowsKeysGive) {
  for (const char letter : {'s', 'S', 'v', 'z'})
    EXPECT_EQ(keyCodesForName(std::string(1, letter)), keyCodesForSdlKey(SDLK_a + (letter | 0x20) - 'a')) << letter;
  const std::pair<const char*, std::optional<KeyCodes>> cases[] = {
      {"S", KeyCodes{83, 83}},   {"s", KeyCodes{83, 83}}, {"V", KeyCodes{86, 86}}, {"7", KeyCodes{'7', '7'}},
      {"Back", KeyCodes{0, BACK_KEY_CODE}}, {"Escape", KeyCodes{0, BACK_KEY_CODE}},
      {"Space", KeyCodes{32, 32}}, {"", std::nullopt},     {"SV", std::nullopt},  {"\x01", std::nullopt},
  };
  for (const auto& [name, codes] : cases) EXPECT_EQ(keyCodesForName(name), codes) << name;
}

}  // namespace
}  // namespace vt
