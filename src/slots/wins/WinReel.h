#pragma once
#include <vector>

#include "slots/reels/Reel.h"
#include "slots/wins/IWinReel.h"
#include "slots/wins/WinDisplays.h"

namespace vt {

// A reel of the reel set as the win presentations see it.
class WinReel : public IWinReel {
 public:
  explicit WinReel(ReelPtr reel) : _reel(std::move(reel)) {}
  // The presentations' view of a reel set's reels, in reel order.
  static WinDisplays::Reels of(const std::vector<ReelPtr>& reels) {
    WinDisplays::Reels views;
    for (const auto& reel : reels) views.push_back(std::make_shared<WinReel>(reel));
    return views;
  }

  void animateSymbol(int symbolStop, int symbol, double winDisplayTime, bool useMask) override {
    _reel->animateSymbol(symbolStop, symbol, winDisplayTime, useMask);
  }
  void maskSymbol() override { _reel->maskSymbol(); }
  void stopShowingWin(bool allDone) override { _reel->stopShowingWin(allDone); }
  void dimReel(bool on) override { _reel->dimReel(on); }
  bool reelDimmerExists() const override { return _reel->reelDimmerExists(); }
  void replaceDisplayedSymbol(int symbol, int row) override { _reel->replaceDisplayedSymbol(symbol, row); }

 private:
  ReelPtr _reel;
};

}  // namespace vt
