#include "slots/LineTabs.h"

namespace vt {

// Top edges of the tabs, row k of a side for its k-th tab. They are built like the line positions
// of a 133-px row under a 10-px top: 10 - 16 + 66.5 k (k = 1, 3, 5: the centre of row 0, 1, 2, less
// half the 32-px tab height), moved by multiples of 23 px (half the 46-px tab spacing), some
// further by 7 px.
const double LineTabs::START_SPECIAL[10] = {193.5, 53.5, 310.5, 7.5, 356.5, 99.5, 264.5, 147.5, 239.5, 402.5};
const double LineTabs::END_SPECIAL[10] = {-15.5, 170.5, 262.5, 30.5, 333.5, 76.5, 287.5, 379.5, 122.5, 216.5};
const double LineTabs::START_30[15] = {193.5, 60.5,  326.5, 14.5,  372.5, 239.5, 147.5, 106.5,
                                       280.5, 37.5,  216.5, 170.5, 349.5, 83.5,  303.5};
const double LineTabs::END_30[15] = {326.5, 372.5, 14.5,  60.5,  193.5, 147.5, 239.5, 280.5,
                                     106.5, 83.5,  170.5, 303.5, 37.5,  349.5, 216.5};

}  // namespace vt
