#include "machine/paytable/PayTableSymbol.h"

namespace vt {

const PayTableSymbol::PayTextLayout PayTableSymbol::FIVE_REELS_WITH_PAIRS{
    "5 - {0}x\n4 - {1}x\n3 - {2}x\n2 - {3}x\n{4}", {5, 4, 3, 2}, 15, 18, 8};
const PayTableSymbol::PayTextLayout PayTableSymbol::FIVE_REELS{"5 - {0}x\n4 - {1}x\n3 - {2}x\n{3}", {5, 4, 3}, 17,
                                                                18, 4};
const PayTableSymbol::PayTextLayout PayTableSymbol::OTHER_REEL_COUNTS{"\n3 - {0}x\n2 - {1}x\n{2}", {3, 2}, 17, 12, 4};

}  // namespace vt
