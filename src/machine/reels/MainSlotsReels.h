#pragma once
#include <cmath>
#include <memory>

#include "slots/reels/ReelSet.h"

namespace vt {

class MainSlotsLines;

// This machine's reel window: five reels of 121 x 121 cells in the group "MainSlots", its pay-line
// layer and symbol information. Reels land 200 ms apart after a 300 ms settle of 100 px; reel i
// spins up at 641 - 80 i px/s over 700 + 150 i ms.
class MainSlotsReels : public ReelSet {
 public:
  MainSlotsReels(IAssetAccess& assets, const PayTable& payTable, double holdTintColor = std::nan(""),
                 double winTintColor = std::nan(""), double backColor = std::nan(""));

  MainSlotsLines& winLines() const;

  static const ReelSetConfig& Config();

 private:
  static Parts makeParts(IAssetAccess& assets, const PayTable& payTable);
};

}  // namespace vt
