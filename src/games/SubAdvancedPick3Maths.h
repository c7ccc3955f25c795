#pragma once
#include "superpick/AdvPickMaths.h"

namespace vt {

// The rules of the 'DOUBLE OR NOTHING' gamble: four face-down cards dealt from five doublings and
// five losses, picked until a loss or a collect. The stake is the round's win, already credited,
// so the game reports the net change: stake x (2^k - 1) after k doublings and a collect, minus the
// stake after a loss.
class SubAdvancedPick3Maths : public AdvPickMaths {
 public:
  SubAdvancedPick3Maths(Money balance, Money bonus) : AdvPickMaths(balance, bonus, rules()) {}

  static AdvPickRules rules();
};

}  // namespace vt
