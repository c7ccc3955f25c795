#pragma once
#include <string>

#include "app/strings/TString.h"
#include "platform/core/Clock.h"

namespace vt {

// The fixed numbers and switches of the slot screen, the names of its after-win steps and the
// texts it writes. Times are in milliseconds, amounts in cents, volumes from 0 to 1.
struct MainSlotsConstants {
  static constexpr Millis WIN_DISPLAY_TIME = 1000;
  static constexpr Millis FREESPIN_WIN_DISPLAY_TIME = 500;
  static constexpr Millis AUTOPLAY_DELAY = 1000;
  static constexpr Millis AUTOPLAY_DELAY_AFTER_WIN = 2000;
  // While saving fails a free-spin series waits, looking this often whether it works again.
  static constexpr Millis SAVING_CHECK_PERIOD = 1000;
  static constexpr Millis WINNINGS_AFTERLINEWINS_DURATION = 1000;
  static constexpr Millis LEVELUP_ANIM_AFTER_JACKPOT_DELAY = 1000;
  static constexpr double NORMAL_VOLUME = 0.25;
  // A one-sound spin set resumes where the last spin stopped it, unless that lies this close to
  // the sound's end: then it starts again.
  static constexpr Millis SPIN_SOUND_RESTART_MARGIN = 4000;
  static constexpr double BACKGND_VOLUME = 0.15;
  static constexpr double LOW_VOLUME = 0.15;
  static constexpr double MIN_LEVEL_METER_BALANCE = 0.05;
  static constexpr double BIG_BET_TRIGGER = 1000;
  static constexpr double BIGWIN_MULT_AMOUNT = 2;
  static constexpr double HUGEWIN_MULT_AMOUNT = 10;
  static constexpr double MEGAWIN_MULT_AMOUNT = 0;
  static constexpr unsigned DIM_BACKGROUND_COLOUR = 0x000000;
  static constexpr double DIM_BACKGROUND_ALPHA = 0.4;
  // A jackpot window's alert: this many blinks, shown and hidden for these times.
  static constexpr int PROGRESSIVE_ALERT_CYCLES = 15;
  static constexpr Millis PROGRESSIVE_ALERT_ON = 120;
  static constexpr Millis PROGRESSIVE_ALERT_OFF = 80;

  static constexpr bool STOP_AUTOPLAY_AFTER_BONUS = false;
  static constexpr bool STOP_AUTOPLAY_AFTER_FREESPINS = false;
  static constexpr bool ANIMATE_LEVEL_CHANGE = true;
  static constexpr bool UPDATE_LEVEL_METER_ON_WIN_BEFORE_GAME_END = false;
  static constexpr bool SKIP_SPIN_POSSIBLE = true;
  static constexpr bool SKIP_FREESPIN_POSSIBLE = true;
  static constexpr bool SKIP_WIN_POSSIBLE = false;
  static constexpr bool FLASH_BUTTONS = true;

  // Reel-stop gaps: normal, while a scatter run is building, and before the last reel then.
  static constexpr Millis REEL_GAP = 200;
  static constexpr Millis ANTICIPATION_GAP = 700;
  static constexpr Millis LAST_REEL_ANTICIPATION_GAP = 1600;
  // Waits of the round end.
  static constexpr Millis LAST_FREE_SPIN_MIN_WAIT = 4500;
  static constexpr Millis NEXT_FREE_SPIN_AFTER_WIN = 1500;
  static constexpr Millis FREE_SPIN_METERS_DELAY = 500;
  static constexpr Millis FREE_SPINS_AWARD_EXTRA_DELAY = 2000;
  // The random pick bonus: how long the player has to pick, and the wait after it in free spins.
  static constexpr Millis RANDOM_PICK_TIMEOUT = 30000;
  static constexpr Millis RANDOM_PICK_FREE_SPIN_WAIT = 2500;
  // How long the banner holds the sticky-spins message.
  static constexpr Millis STICKY_MESSAGE_HOLD = 100;
  static constexpr int AUTOPLAY_UNLIMITED = 9999;
  static constexpr int AUTOPLAY_MAX_SPINS = 50;
  static constexpr int LOOP_FOREVER = 2147483647;
  static constexpr double SOUND_KEY_CODE = 83;  // "S"

  static inline const std::string GAME_NAME = "MainSlots";
  static inline const std::string COMMON = "Common";
};

// What the screen does when the win presentation reports "Wins Displayed" and "Win Display
// Finished".
struct AfterWinStep {
  static inline const std::string DO_FREE_SPIN_FX = "DoFreeSpinFx";
  static inline const std::string DO_BONUS_AFTER_FX = "DoBonusAfterFx";
  static inline const std::string DO_JUST_WIN_FX = "DoJustAfterSpinWinFx";
  static inline const std::string DO_FREE_SPIN = "DoFreeSpin";
  static inline const std::string DO_NOTHING = "DoNothing";
};

// The banner's texts.
struct MainSlotsMessages {
  static inline const TString LINE_WIN_MESSAGE{"LINE {1} PAYS {0}"};
  static inline const TString LINE_WIN_WITH_MULT_MESSAGE{"Line {1} X{2} Pays {0}"};
  static inline const TString TOTAL_WIN_MESSAGE{"TOTAL WIN "};
  static inline const TString FREESPIN_WIN_MESSAGE{"WIN "};
  static inline const TString STICKY_START_MESSAGE{""};
};

}  // namespace vt
