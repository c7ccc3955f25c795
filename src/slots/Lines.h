#pragma once

namespace vt {

// The shared conversion between screen rows and horizontal pay lines. The first pay lines of every
// pay table are its horizontal lines: on three rows the middle, top and bottom row; on four rows
// rows 1, 2, 0 and 3.
class Lines {
 public:
  Lines() = delete;

  // With screenLineToWinLine, `line` is a screen row (0 = top) and the answer its horizontal line's
  // index; otherwise the reverse. An index outside the table gives 0.
  static int lineMap(int line, int numRows, bool screenLineToWinLine = true);

 private:
  static const int ROW_TO_LINE_4[4];
  static const int LINE_TO_ROW_4[4];
  static const int ROW_TO_LINE_3[3];
  static const int LINE_TO_ROW_3[3];
};

}  // namespace vt
