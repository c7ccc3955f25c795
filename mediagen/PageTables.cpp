// What the screens show under the pictures laid on them, and the plates behind the texts that
// have no window of their own.
#include <string_view>

#include "Page.h"

namespace vt::media {
namespace {

constexpr PageLayer LAYERS[] = {
    {"SubAdvancedPick2", "Background", 0, 0, "always"},
    {"SubAdvancedPick2", "BackDrops0", 0, 0, "always: the haze over the top of the screen"},
    {"SubAdvancedPick2", "BackDrops1", 0, 0, "always: the sparkles"},
    {"SubAdvancedPick2", "BackDrops5", 0, 0,
     "from 550 ms after a pick for 4 s, while the pick's reveal (its swelling card and its result) shows"},
};

constexpr TextPlate PLATES[] = {
    {"SubAdvancedPick3", "Background", 263, 437, 434, 81, 0xFFF3D6,
     "behind the red rule text (ink 269-691 x 442-512), which its carrier picture leaves on the scene; between the "
     "\"Press At Any Time\" panel (to x 262) and the bonus-win window (from x 775), below the collect bar (to y 435)"},
};

}  // namespace

std::vector<PageLayer> pageLayers(const std::string& game) {
  std::vector<PageLayer> layers;
  for (const PageLayer& layer : LAYERS)
    if (layer.game == game) layers.push_back(layer);
  if (layers.empty()) layers.push_back({"*", "Background", 0, 0, "the screen's background"});
  return layers;
}

std::span<const TextPlate> textPlates() { return PLATES; }

}  // namespace vt::media
