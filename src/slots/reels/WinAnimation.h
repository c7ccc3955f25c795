#pragma once
#include <memory>
#include <vector>

#include "platform/display/Container.h"
#include "slots/reels/ISymbolInfo.h"

namespace vt {

class Animation;

// The frame-sheet win animations of one reel: one sprite-strip player per animated row, for
// symbols that have a frame sheet and no effect chain. The reel ends it by dropping it, which
// ends its players.
class WinAnimation : public Container {
 public:
  bool TESTMODE = true;

  // `stop` is the strip position the reel shows in its top row now; `totalStops` its strip length.
  WinAnimation(ISymbolInfoPtr symbolInfo, int reelNum, const Rectangle& symbolSize, int stop, int totalStops);

  // Plays the symbol's frame sheet in the row showing strip position `stop`; nothing without one.
  void showAnimation(int stop, int symbol);

  const std::vector<std::shared_ptr<Animation>>& players() const { return _players; }

 private:
  int _reelNum;
  int _reelStop;
  int _totalStops;
  ISymbolInfoPtr _symbolInfo;
  Rectangle _symbolSize;
  std::vector<std::shared_ptr<Animation>> _players;
};

using WinAnimationPtr = std::shared_ptr<WinAnimation>;

}  // namespace vt
