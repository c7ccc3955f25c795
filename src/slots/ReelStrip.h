#pragma once
#include <memory>
#include <vector>

#include "slots/ReelCells.h"

namespace vt {

// Symbol ids of every reel, reel 0 first, each in stop order.
using StripLayout = std::vector<std::vector<int>>;

// One set of reel strips: for each reel the cyclic list of symbol ids it carries. The index of a
// symbol in its reel is its stop; after the last stop comes stop 0. A set is shared data: reel
// positions and reel views hold it, and it never changes once built (the pay table's overlay set is
// built as a modified clone).
class ReelStrip {
 public:
  explicit ReelStrip(StripLayout layout);

  // Every symbol of every reel, reel 0 first.
  std::vector<int> allSymbols() const;
  // The symbol at a reel and stop; the row is ignored. A stop outside the reel fails.
  int stop2Symbol(const ReelAndStop& reelAndStop) const;
  int getReelLength(int reelId) const {
    if (static_cast<unsigned>(reelId) >= _reels.size()) badReel();
    return static_cast<int>(_reels[static_cast<std::size_t>(reelId)].size());
  }
  int numReels() const { return static_cast<int>(_reels.size()); }
  // Replaces one entry (used on a clone only).
  void setSymbolAtStop(int symbol, int stop, int reel);
  std::shared_ptr<ReelStrip> clone() const;
  const StripLayout& reels() const { return _reels; }

 private:
  void checkCell(int reel, int stop) const;
  [[noreturn]] static void badReel();

  StripLayout _reels;
};

using ReelStripPtr = std::shared_ptr<const ReelStrip>;

// stop % length, without the division for a stop already on the reel (nearly every cell of a
// screen: only the rows that wrap past the strip's end need it).
inline int wrapStop(int stop, int length) { return stop >= 0 && stop < length ? stop : stop % length; }

}  // namespace vt
