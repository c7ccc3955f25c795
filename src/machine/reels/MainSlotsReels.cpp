#include "machine/reels/MainSlotsReels.h"

#include "machine/MainSlotsLines.h"
#include "machine/reels/MainSlotsSymbolInfo.h"
#include "slots/wins/SequentialWinDisplay.h"

namespace vt {

MainSlotsReels::MainSlotsReels(IAssetAccess& assets, const PayTable& payTable, double holdTintColor,
                               double winTintColor, double backColor)
    : ReelSet(assets, payTable, Config(), makeParts(assets, payTable), holdTintColor, winTintColor, backColor) {}

ReelSet::Parts MainSlotsReels::makeParts(IAssetAccess& assets, const PayTable& payTable) {
  Parts parts;
  parts.lines = std::make_shared<MainSlotsLines>(assets, payTable);
  parts.symbolInfo = std::make_shared<MainSlotsSymbolInfo>(assets, Config().symbolSize);
  // Low lines, end mode 2 (lines hidden at the end), no wild preview, animations kept under reel
  // overlay 0, lines in the order given.
  parts.makeWinLogic = [](WinDisplays::Reels reels, std::vector<bool> mask, std::shared_ptr<IWinLines> winLines,
                          std::shared_ptr<Sound> winSound, ISymbolInfoPtr symbolInfo) -> std::shared_ptr<WinDisplays> {
    return std::make_shared<SequentialWinDisplay>(std::move(reels), std::move(mask), std::move(winLines),
                                                  std::move(winSound), std::move(symbolInfo), true,
                                                  WinDisplays::HIDE_LINES_AT_END, false, false, false);
  };
  return parts;
}

MainSlotsLines& MainSlotsReels::winLines() const { return static_cast<MainSlotsLines&>(*lineLayer()); }

}  // namespace vt
