/*
 * Keeps one stop per reel, the strip index shown in row 0, and redraws the stops of the free reels
 * for each spin. A draw reads flat copies of the holds and strip lengths, which setHeldReels and
 * changeReelStrip must keep in step with the hold list and the strip set. Held reels keep their
 * last stop, so holds have to be set before nextReelPositions to count in that draw. The query
 * methods add a row to a reel's stop and wrap past the end of the strip.
 */
#include "slots/ReelPositions.h"

#include "app/log/Loging.h"
#include "platform/core/Random.h"

namespace vt {

ReelPositions::ReelPositions(int numReels, ReelStripPtr reelStrip, int numRows)
    : _numReels(numReels), _numRows(numRows), _reelStrip(std::move(reelStrip)) {
  if (!(_numReels > 0)) Loging::fail("Tried to create a game with no reels.");
  // The set may carry more reels than the game plays; the surplus is not read.
  if (!(_reelStrip && _reelStrip->numReels() >= _numReels && _reelStrip->getReelLength(0) > 0)) Loging::fail("Tried to create a game with no reel stops.");
  _heldReels.assign(static_cast<std::size_t>(_numReels), false);
  _stops.assign(static_cast<std::size_t>(_numReels), 0);
  _held.assign(static_cast<std::size_t>(_numReels), 0);
  _lengths.assign(static_cast<std::size_t>(_numReels), 0);
  _drawSizes.assign(static_cast<std::size_t>(_numReels), 0);
  _draws.assign(static_cast<std::size_t>(_numReels), 0);
  readReelLengths();
  // Nothing is held yet, so this draws every reel and the stops can be queried before the first
  // spin.
  resetPositions();
}

// The free reels' stops are drawn as one batch, in reel order. Every spin draws, so the reel
// lengths are kept (a set never changes once built; they are read again when the set changes) and
// the batch buffers are sized once.
void ReelPositions::resetPositions() {
  auto& random = Random::shared();
  if (!_anyHeld) {
    random.indices(_lengths.data(), _lengths.size(), _draws.data());
    for (std::size_t reel = 0; reel < _lengths.size(); ++reel) _stops[reel] = static_cast<int>(_draws[reel]);
    return;
  }
  // Packs the lengths of the free reels together. With lengths 30, 32, 34 and reel 1 held, the
  // batch is 30, 34 and its two results go to reels 0 and 2.
  std::size_t free = 0;
  for (std::size_t reel = 0; reel < _lengths.size(); ++reel)
    if (!_held[reel]) _drawSizes[free++] = _lengths[reel];
  random.indices(_drawSizes.data(), free, _draws.data());
  // Restarts as a read cursor; this loop must skip the same reels as the one above, or results
  // would land on reels of another length.
  free = 0;
  for (std::size_t reel = 0; reel < _lengths.size(); ++reel)
    if (!_held[reel]) _stops[reel] = static_cast<int>(_draws[free++]);
}

void ReelPositions::readReelLengths() {
  for (int reel = 0; reel < _numReels; ++reel)
    _lengths[static_cast<std::size_t>(reel)] = static_cast<std::size_t>(_reelStrip->getReelLength(reel));
}

void ReelPositions::nextReelPositions() { resetPositions(); }

ReelAndStop ReelPositions::position2Stop(const ReelAndRow& cell) const {
  const int length = _reelStrip->getReelLength(cell.reel);
  return {cell.reel, wrapStop((*this)[cell.reel] + cell.row, length), cell.row};
}

// Reel r's rows start at stops[r * stride], so the caller's array must reach (reels - 1) * stride
// + rows entries. A reel of 32 stopped at 30 gives 30, 31, 0, 1 for four rows.
void ReelPositions::visibleStops(int reels, int rows, int stride, int* stops) const {
  if (reels > _numReels) (void)(*this)[reels - 1];  // fails as asking for that reel does
  for (int reel = 0; reel < reels; ++reel) {
    const int first = _stops[static_cast<std::size_t>(reel)];
    const int length = static_cast<int>(_lengths[static_cast<std::size_t>(reel)]);
    int* reelStops = stops + reel * stride;
    for (int row = 0; row < rows; ++row) reelStops[row] = wrapStop(first + row, length);
  }
}

const int* ReelPositions::topStops(int reels) const {
  if (reels > _numReels) (void)(*this)[reels - 1];  // fails as asking for that reel does
  return _stops.data();
}

std::string ReelPositions::toString() const {
  std::string text;
  for (const int stop : _stops) text += std::to_string(stop) + ", ";
  return text;
}

void ReelPositions::setHeldReels(const ReelHolds& heldReels) {
  _heldReels.assign(static_cast<std::size_t>(_numReels), false);
  // A shorter list leaves the remaining reels free, and surplus entries are ignored.
  for (std::size_t i = 0; i < _heldReels.size() && i < heldReels.size(); ++i) _heldReels[i] = heldReels[i];
  _anyHeld = false;
  for (std::size_t i = 0; i < _heldReels.size(); ++i) {
    _held[i] = _heldReels[i] ? 1 : 0;
    _anyHeld |= _heldReels[i];
  }
}

void ReelPositions::changeReelStrip(ReelStripPtr reelStrip) {
  if (!(reelStrip && reelStrip->numReels() >= _numReels)) Loging::fail("Asked for bad reel.");
  _reelStrip = std::move(reelStrip);
  // Holds are dropped with the old set, but the stops stay until the next draw. position2Stop
  // wraps them to the new length: stop 40 reads as 8 on a strip of 32.
  _heldReels.assign(static_cast<std::size_t>(_numReels), false);
  _held.assign(static_cast<std::size_t>(_numReels), 0);
  _anyHeld = false;
  readReelLengths();
}

int ReelPositions::operator[](int reel) const {
  if (!(reel >= 0 && reel < _numReels)) Loging::fail("Asked for bad reel.");
  return _stops[static_cast<std::size_t>(reel)];
}

}  // namespace vt
