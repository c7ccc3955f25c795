#pragma once
#include <vector>

#include "games/effectslots/EffectSlotSettings.h"
#include "games/effectslots/SlotFxTrigger.h"

namespace vt {

// The main slot screen's effect slots as literal data: 30 backdrop rows and 70 foreground rows, in
// slot order. A row the tables do not carry is the default row (no chain; its picture, should one
// exist, shows at the origin and plays nothing).
const std::vector<EffectSlotSettings>& backDropSlotRows();
const std::vector<EffectSlotSettings>& foreGroundSlotRows();

// The two halves of the foreground rows: slots 0 to 26 and 27 to 69.
std::vector<EffectSlotSettings> foreGroundSlots0To26();
std::vector<EffectSlotSettings> foreGroundSlots27To69();

}  // namespace vt
