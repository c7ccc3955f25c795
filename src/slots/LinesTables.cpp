#include "slots/Lines.h"

namespace vt {

const int Lines::ROW_TO_LINE_4[4] = {2, 0, 1, 3};
const int Lines::LINE_TO_ROW_4[4] = {1, 2, 0, 3};
// The three-row tables serve every row count but four.
const int Lines::ROW_TO_LINE_3[3] = {1, 0, 2};
const int Lines::LINE_TO_ROW_3[3] = {1, 0, 2};

}  // namespace vt
