#include "games/SubAdvancedPick2Maths.h"

namespace vt {

AdvPickRules SubAdvancedPick2Maths::rules() {
  AdvPickRules rules;
  rules.numItems = 4;
  rules.winType = PickTypes::AddWins;
  rules.dualPickEnabled = false;
  rules.resultsMap = PickResults::table(1, 0);
  rules.playType = PickTypes::PickForX;
  rules.internalMaxPicks = 3;
  rules.minWins = 0;
  rules.randomPicks = true;
  // Four of these five are dealt; the fifth stays hidden.
  rules.winList = {3, 0, 7, 0, 2};
  rules.indexOf1stMultiplierType = 0;
  return rules;
}

}  // namespace vt
