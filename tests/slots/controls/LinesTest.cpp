/*
 * Checks the static mapping between screen rows and horizontal lines, both ways.
 */
#include <gtest/gtest.h>

#include "slots/Lines.h"

namespace vt {
namespace {

TEST(LinesTest, LineMapConvertsRowsAndHorizontalLines) {
  struct Case {
    int line, numRows;
    bool rowToLine;
    int expected;
  };
  const Case cases[] = {
      {0, 3, true, 1},  {1, 3, true, 0},  {2, 3, true, 2},  {3, 3, true, 0},   // outside gives 0
      {0, 4, true, 2},  {1, 4, true, 0},  {2, 4, true, 1},  {3, 4, true, 3},
      {0, 4, false, 1}, {1, 4, false, 2}, {2, 4, false, 0}, {3, 4, false, 3},
      {0, 3, false, 1}, {1, 3, false, 0}, {2, 3, false, 2}, {1, 5, true, 0},   // every row count but 4 uses three rows
      {-1, 3, true, 0}, {4, 4, false, 0}, {2, 1, true, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines::lineMap(c.line, c.numRows, c.rowToLine), c.expected)
        << "line " << c.line << ", rows " << c.numRows << (c.rowToLine ? "" : ", line to row");
}

TEST(LinesTest, TheTwoDirectionsAreInverse) {
  // Stays within range, since outside input would not come back: row 3 of three gives 0, which
  // maps to 1.
  for (int rows : {3, 4})
    for (int row = 0; row < rows; ++row) EXPECT_EQ(Lines::lineMap(Lines::lineMap(row, rows), rows, false), row);
}

}  // namespace
}  // namespace vt
