#pragma once
#include "slots/SymbolTypes.h"

namespace vt {

// What one symbol id is in the current spin: its kind from the pay table and its part in the
// spin's evaluation.
struct CurrentSymbolInfo {
  bool isScatter = false;
  // A scatter with a bonus id: how many the screen shows; otherwise 0.
  int scatterRun = 0;
  // Not a scatter, and the symbol of at least one winning line.
  bool isSymLineWin = false;
  // Sticky, while sticky symbols are shown.
  bool stickySymOn = false;
  bool isFxSymbol = false;
  bool isSticky = false;
  OptionalSymbol bonusID = NO_SYMBOL;
};

// The reels a symbol query covers, from `min` up to but not including `max`.
struct ReelRange {
  int max = 0;
  int min = 0;
};

}  // namespace vt
