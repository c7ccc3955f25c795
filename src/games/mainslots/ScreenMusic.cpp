/*
 * Plays two endless loops through MSoundControl and keeps one volume level between them. A player
 * exists only once its loop has been started, so stopping or changing volume before that does
 * nothing.
 */
#include "games/mainslots/ScreenMusic.h"

#include "widgets/MSound.h"
#include "widgets/MSoundControl.h"

namespace vt {

ScreenMusic::ScreenMusic(std::shared_ptr<Sound> background, std::shared_ptr<Sound> freeSpins)
    : _backgroundSound(std::move(background)), _freeSpinSound(std::move(freeSpins)) {}

void ScreenMusic::startBackground() {
  if (!_backgroundSound) return;
  _backPlayer = MSoundControl::set_sound(_backgroundSound, _level);
  _backPlayer->play(0, MSound::LOOP_FOREVER);
}

void ScreenMusic::stopBackground() {
  if (_backPlayer) _backPlayer->stop();
}

void ScreenMusic::startFreeSpinMusic() {
  if (!_freeSpinSound) return;
  if (_freeSpinBackPlayer) _freeSpinBackPlayer->stop();
  // Set before the player is made, since set_sound takes the level as its starting volume.
  _level = MUSIC_VOLUME;
  _freeSpinBackPlayer = MSoundControl::set_sound(_freeSpinSound, _level);
  _freeSpinBackPlayer->play(0, MSound::LOOP_FOREVER);
}

void ScreenMusic::setLevel(double level) {
  _level = level;
  // Only the free-spin player changes here; the background loop takes the kept level when it next
  // starts, or 0.15 from endFreeSpins().
  if (_freeSpinBackPlayer) _freeSpinBackPlayer->set_volume(level);
}

void ScreenMusic::endFreeSpins() {
  _level = BACKGND_VOLUME;
  if (_backPlayer) _backPlayer->set_volume(_level);
  if (_freeSpinBackPlayer) _freeSpinBackPlayer->stop();
}

void ScreenMusic::stopAll() {
  stopBackground();
  if (_freeSpinBackPlayer) _freeSpinBackPlayer->stop();
}

void ScreenMusic::dispose() {
  stopAll();
  _backPlayer.reset();
  _freeSpinBackPlayer.reset();
  _backgroundSound.reset();
  _freeSpinSound.reset();
}

}  // namespace vt
