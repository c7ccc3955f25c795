/*
 * Builds the rule set that the constructor passes to its base class; being static, it can run
 * before the base object exists.
 */
#include "games/SubAdvancedPick3Maths.h"

namespace vt {

AdvPickRules SubAdvancedPick3Maths::rules() {
  AdvPickRules rules;
  rules.numItems = 4;
  rules.winType = PickTypes::MultiplyOrLose;
  rules.dualPickEnabled = false;
  rules.resultsMap = PickResults::table(1, 0,
                                        {
                                            // wins, multiplier, free plays
                                            {0, 0, 0},
                                            {1, 1, 2},
                                            {2, 0, 0},
                                            {3, 1, 2},
                                            {4, 0, 0},
                                            {5, 1, 2},
                                            {6, 0, 0},
                                            {7, 1, 2},
                                            {8, 0, 0},
                                            {9, 1, 2},
                                        });
  rules.playType = PickTypes::PickUntilLose;
  // Without effect: the play type is not "PickForX".
  rules.internalMaxPicks = 4;
  rules.minWins = 0;
  rules.randomPicks = true;
  // Places alternate in step with the result rows above: even ones hold -1 beside a 0, 0 row, odd
  // ones hold 2 beside a 1, 2 row. An inserted entry would shift that pairing.
  rules.winList = {-1, 2, -1, 2, -1, 2, -1, 2, -1, 2};
  rules.indexOf1stMultiplierType = 0;
  return rules;
}

}  // namespace vt
