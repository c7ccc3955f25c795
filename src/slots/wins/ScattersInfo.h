#pragma once
#include <vector>

#include "slots/SymbolTypes.h"
#include "slots/WinResults.h"

namespace vt {

// The scatter summary of one spin, as the slot screen hands it to the win presentation. Lists by
// bonus id hold NaN where an id has no entry.
struct ScattersInfo {
  std::vector<ScreenLine> screenLines;
  double totalScatterWin = 0;  // cents: scatter and collectable wins
  bool setForAnimate = false;  // a bonus symbol count reached a trigger
  std::vector<OptionalSymbol> animateBonusSym;  // the symbol to animate in place of a triggered bonus symbol
  std::vector<int> bonusSymbolRuns;             // count on the screen
  std::vector<double> bonusSymbolWins;          // scatter win, cents
  std::vector<OptionalSymbol> bonusSymbols;     // the id's symbol
  int collectables = 0;
  OptionalSymbol collectSymbol = NO_SYMBOL;

  bool hasScatterWin() const { return totalScatterWin > 0; }
};

}  // namespace vt
