/*
 * Supplies the names a game's result is reported under, looked up by their position in one fixed
 * list.
 */
#include "slots/SlotsMaths.h"

namespace vt {

const std::vector<std::string>& SlotsMaths::resultsMap() {
  // The order matters: a line run of n symbols sits at index n, so three in a row is 3 and "NoWin"
  // fills both 0 and 1. RANDOM_BONUS_RESULT (40) relies on "RandomBonus1" keeping its place.
  static const std::vector<std::string> names = {
      "NoWin",           "NoWin",           "TwoInARow",         "ThreeInARow",      "FourInARow",
      "FiveInARow",      "OneScatter",      "TwoScatter",        "ThreeScatter",     "FourScatter",
      "FiveScatter",     "OneBonusSymbol",  "TwoBonusSymbol",    "ThreeBonusSymbol", "FourBonusSymbol",
      "FiveBonusSymbol", "OneBonusASymbol", "TwoBonusASymbol",   "ThreeBonusASymbol", "FourBonusASymbol",
      "FiveBonusASymbol", "OneBonusBSymbol", "TwoBonusBSymbol",  "ThreeBonusBSymbol", "FourBonusBSymbol",
      "FiveBonusBSymbol", "OneBonusCSymbol", "TwoBonusCSymbol",  "ThreeBonusCSymbol", "FourBonusCSymbol",
      "FiveBonusCSymbol", "OneJackpotSymbol", "TwoJackpotSymbol", "ThreeJackpotSymbol", "FourJackpotSymbol",
      "FiveJackpotSymbol", "FreeSpinEnd",    "ShowHelp",          "ShowMenu",         "BigWin",
      "RandomBonus1",    "RandomBonus2",    "RandomBonus3",      "RandomBonus4",     "RandomBonus5",
  };
  return names;
}

}  // namespace vt
