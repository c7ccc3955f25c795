#include "machine/MainSlotsReelPositions.h"

#include "platform/core/Random.h"

namespace vt {

void MainSlotsReelPositions::nextStickyReelPosition() {
  auto& stopList = stops();
  for (int reel = 0; reel < numReels(); ++reel) {
    if (heldReels()[static_cast<std::size_t>(reel)]) continue;
    auto& stop = stopList[static_cast<std::size_t>(reel)];
    if (stop < reelStrip()->getReelLength(reel) - numRows()) stop += numRows();
  }
}

void MainSlotsReelPositions::resetStickyPositions() {
  for (auto& stop : stops()) stop = static_cast<int>(Random::shared().index(static_cast<std::size_t>(numRows())));
}

}  // namespace vt
