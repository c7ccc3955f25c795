#pragma once
#include <memory>
#include <string>

#include "assets/IAssetAccess.h"
#include "platform/sound/Sound.h"

namespace vt {

// The slot screen's effect sounds: looked up in the catalogue, played once or in a loop on the
// "effects" stream at the normal level, and stopped.
class SlotSounds {
 public:
  SlotSounds() = delete;

  static constexpr double NORMAL_VOLUME = 0.25;
  static constexpr int ENDLESS_LOOPS = 2147483647;

  // The game's sound of that name when the catalogue holds it (a setting may silence it), else none.
  static std::shared_ptr<Sound> loadSound(IAssetAccess& assets, const std::string& game, const std::string& name);
  static void playSoundOnce(const std::shared_ptr<Sound>& sound);
  // Plays from the start unless the sound is still registered from an earlier loop.
  static void playSoundLoop(const std::shared_ptr<Sound>& sound, int loops = ENDLESS_LOOPS);
  // Stops and unregisters the sound, so that the next loop plays it again.
  static void stopSound(const std::shared_ptr<Sound>& sound);
};

}  // namespace vt
