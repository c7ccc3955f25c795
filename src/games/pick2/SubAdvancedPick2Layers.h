#pragma once
#include <vector>

#include "games/picklayers/PickLayer.h"
#include "games/picklayers/PickLayerRules.h"

namespace vt {

// The effect layers of the 'ZUV OVOD URO' screen, twenty of each kind by layer number. Rows that
// are not listed are default rows without a chain: their pictures do not exist in this game.
struct SubAdvancedPick2Layers {
  static std::vector<PickLayer> backdrops();
  static std::vector<PickLayer> foregrounds();
  // Only backdrops 4 to 6 and foregrounds 0 to 9 take part in play. A pick moment pauses, starts or
  // stops a backdrop, and stops, then starts, a foreground; animated layers start hidden.
  static PickLayerRules backdropRules();
  static PickLayerRules foregroundRules();
};

}  // namespace vt
