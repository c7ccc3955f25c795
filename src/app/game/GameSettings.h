#pragma once
#include <cstdint>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace vt {

// The process-wide display settings that the main class fills at start-up and every screen reads.
// GameBase inherits them, so they read as GameBase::GameSize and so on.
struct GameSettings {
  struct Size {
    std::int32_t x;
    std::int32_t y;
  };
  struct Rect {
    double x, y, width, height;
  };

  static inline const std::string DEMO_PLAY_MODE = "DEMO_PLAY_MODE";
  static inline const std::string REAL_PLAY_MODE = "REAL_PLAY_MODE";
  static inline const std::string FREE_PLAY_MODE = "FREE_PLAY_MODE";
  static inline const std::string PLAY_BONUS = "Play Bonus";
  static inline const std::string GAME_RESULT = "Game Result";
  // Raised on the stage by the default game when the player takes the free coin bonus.
  static inline const std::string FREE_BONUS_EVENT = "APPLY FREE BONUS EVENT";
  // Stage-background modes.
  static constexpr std::int32_t NO_BACKGND_ON_STAGE = 0;
  static constexpr std::int32_t USE_AS_SET_PER_SUBGAME = 1;

  static inline bool Scale_Game = true;
  static inline bool Scale_Stage_Backgnd_Image = false;
  static inline std::int32_t Stage_Backgnd_Mode = NO_BACKGND_ON_STAGE;
  static inline std::int32_t FrameRate = 75;
  static inline std::string VersionNumber = "PV0.0.0.0";
  static inline bool DemoMode = false;
  static inline Rect TopBarSize{0, 0, 0, 0};
  // The design size every screen lays itself out in.
  static inline Size GameSize{800, 600};
  static inline Rect CurrentGameCoOrds{0, 0, 800, 600};

  static const std::string& playMode() { return _playMode; }
  static void setPlayMode(std::string mode) { _playMode = std::move(mode); }
  // 1 with the sound on, 0 with it off.
  static double currentSoundLevel() { return _currentSoundLevel; }
  // A change of the level raises "SOUND_LEVEL_CHANGED" on soundLevelNotices, so that whatever
  // shows the sound's state follows it, whoever changed it.
  static void setCurrentSoundLevel(double level) {
    if (level == _currentSoundLevel) return;
    _currentSoundLevel = level;
    Event changed(SOUND_LEVEL_CHANGED);
    soundLevelNotices().dispatchEvent(changed);
  }
  static inline const std::string SOUND_LEVEL_CHANGED = "SOUND_LEVEL_CHANGED";
  static EventDispatcher& soundLevelNotices() {
    static EventDispatcher notices;
    return notices;
  }

 private:
  static inline std::string _playMode = DEMO_PLAY_MODE;
  static inline double _currentSoundLevel = 1;
};

}  // namespace vt
