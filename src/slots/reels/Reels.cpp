#include "slots/reels/Reels.h"

#include "slots/Lines.h"
#include "slots/PayTable.h"
#include "slots/reels/BaseSymbolInfo.h"
#include "slots/wins/SequenceWithHiddenWilds.h"

namespace vt {

namespace {
// The presentation's settings: reveal cells half overlapped, no delayed replacement of hidden
// symbols, hidden symbols revealed by mode 5 and sticky ones by mode 3.
constexpr double REVEAL_OVERLAP_FACTOR = 0.5;
constexpr int HIDDEN_REVEAL_MODE = 5;
constexpr int STICKY_REVEAL_MODE = 3;
}  // namespace

Reels::Reels(IAssetAccess& assets, const PayTable& payTable, double holdTintColor, double winTintColor,
             double backColor)
    : ReelSet(assets, payTable, Config(payTable), makeParts(assets, payTable), holdTintColor, winTintColor, backColor) {}

ReelSet::Parts Reels::makeParts(IAssetAccess& assets, const PayTable& payTable) {
  Parts parts;
  parts.lines = std::make_shared<Lines>(assets, payTable);
  parts.symbolInfo = std::make_shared<BaseSymbolInfo>(assets, Config(payTable).symbolSize);
  // Low lines, end mode 2 (lines hidden at the end), animations over reel overlay 0, lines by value.
  parts.makeWinLogic = [](WinDisplays::Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines,
                          std::shared_ptr<Sound> winSound, ISymbolInfoPtr symbolInfo) -> std::shared_ptr<WinDisplays> {
    return std::make_shared<SequenceWithHiddenWilds>(
        std::move(reels), std::move(mask), std::move(winLines), std::move(winSound), std::move(symbolInfo), true,
        WinDisplays::HIDE_LINES_AT_END, true, true, REVEAL_OVERLAP_FACTOR, std::nan(""), HIDDEN_REVEAL_MODE,
        STICKY_REVEAL_MODE);
  };
  return parts;
}

void Reels::resetHiddenSymbols(const SymbolOverlay& overlay, int replacementSym) {
  if (winLogic()) winLogic()->replaceSymbols(overlay, replacementSym);
}

}  // namespace vt
