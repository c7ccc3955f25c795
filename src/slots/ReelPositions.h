#pragma once
#include <cstdint>

#include "slots/IReelPositions.h"

namespace vt {

// The engine's reel positions: one uniformly random stop per reel that is not held, drawn with the
// shared Random source's index(length), reels in order 0 to n - 1.
class ReelPositions : public IReelPositions {
 public:
  ReelPositions(int numReels, ReelStripPtr reelStrip, int numRows = 3);

  void nextReelPositions() override;
  void rigResult(const std::vector<int>&) override {}
  ReelAndStop position2Stop(const ReelAndRow& reelAndRow) const override;
  void visibleStops(int reels, int rows, int stride, int* stops) const override;
  const int* topStops(int reels) const override;
  std::string toString() const override;
  void setHeldReels(const ReelHolds& heldReels) override;
  void changeReelStrip(ReelStripPtr reelStrip) override;

  int operator[](int reel) const override;
  int numReels() const override { return _numReels; }
  const ReelStripPtr& reelStrip() const override { return _reelStrip; }
  const ReelHolds& heldReels() const { return _heldReels; }

 protected:
  int numRows() const { return _numRows; }
  std::vector<int>& stops() { return _stops; }

 private:
  void resetPositions();
  void readReelLengths();

  int _numReels;
  int _numRows;
  ReelStripPtr _reelStrip;
  ReelHolds _heldReels;
  std::vector<int> _stops;
  // What every draw reads, kept flat: the holds as bytes (a vector<bool> is slow to index) and the
  // reel lengths of the current set.
  std::vector<std::uint8_t> _held;
  bool _anyHeld = false;
  std::vector<std::size_t> _lengths;
  std::vector<std::size_t> _drawSizes;  // the lengths of the free reels, for one batch draw
  std::vector<std::size_t> _draws;
};

}  // namespace vt
