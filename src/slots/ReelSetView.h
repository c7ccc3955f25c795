/*
 * Forwards the overlays' questions to a reel set that it co-owns, so the set lives at least as
 * long as the view.
 */
#pragma once
#include <memory>

#include "slots/IReelSetView.h"
#include "slots/reels/ReelSet.h"

namespace vt {

// A reel set as the overlays drawn over the reels see it.
class ReelSetView : public IReelSetView {
 public:
  explicit ReelSetView(std::shared_ptr<ReelSet> reels) : _reels(std::move(reels)) {}

  BitmapPtr getSymbolImage(int symbol) const override { return _reels->getSymbolImage(symbol); }
  const Rectangle& getSymbolSize() const override { return _reels->getSymbolSize(); }
  Point getReelPositionCoOrds(int reelNum) const override { return _reels->getReelPositionCoOrds(reelNum); }
  std::shared_ptr<ISymbolInfo> firstReelSymbolInfo() const override {
    // The first reel answers for the set; a set without reels gives null, which callers must
    // handle.
    return _reels->reels().empty() ? nullptr : _reels->reels().front()->symbolInfo();
  }
  // A plain pointer that carries no ownership.
  const DisplayObject* reelSetDisplay() const override { return _reels.get(); }

 private:
  std::shared_ptr<ReelSet> _reels;
};

}  // namespace vt
