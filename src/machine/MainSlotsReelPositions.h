#pragma once
#include "slots/ReelPositions.h"

namespace vt {

// This machine's reel positions: the engine's draw and cell mapping, plus sticky stepping (which
// nothing in this game calls).
class MainSlotsReelPositions : public ReelPositions {
 public:
  using ReelPositions::ReelPositions;

  // Every reel that is not held moves down one screen (numRows stops) while a whole screen fits
  // before the strip's end.
  void nextStickyReelPosition();
  // Every reel, held or not, gets a random stop within the first screen: 0 to numRows - 1.
  void resetStickyPositions();
};

}  // namespace vt
