/*
 * Puts one extra step in front of the stepped win presentation it inherits. The wilds are animated
 * under the state PREVIEW_WILD_WINS with the step timer set to their longest time, and otherStep
 * then turns that state into allLinesPhase, leaving other states to the base class.
 */
#include "slots/wins/SequentialWinDisplay.h"

#include "slots/wins/WinDisplayEvents.h"

namespace vt {

SequentialWinDisplay::SequentialWinDisplay(Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines,
                                           std::shared_ptr<Sound> winSnd, std::shared_ptr<ISymbolInfo> symbolInfo,
                                           bool defaultLowLines, int endMode, bool previewWilds,
                                           bool defaultAnimOverReelOverlayZero, bool displayWinLinesByValue)
    : WinSequence(std::move(reels), std::move(mask), std::move(winLines), std::move(winSnd), std::move(symbolInfo),
                  defaultLowLines, endMode, defaultAnimOverReelOverlayZero),
      _previewWildWins(previewWilds),
      _displayWinLinesByValue(displayWinLinesByValue) {}

bool SequentialWinDisplay::beforeAllLines() {
  if (!_previewWildWins) return false;
  const int t = animateWildWinSymbols(winLines());
  setState(PREVIEW_WILD_WINS);
  // Wilds of 600 and 900 ms give a step of 900; without wilds the state is still entered, with 0
  // ms.
  restartStepTimer(t);
  hideNormalSymbols();
  if (defaultAnimOverReelOverlayZero()) moveReelOverlayZ(LayerPosition::BOTTOM);
  return true;
}

void SequentialWinDisplay::otherStep(int state) {
  if (state == PREVIEW_WILD_WINS)
    allLinesPhase();
  else
    WinSequence::otherStep(state);
}

}  // namespace vt
