#pragma once
#include <memory>
#include <vector>

#include "slots/wins/WinSequence.h"

namespace vt {

// The live win presentation of this machine (see WinSequence), optionally opening with the wilds
// of the winning runs animated before the lines are shown.
class SequentialWinDisplay : public WinSequence {
 public:
  static constexpr int PREVIEW_WILD_WINS = 6;

  SequentialWinDisplay(Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines,
                       std::shared_ptr<Sound> winSnd, std::shared_ptr<ISymbolInfo> symbolInfo, bool defaultLowLines,
                       int endMode, bool previewWilds, bool defaultAnimOverReelOverlayZero,
                       bool displayWinLinesByValue);

 protected:
  bool linesByValue() const override { return _displayWinLinesByValue; }
  bool beforeAllLines() override;
  void otherStep(int state) override;
  bool skipsToScatters(int state) const override { return state == PREVIEW_WILD_WINS; }

 private:
  bool _previewWildWins;
  bool _displayWinLinesByValue;
};

}  // namespace vt
