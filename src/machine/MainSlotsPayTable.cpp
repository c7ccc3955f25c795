#include "machine/MainSlotsPayTable.h"

namespace vt {

int MainSlotsPayTable::numReels() const { return static_cast<int>(stripLayouts().front().size()); }

std::vector<std::shared_ptr<ReelStrip>> MainSlotsPayTable::createReelLayouts() const {
  std::vector<std::shared_ptr<ReelStrip>> sets;
  for (const auto& layout : stripLayouts()) sets.push_back(std::make_shared<ReelStrip>(layout));
  return sets;
}

}  // namespace vt
