#pragma once
#include <vector>

#include "slots/ReelStrip.h"
#include "slots/SymbolTypes.h"

namespace vt {

// The engine's own tables, used by a pay table whose machine does not replace them.
struct PayTableDefaults {
  static const std::vector<SymbolType>& symbolTypes();
  static const std::vector<SymbolPays>& pays();
  static const std::vector<RandomBonusAward>& randomBonusAwards();
  // One row per bonus id.
  static const std::vector<std::vector<bool>>& bonusTriggers();
  static const std::vector<std::vector<bool>>& reelMasks();
  static const std::vector<std::vector<bool>>& wildScatters();
  static const std::vector<std::vector<int>>& bonusFreeSpins();
  static const std::vector<StripLayout>& stripSets();
};

}  // namespace vt
