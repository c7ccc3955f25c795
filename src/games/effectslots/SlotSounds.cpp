/*
 * Plays and stops effect sounds through the shared sound control, treating a missing sound as
 * silence.
 */
#include "games/effectslots/SlotSounds.h"

#include "widgets/MSound.h"
#include "widgets/MSoundControl.h"

namespace vt {

std::shared_ptr<Sound> SlotSounds::loadSound(IAssetAccess& assets, const std::string& game, const std::string& name) {
  // A name the catalogue lacks gives null, which the play and stop methods accept and ignore, so
  // callers need no check of their own.
  return assets.containsSound(game, name) ? assets.getSound(game, name) : nullptr;
}

void SlotSounds::playSoundOnce(const std::shared_ptr<Sound>& sound) {
  if (sound) MSoundControl::set_sound(sound, NORMAL_VOLUME, MSoundControl::DEFAULT_STREAM)->play();
}

void SlotSounds::playSoundLoop(const std::shared_ptr<Sound>& sound, int loops) {
  if (!sound || MSoundControl::get_sound(sound)) return;
  MSoundControl::set_sound(sound, NORMAL_VOLUME, MSoundControl::DEFAULT_STREAM)->play(0, loops);
}

void SlotSounds::stopSound(const std::shared_ptr<Sound>& sound) {
  if (sound) MSoundControl::removeSounds(sound);
}

}  // namespace vt
