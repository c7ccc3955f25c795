#include "machine/MainSlotsLines.h"

namespace vt {

// Built from a 121-px row, a 7-px top offset, 9-px thick lines and a 34-px line spacing:
// y = 7 - 4.5 + 60.5 k + d (k = 1, 3, 5 for rows 0, 1, 2; d = 0 or +-34); x is 3 or 19.
const std::vector<MainSlotsLines::Position>& MainSlotsLines::LinePositions() {
  static const std::vector<Position> TABLE = {
      {3, 184},   // 1: 1 1 1 1 1
      {3, 63},    // 2: 0 0 0 0 0
      {3, 305},   // 3: 2 2 2 2 2
      {3, 29},    // 4: 0 1 2 1 0
      {3, 63},    // 5: 2 1 0 1 2
      {3, 218},   // 6: 1 2 2 2 1
      {3, 63},    // 7: 1 0 0 0 1
      {3, 97},    // 8: 0 2 2 2 0
      {19, 63},   // 9: 2 0 0 0 2
      {19, 29},   // 10: 0 0 1 2 2
      {19, 29},   // 11: 2 2 1 0 0
      {19, 63},   // 12: 0 1 1 1 0
      {19, 63},   // 13: 1 0 1 2 1
      {19, 63},   // 14: 1 2 1 0 1
      {19, 63},   // 15: 0 2 1 1 1
      {3, 63},    // 16: 2 0 1 1 1
      {19, 184},  // 17: 2 1 2 1 2
      {19, 63},   // 18: 0 1 0 1 0
  };
  return TABLE;
}

}  // namespace vt
