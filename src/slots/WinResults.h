#pragma once
#include <string>
#include <vector>

#include "app/money/Money.h"
#include "slots/ReelCells.h"
#include "slots/SymbolTypes.h"

namespace vt {

// One winning pay line.
struct WinLine {
  int number = 0;
  Money win;
  std::vector<ReelAndStop> stops;  // the cells of the run, reel 0 first
  int run = 0;
  std::vector<int> symbols;  // the symbol on every reel of the line
  int winSymbol = 0;
  std::vector<OptionalSymbol> winLineWilds;  // the wild on each reel inside the run, NaN elsewhere
};

// One horizontal row of the screen, numbered as the pay line that runs along it.
struct ScreenLine {
  int number = 0;
  std::vector<int> symbols;
  std::vector<ReelAndStop> stops;
};

// A cell of the screen that holds a symbol with a bonus id.
struct BonusSymbolCell {
  int symbol = 0;
  int line = 0;
  int reel = 0;
};

// The survey of the screen.
struct ScreenSymbols {
  std::vector<BonusSymbolCell> allSymbols;
  std::vector<ScreenLine> screenLines;
  bool stickyOnScreen = false;
  bool mainScatterOnScreen = false;
  int hideablesOnScreen = 0;
};

struct LineWinsResult {
  std::vector<WinLine> winingLines;
  Money winTotal;
  int maxRun = 0;
  std::vector<int> bonusSymbolRuns;      // by bonus id
  std::vector<double> bonusSymbolWins;   // by bonus id, cents
  bool bonusSetForAnimate = false;
  int endBonusSymbolRun = 0;
};

struct OnScreenWinsResult {
  double totalScatterWin = 0;
  int endBonusSymbolCount = 0;
  int collectables = 0;
  OptionalSymbol collectSymbol = NO_SYMBOL;
  std::vector<int> bonusSymbolRuns;           // by bonus id: count on screen
  std::vector<double> bonusSymbolWins;        // by bonus id, cents
  std::vector<OptionalSymbol> bonusSymbols;   // by bonus id: the id's symbol
  std::vector<OptionalSymbol> animateBonus;   // by bonus id: symbol to animate when triggered
  bool setForAnimate = false;
};

// The evaluation of one spin.
struct CalcWinResult {
  LineWinsResult lineResults;
  OnScreenWinsResult onScreenResults;
  std::vector<int> minimumRunsNeeded;  // by symbol id
  std::vector<ScreenLine> screenLines;
  Money winTotal;
  std::string bonusResult;
  Money progressiveWin;
  bool progressiveTriggered = false;
};

}  // namespace vt
