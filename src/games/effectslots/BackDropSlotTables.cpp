// The 30 backdrop slots: above the background picture, below the reel set. Only backdrop 1 plays:
// the free-spin backdrop fades in at the award and holds until the series is over.
#include "games/effectslots/EffectSlotTables.h"

// Rows name only the fields that differ from the defaults; the others keep their default values.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vt {
namespace {

using T = SlotFxTrigger;

std::vector<EffectSlotSettings> rows() {
  std::vector<EffectSlotSettings> r(30);
  r[0] = {.trigger = T::FREE_SPINS, .visibleAtRest = false};
  r[1] = {.trigger = T::FREE_SPINS,
          .visibleAtRest = false,
          .chain = {{.effect = "fadeUp ", .duration = 500, .strength = 100, .sizeX = 960, .sizeY = 576,
                     .color = 0xFF00FF},
                    {.effect = "delay_SF ", .duration = 999999999, .after = "reset ", .sizeX = 960, .sizeY = 576,
                     .color = 0xFF00FF}}};
  r[2] = {.position = {.xPos = 294, .yPos = 448}, .trigger = T::FIXED_PERIOD};
  r[3] = {.position = {.xPos = 666, .yPos = 494}, .trigger = T::GAMESTART};
  r[4] = {.position = {.xPos = 138, .yPos = 495}, .trigger = T::GAMESTART};
  return r;
}

}  // namespace

const std::vector<EffectSlotSettings>& backDropSlotRows() {
  static const std::vector<EffectSlotSettings> table = rows();
  return table;
}

}  // namespace vt
