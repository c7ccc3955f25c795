#include "superpick/AdvPickRules.h"
#include "superpick/BoardRules.h"

namespace vt {

// The board pays by the same results rows as the pick engine's default.
const PickResultsTable& BoardRules::defaultResultsMap() { return AdvPickRules::defaultResultMap(); }

const std::vector<TrailSetting>& BoardRules::defaultTrails() {
  static const std::vector<TrailSetting> trails = {
      // start, end, forks
      {0, 3, true},
      {4, 7, false},
      {8, 11, false},
  };
  return trails;
}

const std::vector<std::int32_t>& BoardRules::defaultPrizes() {
  //                                                square 0  1  2   3  4  5  6   7  8    9 10   11
  static const std::vector<std::int32_t> prizes = {0, 3, 7, 10, 2, 0, 5, 75, 0, 150, 0, 250};
  return prizes;
}

}  // namespace vt
