#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace vt {

// What a headless run does at which time of the game's clock (ms from the start): screenshots,
// clicks and key presses in stage coordinates.
struct HeadlessScript {
  struct Screenshot {
    std::string file;
    Millis at = 0;
  };
  struct Click {
    double x = 0, y = 0;
    Millis at = 0;
  };
  struct Key {
    std::string key;  // a character or a key name (see keyCodesForName)
    Millis at = 0;
  };
  // The run ends at runMs; without it, after the last scripted step (on the real clock without
  // any, when the game exits).
  std::optional<Millis> runMs;
  std::vector<Screenshot> screenshots;
  std::vector<Click> clicks;
  std::vector<Key> keys;
};

}  // namespace vt
