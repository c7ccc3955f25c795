#include "pickThree/PickThreeRules.h"

namespace vt {

const std::vector<PickPrize>& PickThreeRules::defaultResults() {
  // multiplier, free plays; the fifth row lies beyond the four items until a shuffle deals it.
  static const std::vector<PickPrize> prizes = {{0, 0}, {3, 0}, {0, 0}, {10, 0}, {20, 0}};
  return prizes;
}

const std::vector<bool>& PickThreeRules::defaultWins() {
  static const std::vector<bool> wins = {false, true, false, true, true};
  return wins;
}

}  // namespace vt
