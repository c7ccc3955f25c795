#pragma once
#include "games/picklayers/PickLayers.h"

namespace vt {

// The gamble's backdrop and foreground layers: the pick screens' layer model under the gamble's
// rules (SubAdvancedPick3Tables), with the name the gamble gives a layer's display object.
class GambleLayers : public PickLayers {
 public:
  using PickLayers::PickLayers;
  const DisplayObjectPtr& display(int i) const { return picture(i); }
};

}  // namespace vt
