#pragma once
#include <string>
#include <vector>

#include "slots/ReelCells.h"
#include "slots/ReelStrip.h"

namespace vt {

// Held reels, one flag per reel; true keeps the reel's stop on the next draw.
using ReelHolds = std::vector<bool>;

// The stop of every reel on the strip set in use (the strip index shown in the top row), with the
// random draw of new stops and the mapping of a screen cell to its strip stop.
class IReelPositions {
 public:
  virtual ~IReelPositions() = default;

  // Draws a new stop for every reel that is not held.
  virtual void nextReelPositions() = 0;
  // Accepts a list of stops and ignores it (kept for forced outcomes, which this game has none of).
  virtual void rigResult(const std::vector<int>& resultStops) = 0;
  // stop = (stop of the reel + row) mod length of the reel in the current set.
  virtual ReelAndStop position2Stop(const ReelAndRow& reelAndRow) const = 0;
  // The stops of rows 0 to rows - 1 of reels 0 to reels - 1, as position2Stop gives them, in one
  // call (the evaluation reads every visible cell of every spin): reel r's at stops[r * stride + row].
  virtual void visibleStops(int reels, int rows, int stride, int* stops) const {
    for (int reel = 0; reel < reels; ++reel)
      for (int row = 0; row < rows; ++row) stops[reel * stride + row] = position2Stop({reel, row}).stop;
  }
  // For positions whose every visible cell is at (the reel's stop + row) mod the reel's length, as
  // the engine's are: the stops of reels 0 to reels - 1, in place (valid until the next draw or
  // change of set), so that a screen read can work out the cells itself. Other positions return
  // nullptr; their cells are read through visibleStops.
  virtual const int* topStops(int /*reels*/) const { return nullptr; }
  // The stops in reel order, each followed by ", " (diagnostic logging).
  virtual std::string toString() const = 0;
  virtual void setHeldReels(const ReelHolds& heldReels) = 0;
  // Makes the given set current and clears every hold; the stops stay as they are.
  virtual void changeReelStrip(ReelStripPtr reelStrip) = 0;

  // The current stop of a reel.
  virtual int operator[](int reel) const = 0;
  virtual int numReels() const = 0;
  virtual const ReelStripPtr& reelStrip() const = 0;
};

}  // namespace vt
