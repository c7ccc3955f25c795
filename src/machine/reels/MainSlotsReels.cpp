#include "machine/reels/MainSlotsReels.h"

#include "machine/MainSlotsLines.h"
#include "machine/reels/MainSlotsSymbolInfo.h"

namespace vt {

MainSlotsReels::MainSlotsReels(IAssetAccess& assets, const PayTable& payTable, double holdTintColor,
                               double winTintColor, double backColor)
    : ReelSet(assets, payTable, Config(), makeParts(assets, payTable), holdTintColor, winTintColor, backColor) {}

ReelSet::Parts MainSlotsReels::makeParts(IAssetAccess& assets, const PayTable& payTable) {
  Parts parts;
  parts.lines = std::make_shared<MainSlotsLines>(assets, payTable);
  parts.symbolInfo = std::make_shared<MainSlotsSymbolInfo>(assets, Config().symbolSize);
  return parts;
}

MainSlotsLines& MainSlotsReels::winLines() const { return static_cast<MainSlotsLines&>(*lineLayer()); }

void MainSlotsReels::showLines(int lines) { winLines().showLines(lines); }

void MainSlotsReels::showJustSelectedLine(int lines) { winLines().showUsersLines(lines); }

void MainSlotsReels::hideLinesAndResetTabs() {
  winLines().hideAllLines();
  winLines().resetTabs();
}

}  // namespace vt
