#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace vt {

// What a scripted run does at which time of the game's clock (ms from the start of the run):
// screenshots, clicks and key presses in stage coordinates. Both hosts play it, the headless one on
// its clock (virtual unless told otherwise), the window on the real clock.
struct HostScript {
  // A key is held this long before it is let go.
  static constexpr Millis KEY_HOLD_MS = 100;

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
  // The run ends at runMs; without it, after the last scripted step (without any, when the game
  // exits or the window closes). A stop signal ends it sooner (see StopSignals).
  std::optional<Millis> runMs;
  std::vector<Screenshot> screenshots;
  std::vector<Click> clicks;
  std::vector<Key> keys;

  // How long the run lasts, by the rule above; none when only the game or the player ends it.
  std::optional<Millis> length() const {
    if (runMs) return runMs;
    std::optional<Millis> last;
    auto note = [&](Millis at) { last = std::max(last.value_or(0), at); };
    for (const auto& s : screenshots) note(s.at);
    for (const auto& c : clicks) note(c.at);
    for (const auto& k : keys) note(later(k.at, KEY_HOLD_MS));
    return last;
  }
};

}  // namespace vt
