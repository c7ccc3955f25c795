#include "slots/PayTable.h"
#include "slots/reels/Reels.h"

namespace vt {

ReelSetConfig Reels::Config(const PayTable& payTable) {
  ReelSetConfig c;
  c.group = "slot";
  c.frameRequired = true;
  c.stopSound = "stop";
  c.winSound = "win";
  c.symbolSize = payTable.numRows() == 3 ? Rectangle{0, 0, 120, 133} : Rectangle{0, 0, 120, 100};
  c.reelCorners = {{20, 12}, {160, 12}, {300, 12}, {440, 12}, {580, 12}};
  c.overlayCorners = c.reelCorners;
  c.interSpinPeriod = 250;
  c.bounceOffset = 100;
  c.bounceDuration = 250;
  // The same spin-up for every reel: an end distance of 700 px, its quarter mark at 175 px.
  c.spinSpeed = 700;
  c.spinSpeedStep = 0;
  c.spinDuration = 1000;
  c.spinDurationStep = 0;
  c.lastReelsBlurSpeed = 100;
  c.heldFlags = 5;
  // Symbols 14 and 16 keep their static picture under their win animations.
  c.useMask = std::vector<bool>(24, true);
  c.useMask[14] = false;
  c.useMask[16] = false;
  c.normalDisplayAllDone = true;
  c.tintListedReelsOnly = true;
  return c;
}

}  // namespace vt
