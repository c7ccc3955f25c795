#pragma once
#include <string>
#include <vector>

#include "games/picklayers/PickLayers.h"
#include "superpick/PickItemFixture.h"

namespace vt::test {

// Layer rows for tests, one per trigger code: a 10 x 10 picture `prefix` + number in the catalogue,
// sliding right by 1 px per 10 ms for 5 s, repeating every 6 s; so a running layer moves, a paused
// one holds still and a reset one is back at x 0.
inline std::vector<PickLayer> slidingLayerRows(TestCatalogue& assets, const std::string& prefix,
                                               const std::vector<int>& codes) {
  std::vector<PickLayer> rows(PickLayers::NUM_LAYERS);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    assets.pictures[prefix + std::to_string(i)] = TestCatalogue::pixels(10, 10);
    rows[i].trigger = codes[i];
    rows[i].repeat = 6000;
    rows[i].chain = {PickEffectRecord{.effect = "moveLinear ", .duration = 5000, .end = {500, 0}}};
  }
  return rows;
}

}  // namespace vt::test
