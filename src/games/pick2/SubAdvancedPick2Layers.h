#pragma once
#include <vector>

#include "games/pick2/PickLayer.h"

namespace vt {

// The effect layers of the 'ZUV OVOD URO' screen, twenty of each kind by layer number. Rows that
// are not listed are default rows without a chain: their pictures do not exist in this game.
struct SubAdvancedPick2Layers {
  static std::vector<PickLayer> backdrops();
  static std::vector<PickLayer> foregrounds();
};

}  // namespace vt
