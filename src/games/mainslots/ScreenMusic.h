#pragma once
#include <memory>

#include "platform/sound/Sound.h"

namespace vt {

class MSound;

// The slot screen's two music loops: the base game's background loop and the free-spin music.
// Either exists only when its sound does; every call on an absent one does nothing. One level is
// kept for both: the background loop starts at it, and the free-spin music follows its changes.
class ScreenMusic {
 public:
  static constexpr double BACKGND_VOLUME = 0.15;  // the background loop; the free-spin music under a win
  static constexpr double MUSIC_VOLUME = 0.25;    // the free-spin music while no win is shown

  ScreenMusic(std::shared_ptr<Sound> background, std::shared_ptr<Sound> freeSpins);
  ScreenMusic(const ScreenMusic&) = delete;
  ScreenMusic& operator=(const ScreenMusic&) = delete;

  bool hasFreeSpinMusic() const { return _freeSpinSound != nullptr; }
  double level() const { return _level; }

  // The background loop (re)starts at the kept level, looping without end.
  void startBackground();
  void stopBackground();
  // Free spins begin: the free-spin music starts again from its start at the full music level.
  void startFreeSpinMusic();
  // A new level for the music: the free-spin music takes it at once.
  void setLevel(double level);
  // The free spins are over: the level goes back to the background's and the free-spin music stops.
  void endFreeSpins();
  // Leaving the screen: both loops stop.
  void stopAll();
  void dispose();

 private:
  std::shared_ptr<Sound> _backgroundSound;
  std::shared_ptr<Sound> _freeSpinSound;
  std::shared_ptr<MSound> _backPlayer;
  std::shared_ptr<MSound> _freeSpinBackPlayer;
  double _level = BACKGND_VOLUME;
};

}  // namespace vt
