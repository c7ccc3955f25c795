#pragma once

namespace vt {

// How the win presentation reveals hidden symbols (0 none, 1 per symbol, 2 per reel, 3 all reels
// at once, 4 per symbol in random order, 5 by distance, 6 in reverse order). The presentation sets
// it when it is made; the slot maths only asks whether hidden symbols are revealed per reel.
struct HiddenRevealMode {
  static constexpr int PER_REEL = 2;
  static inline int current = 4;
};

}  // namespace vt
