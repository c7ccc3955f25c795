#include "superpick/AdvPickRules.h"

namespace vt {

const PickResultsTable& AdvPickRules::defaultResultMap() {
  static const PickResultsTable table = PickResults::table(1, 0,
                                                           {
                                                               // wins, multiplier, free plays
                                                               {1, 1, 1},
                                                               {2, 2, 1},
                                                               {3, 2, 10},
                                                               {12, 1, 5},
                                                               {13, 1, 10},
                                                               {14, 2, 10},
                                                               {21, 1, 5},
                                                               {22, 1, 10},
                                                               {23, 2, 10},
                                                           });
  return table;
}

const std::vector<std::int32_t>& AdvPickRules::defaultWinTable() {
  static const std::vector<std::int32_t> values = {-1, 1, 7, 10, 2, 1, 5, 75, 1, 150, 1, 250};
  return values;
}

}  // namespace vt
