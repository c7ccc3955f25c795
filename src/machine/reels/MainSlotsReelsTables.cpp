#include "machine/reels/MainSlotsReels.h"

namespace vt {

const ReelSetConfig& MainSlotsReels::Config() {
  static const ReelSetConfig config = [] {
    ReelSetConfig c;
    c.group = "MainSlots";
    c.frameRequired = false;
    c.stopSound = "ReelStopSound";
    c.winSound = "WinSound";
    c.symbolSize = {0, 0, 121, 121};
    c.reelCorners = {{7, 7}, {144, 7}, {278, 7}, {414, 7}, {550, 7}};
    // Overlay 0 sits under the reels; the others cover the screen from its origin (the reel set
    // stands at 142, 57).
    c.overlayCorners = {{155, 397}, {-142, -57}, {-142, -57}, {-142, -57}, {-142, -57}};
    c.interSpinPeriod = 200;
    c.bounceOffset = 100;
    c.bounceDuration = 300;
    c.spinSpeed = 641;
    c.spinSpeedStep = -80;
    c.spinDuration = 700;
    c.spinDurationStep = 150;
    c.lastReelsBlurSpeed = 64;
    c.heldFlags = 7;
    c.useMask = std::vector<bool>(30, true);
    c.normalDisplayAllDone = false;
    return c;
  }();
  return config;
}

}  // namespace vt
