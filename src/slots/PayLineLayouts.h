#pragma once
#include <vector>

#include "slots/ReelCells.h"

namespace vt {

// A pay-line layout: each line a list of cells, one per reel in reel order.
using LineLayout = std::vector<std::vector<ReelAndRow>>;

// The engine's constant line tables.
struct PayLineLayouts {
  static const LineLayout& Lines30Lookup();
  static const LineLayout& Lines10Lookup();
  static const LineLayout& Lines20Lookup();
  static const LineLayout& Lines20Lookup4Rows();
  static const LineLayout& Lines15Lookup();
  static const LineLayout& LinesLookup();
  static const LineLayout& ThreeReelLinesLookup();
};

}  // namespace vt
