#include "games/picklayers/PickReplay.h"

namespace vt {

void PickReplay::start(const AdvPickMaths& maths) {
  const std::vector<std::int32_t>& saved = maths.getForcedPicks();
  _picks.assign(saved.begin(), saved.end());
}

void PickReplay::next(const std::vector<SuperPickItemPtr>& items, const AdvPickMaths& maths) {
  while (!_picks.empty() && !maths.gameOver()) {
    const std::int32_t n = _picks.front();
    _picks.pop_front();
    if (n < 0 || static_cast<std::size_t>(n) >= items.size()) continue;
    // The touch may end the game and drop the screen's list: the item is held for the call.
    const SuperPickItemPtr item = items[static_cast<std::size_t>(n)];
    if (item->State() != SuperPickItem::STATE_IS_IDLE) continue;
    item->mouseClick();
    return;
  }
}

}  // namespace vt
