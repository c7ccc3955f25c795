/*
 * Defines the integer codes that say when an effect slot plays and what its value window shows.
 * The dispatch compares a slot's trigger with the state of the round, and the value code then
 * selects the text written when the chain starts. Both sets are plain ints in structs, so they
 * compare directly with the numbers in a slot's settings. Two helpers group trigger codes: one
 * marks the slots that work through clones, the other tests a code against a short list.
 */
#pragma once
#include <algorithm>
#include <initializer_list>

namespace vt {

// When an effect slot of the main slot screen plays: one code per slot.
struct SlotFxTrigger {
  static constexpr int GAMESTART = 0;
  static constexpr int NO_TRIGGER = 1;
  static constexpr int FIXED_PERIOD = 2;
  static constexpr int RANDOM_PERIOD = 3;
  static constexpr int ANY_WIN = 4;
  // Judged on a single spin outside free spin mode, whereas BIG_WIN_AFTER_GAME_END is judged on
  // the total of the game.
  static constexpr int BIG_WIN = 5;
  static constexpr int RANDOM_LOSE = 6;
  static constexpr int SPIN = 7;
  static constexpr int FREE_SPINS = 8;
  static constexpr int FREE_SPIN_WIN = 9;
  static constexpr int SCATTER_WIN = 10;
  static constexpr int BONUS_GAME = 11;
  static constexpr int COLLECT_WIN = 12;
  static constexpr int COLLECTABLES = 13;
  static constexpr int START_FS_SCATTER_MULT = 14;
  static constexpr int REELHOLD_WILD = 15;
  static constexpr int REELHOLD_SCATTER = 16;
  static constexpr int FREESPIN_ENDBONUS = 17;
  static constexpr int SCATTER_SYMBOL_WIN = 18;
  static constexpr int BONUS_SYMBOL_WIN = 19;
  static constexpr int JACKPOT_SYMBOL_WIN = 20;
  static constexpr int SELECTED_SYMBOL_AFTER_SPIN = 21;
  static constexpr int SELECTED_SYMBOL_DURING_SPIN = 22;
  static constexpr int BIG_TOTAL_BET = 23;
  static constexpr int SMALL_TOTAL_BET = 24;
  static constexpr int MAX_LINES = 25;
  static constexpr int FREE_SPINS_RETRIGGER = 26;
  static constexpr int FREE_SPINS_END = 27;
  static constexpr int EACH_FREE_SPIN = 28;
  static constexpr int MAX_LINE_RUN = 29;
  // Tested at two moments after a spin, which divide the cases by whether a free spin is being
  // played.
  static constexpr int FS_WIN_MULTIPLIER_CHANGE = 30;
  static constexpr int START_NORMAL_STICKY = 31;
  static constexpr int END_STICKY = 32;
  static constexpr int PROGRESSIVE_TRIGGERED = 33;
  // The symbol is noted while the reels land, but its clones start only after the spin.
  static constexpr int SYMBOL_DURING_SPIN_DELAYED = 34;
  static constexpr int HIDDEN_SYM_REVEAL = 35;
  static constexpr int STICKY_SYM_REVEAL = 36;
  static constexpr int ANY_NORMAL_WIN = 37;
  // The three BEFORE codes start ahead of the after-spin slots and add nothing to the wait.
  static constexpr int BEFORE_ANY_WIN = 38;
  static constexpr int BEFORE_ANY_NORMAL_WIN = 39;
  static constexpr int BEFORE_FREE_SPIN_WIN = 40;
  static constexpr int BIG_WIN_AFTER_GAME_END = 41;
  static constexpr int WIN_AFTER_GAME_END = 42;
  static constexpr int HUGE_WIN_AFTER_GAME_END = 43;
  static constexpr int MEGA_WIN_AFTER_GAME_END = 44;
  static constexpr int AFTER_EACH_FREE_SPIN = 45;
  static constexpr int MAX_LINE_RUN_1 = 46;
  static constexpr int MAX_LINE_RUN_N = 47;
  static constexpr int ANY_HIDDEN_SYMBOLS_AFTER_SPIN = 48;
  static constexpr int FREE_BONUS = 49;
  static constexpr int LEVEL_CHANGE = 50;
  // Must follow the highest code when one is added.
  static constexpr int LAST = LEVEL_CHANGE;

  // Slots with these codes have one clone per reel cell instead of one picture.
  static constexpr bool isSymbolBound(int code) {
    // A new code for clones has to be added here as well as to the tests in the cell code that
    // start them.
    return code == SELECTED_SYMBOL_AFTER_SPIN || code == SELECTED_SYMBOL_DURING_SPIN ||
           code == SYMBOL_DURING_SPIN_DELAYED || code == ANY_HIDDEN_SYMBOLS_AFTER_SPIN;
  }
  // A linear search, which suits the short lists written at the call; an empty list gives false.
  static bool isOneOf(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
};

// What the value window of an effect slot shows; a slot without a type has no window.
struct ValueShowType {
  // Value codes start at 1. A slot without a window has an empty optional, not a code of 0.
  static constexpr int SHOW_WIN_VALUE = 1;
  static constexpr int SHOW_FREESPINS_AWARDED = 2;
  static constexpr int SHOW_FREESPINS_END_WIN = 3;
  static constexpr int SHOW_FS_MULTIPLER_VALUE = 4;
  static constexpr int SHOW_FS_SCAT_MULTIPLER_VALUE = 5;
  static constexpr int SHOW_WILD_MULTIPLER_VALUE = 6;
  static constexpr int SHOW_EXTRA_FREESPINS_AWARDED = 7;
  static constexpr int SHOW_NUMBER_OF_MAX_LINE_RUN_WINS = 8;
  static constexpr int SHOW_FREESPINS_AWARDED_BONUSWIN = 9;
  static constexpr int SHOW_GAME_LEVEL_DESCRIPTION = 10;
  static constexpr int SHOW_GENERIC_GAME_LEVEL_DESCRIPTION = 11;
  static constexpr int FREE_BONUS_COINS = 12;
  static constexpr int GAME_LEVEL_VALUE = 13;
};

}  // namespace vt
