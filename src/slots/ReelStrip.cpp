/*
 * Stores the symbol ids of each reel and gives access to single entries by reel and stop. Reads
 * and writes of one entry both pass through checkCell first, so an index outside the layout fails
 * instead of touching other memory. Stops are not wrapped here; callers do that beforehand, for
 * example with wrapStop.
 */
#include "slots/ReelStrip.h"

#include <string>

#include "app/log/Loging.h"

namespace vt {

ReelStrip::ReelStrip(StripLayout layout) : _reels(std::move(layout)) {}

std::vector<int> ReelStrip::allSymbols() const {
  std::vector<int> symbols;
  for (const auto& reel : _reels) symbols.insert(symbols.end(), reel.begin(), reel.end());
  return symbols;
}

void ReelStrip::checkCell(int reel, int stop) const {
  if (!(reel >= 0 && reel < numReels())) badReel();
  // The reel is checked first because its length is needed to judge the stop.
  const auto length = static_cast<int>(_reels[static_cast<std::size_t>(reel)].size());
  if (stop < 0 || stop >= length)
    Loging::fail("Asked for stop " + std::to_string(stop) + " of reel " + std::to_string(reel) + ", which has " +
                 std::to_string(length) + " stops.");
}

int ReelStrip::stop2Symbol(const ReelAndStop& reelAndStop) const {
  checkCell(reelAndStop.reel, reelAndStop.stop);
  return _reels[static_cast<std::size_t>(reelAndStop.reel)][static_cast<std::size_t>(reelAndStop.stop)];
}

void ReelStrip::badReel() { Loging::fail("Asked for bad reel."); }

void ReelStrip::setSymbolAtStop(int symbol, int stop, int reel) {
  checkCell(reel, stop);
  _reels[static_cast<std::size_t>(reel)][static_cast<std::size_t>(stop)] = symbol;
}

// Copies the whole layout, so setSymbolAtStop on the clone leaves this set and its holders
// unchanged.
std::shared_ptr<ReelStrip> ReelStrip::clone() const { return std::make_shared<ReelStrip>(_reels); }

}  // namespace vt
