#include "slots/Lines.h"

#include <span>

namespace vt {

int Lines::lineMap(int line, int numRows, bool screenLineToWinLine) {
  const std::span<const int> table = numRows == 4 ? std::span<const int>(screenLineToWinLine ? ROW_TO_LINE_4 : LINE_TO_ROW_4)
                                                  : std::span<const int>(screenLineToWinLine ? ROW_TO_LINE_3 : LINE_TO_ROW_3);
  return line >= 0 && static_cast<std::size_t>(line) < table.size() ? table[static_cast<std::size_t>(line)] : 0;
}

}  // namespace vt
