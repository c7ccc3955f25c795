/*
 * Holds the pay-line tables as rows per reel and expands them into reel-and-row cells. Each lookup
 * builds its layout on the first call and returns a reference to that same object from then on, so
 * callers may keep it.
 */
#include <initializer_list>

#include "slots/PayLineLayouts.h"

namespace vt {
namespace {

// Each line is written as the row on reels 0, 1, 2, ... in order.
LineLayout layout(std::initializer_list<std::initializer_list<int>> rowsByLine, std::size_t count = 0) {
  LineLayout lines;
  for (const auto& rows : rowsByLine) {
    // A count of zero means no limit; otherwise only the first count lines are taken.
    if (count && lines.size() == count) break;
    std::vector<ReelAndRow> cells;
    int reel = 0;
    for (const int row : rows) cells.push_back({reel++, row});
    lines.push_back(std::move(cells));
  }
  return lines;
}

// The order matters: the 15-line and 9-line layouts are the first entries of this table, so moving
// a line can change those too. The three horizontal lines come first as middle, top, bottom, which
// the three-row tables of Lines rely on.
const std::initializer_list<std::initializer_list<int>> LINES_30 = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {1, 2, 2, 2, 1},
    {1, 0, 0, 0, 1}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {0, 1, 1, 1, 0},
    {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 2, 1, 1, 1}, {2, 0, 1, 1, 1}, {2, 1, 2, 1, 2}, {0, 1, 0, 1, 0},
    {0, 1, 2, 2, 1}, {1, 2, 2, 1, 0}, {1, 0, 0, 1, 2}, {2, 1, 0, 0, 1}, {1, 1, 2, 1, 0}, {2, 2, 1, 0, 1},
    {1, 1, 0, 1, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {2, 1, 1, 1, 0}, {0, 1, 1, 1, 2}, {0, 0, 1, 2, 1},
};

}  // namespace

const LineLayout& PayLineLayouts::Lines30Lookup() {
  static const LineLayout lines = layout(LINES_30);
  return lines;
}

const LineLayout& PayLineLayouts::Lines15Lookup() {
  static const LineLayout lines = layout(LINES_30, 15);
  return lines;
}

const LineLayout& PayLineLayouts::LinesLookup() {
  static const LineLayout lines = layout(LINES_30, 9);
  return lines;
}

const LineLayout& PayLineLayouts::Lines10Lookup() {
  // Not a prefix of the 30-line table: the first six lines agree, but the seventh is {2, 2, 1, 0,
  // 0} here and {1, 0, 0, 0, 1} there.
  static const LineLayout lines = layout({
      {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
      {1, 2, 2, 2, 1}, {2, 2, 1, 0, 0}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2}, {0, 0, 1, 2, 2},
  });
  return lines;
}

const LineLayout& PayLineLayouts::Lines20Lookup() {
  static const LineLayout lines = layout({
      {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
      {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {2, 1, 1, 1, 2},
      {0, 1, 1, 1, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2},
      {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {0, 1, 2, 2, 2}, {2, 1, 0, 0, 0}, {1, 1, 0, 1, 1},
  });
  return lines;
}

const LineLayout& PayLineLayouts::Lines20Lookup4Rows() {
  // Rows run from 0 to 3. The horizontal lines come first as rows 1, 2, 0, 3, the same order as
  // LINE_TO_ROW_4 in Lines.
  static const LineLayout lines = layout({
      {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1},
      {2, 1, 0, 1, 2}, {0, 0, 1, 2, 3}, {3, 3, 2, 1, 0}, {1, 0, 0, 0, 1}, {2, 3, 3, 3, 2},
      {0, 1, 2, 3, 3}, {3, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {2, 3, 2, 1, 2}, {0, 1, 0, 1, 0},
      {3, 2, 3, 2, 3}, {1, 2, 1, 0, 1}, {2, 1, 2, 3, 2}, {0, 1, 1, 1, 0}, {3, 2, 2, 2, 3},
  });
  return lines;
}

const LineLayout& PayLineLayouts::ThreeReelLinesLookup() {
  // Each line has three cells, so code that reads a fourth or fifth reel cannot use this layout.
  static const LineLayout lines = layout({{1, 1, 1}, {0, 0, 0}, {2, 2, 2}});
  return lines;
}

}  // namespace vt
