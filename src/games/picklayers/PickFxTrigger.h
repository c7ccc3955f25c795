#pragma once
#include <initializer_list>
#include <vector>

namespace vt {

// When an effect layer of a pick screen starts its chain: once or repeating from the moment the
// layer is built, never, or at one of the pick events. Codes 12 to 15 belong to dual-pick games;
// no layer of this machine starts on them.
struct PickFxTrigger {
  static constexpr int GAMESTART = 0;
  static constexpr int GAMESTART_NONSTOP = 1;
  static constexpr int NO_TRIGGER = 2;
  static constexpr int FIXED_PERIOD = 3;
  static constexpr int RANDOM_PERIOD = 4;
  static constexpr int PICK_SELECTED = 5;
  static constexpr int PICK_BEFORERESULT = 6;
  static constexpr int PICK_WIN = 7;
  static constexpr int PICK_WIN_START = 8;
  static constexpr int PICK_LOSE = 9;
  static constexpr int PICK_LOSE_START = 10;
  static constexpr int GAME_END = 11;
  static constexpr int MULTIPLIER_PICK_ERROR = 12;
  static constexpr int QUANTITY_PICK_ERROR = 13;
  static constexpr int MULTIPLIER_PICK = 14;
  static constexpr int QUANTITY_PICK = 15;
};

// One moment of play at which layers start and stop: the code that starts a layer, and the codes
// of running layers that go on running through it (every other running layer is stopped).
struct PickFxMoment {
  int start;
  std::vector<int> keep;
  bool gameEnd = false;

  bool keeps(int code) const {
    for (int k : keep)
      if (k == code) return true;
    return false;
  }
};

}  // namespace vt
