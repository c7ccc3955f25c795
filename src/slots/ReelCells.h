#pragma once

namespace vt {

// One cell of the screen: reel 0 to 4 from the left, row 0 at the top.
struct ReelAndRow {
  int reel = 0;
  int row = 0;
  bool operator==(const ReelAndRow&) const = default;
};

// A cell together with the strip index of the symbol it shows; `row` repeats the cell's row.
struct ReelAndStop {
  int reel = 0;
  int stop = 0;
  int row = 0;
  bool operator==(const ReelAndStop&) const = default;
};

}  // namespace vt
