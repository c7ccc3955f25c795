#pragma once
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace vt {

// The constants that make one machine's reel set: its catalogue group and assets, its geometry and
// the timing of its spins. The spin logic is the same for every machine.
struct ReelSetConfig {
  std::string group;
  // The machine's window picture; a required one is fetched without a presence test.
  bool frameRequired = false;
  std::string stopSound;
  std::string winSound;
  Rectangle symbolSize;
  std::vector<Point> reelCorners;
  std::vector<Point> overlayCorners;
  int interSpinPeriod = 0;  // ms between one reel settling and the next starting to settle
  double bounceOffset = 0;  // px the target symbols start below their resting place
  double bounceDuration = 0;  // ms of one settle
  // Spin-up of reel i: spinSpeed + i x spinSpeedStep px/s over spinDuration + i x spinDurationStep ms.
  int spinSpeed = 0, spinSpeedStep = 0;
  int spinDuration = 0, spinDurationStep = 0;
  std::string spinEaseName = "easeInBack";
  std::string bounceEaseName = "easeOutBack";
  int lastReelsBlurSpeed = 0;  // percent of the per-frame step while the last reel waits blurred
  int heldFlags = 0;  // entries of the held list at start
  std::vector<bool> useMask;  // per symbol id: hide the static symbol under its win animation
  // Whether normalDisplay also hides the dim boxes.
  bool normalDisplayAllDone = false;
  // Whether setHeldReelsTint tints only the reels the held list has entries for (else all reels).
  bool tintListedReelsOnly = false;
};

}  // namespace vt
