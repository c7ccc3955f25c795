#pragma once
#include "superpick/AdvPickMaths.h"

namespace vt {

// The rules of the 'ZUV OVOD URO' bonus: four hidden prizes dealt from 3, 0, 7, 0, 2 in a new
// random order each game, three picks, and a win of the stake (the slot round's total bet) times
// the sum of the three values picked.
class SubAdvancedPick2Maths : public AdvPickMaths {
 public:
  SubAdvancedPick2Maths(Money balance, Money bonus) : AdvPickMaths(balance, bonus, rules()) {}

  static AdvPickRules rules();
};

}  // namespace vt
