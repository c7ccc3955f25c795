#include "superpick/SavedPick.h"

#include "app/log/Loging.h"

namespace vt {

std::vector<std::int32_t> checkedSavedItems(const std::vector<SavedPick>& saved, std::int64_t limit,
                                            const std::string& what) {
  std::vector<std::int32_t> items;
  for (const SavedPick& pick : saved) {
    if (pick.item >= 0 && pick.item < limit) {
      items.push_back(static_cast<std::int32_t>(pick.item));
    } else {
      Loging::log("Saved " + what + " " + std::to_string(pick.item) + " is out of range and was dropped.");
    }
  }
  return items;
}

}  // namespace vt
