/*
 * Joins both halves of the foreground table on the first call and keeps the result for the life of
 * the program.
 */
#include "games/effectslots/EffectSlotTables.h"

namespace vt {

const std::vector<EffectSlotSettings>& foreGroundSlotRows() {
  static const std::vector<EffectSlotSettings> rows = [] {
    std::vector<EffectSlotSettings> all = foreGroundSlots0To26();
    std::vector<EffectSlotSettings> high = foreGroundSlots27To69();
    // Low half first: 27 + 43 rows make 70, and the index is the slot number.
    all.insert(all.end(), high.begin(), high.end());
    return all;
  }();
  return rows;
}

}  // namespace vt
