#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

// One pick (or throw) of a saved game, as a save-state record holds it.
struct SavedPick {
  std::int64_t item = 0;
};

// The saved items that lie in [0, limit), in order. Saved state comes from outside the game, so an
// item out of that range is dropped with a log line naming `what` instead of reaching an array.
std::vector<std::int32_t> checkedSavedItems(const std::vector<SavedPick>& saved, std::int64_t limit,
                                            const std::string& what);

}  // namespace vt
