#pragma once
#include <string>
#include <vector>

#include "app/money/Money.h"
#include "slots/SymbolTypes.h"
#include "slots/WinResults.h"
#include "slots/wins/ScattersInfo.h"

namespace vt {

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
