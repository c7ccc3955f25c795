#pragma once
#include <string>
#include <vector>

#include "app/money/Money.h"
#include "slots/SymbolTypes.h"
#include "slots/WinResults.h"

namespace vt {

// The scatter summary of one evaluated spin, handed unchanged to the win presentation.
struct ScattersInfo {
  std::vector<ScreenLine> screenLines;  // 0 the middle row, 1 the top row, 2 the bottom row
  double totalScatterWin = 0;
  bool setForAnimate = false;
  std::vector<OptionalSymbol> animateBonusSym;  // by bonus id
  std::vector<int> bonusSymbolRuns;             // by bonus id, at most 5
  std::vector<double> bonusSymbolWins;          // by bonus id, cents
  std::vector<OptionalSymbol> bonusSymbols;     // by bonus id: the symbol that carries it
  int collectables = 0;
  OptionalSymbol collectSymbol = NO_SYMBOL;

  bool hasScatterWin() const { return totalScatterWin > 0; }
};

// The slot screen's summary of the current spin.
struct SpinWinSummary {
  bool winDisplay = false;  // something to present: a win or a trigger to animate
  std::vector<WinLine> winingLines;
  Money amount;
  std::string bonusResult;
  Money progressiveWin;
  bool progressiveTriggered = false;
};

}  // namespace vt
