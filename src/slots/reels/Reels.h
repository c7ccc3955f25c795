#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "slots/SymbolTypes.h"
#include "slots/reels/ReelSet.h"

namespace vt {

// The template machine's reel window, for machines built on the slot engine: five reels of
// 120 x 133 cells (120 x 100 unless the pay table has three rows) in the group "slot", whose frame
// picture is required. Every reel spins up alike, 700 px/s over 1000 ms, so all reach full speed
// in the same frame; the reels then land 500 ms apart (a 250 ms wait and a 250 ms settle each).
// Its companions are the template's symbol information and pay-line layer, and the presentation
// that reveals hidden, super and sticky wilds.
class Reels : public ReelSet {
 public:
  Reels(IAssetAccess& assets, const PayTable& payTable, double holdTintColor = std::nan(""),
        double winTintColor = std::nan(""), double backColor = std::nan(""));

  const std::vector<ReelPtr>& theReels() const { return reels(); }
  // Redraws at once every cell of the overlay grid that holds a symbol with `replacementSym`.
  void resetHiddenSymbols(const SymbolOverlay& overlay, int replacementSym);
  Lines& winLines() const { return *lineLayer(); }

  // The cell depends on the pay table's row count.
  static ReelSetConfig Config(const PayTable& payTable);

 private:
  static Parts makeParts(IAssetAccess& assets, const PayTable& payTable);
};

}  // namespace vt
