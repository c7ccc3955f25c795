#pragma once
#include <vector>

#include "slots/Lines.h"

namespace vt {

class IAssetAccess;
class PayTable;

// This machine's pay-line layer: the pictures "Line1".."Line18" of group "MainSlots", each at its
// place over the reels, no tabs, and a preview that turns into the 2000-ms set of lines 1..n.
class MainSlotsLines : public Lines {
 public:
  // Where each line's picture sits (its top-left corner), in line order.
  static const std::vector<Position>& LinePositions();

  MainSlotsLines(IAssetAccess& assets, const PayTable& payTable);

 private:
  static Style style();
};

}  // namespace vt
