#pragma once
#include <array>

#include "slots/PayTableLookups.h"
#include "slots/ReelCells.h"
#include "slots/SlotsMaths.h"

namespace vt {

// The drawn screen read once per evaluation: the strip stop and the symbol of every cell, flat,
// indexed by PayTableLookups::cellIndex(reel, row) as the lookups' pay lines are.
struct SlotsMaths::Screen {
  static constexpr int MAX_REELS = PayTableLookups::MAX_REELS;
  static constexpr int MAX_ROWS = PayTableLookups::MAX_ROWS;

  int reels = 0;
  int rows = 0;
  std::array<int, PayTableLookups::MAX_CELLS> stops{};
  std::array<int, PayTableLookups::MAX_CELLS> symbols{};

  ReelAndStop stopAt(int cell) const {
    return {PayTableLookups::reelOf(cell), stops[static_cast<std::size_t>(cell)], PayTableLookups::rowOf(cell)};
  }
};

// One pay line's symbols, run and pay before any record is made of it.
struct SlotsMaths::LineEvaluation {
  const PayTableLookups::Line* line = nullptr;
  std::array<int, Screen::MAX_REELS> symbols{};
  RunResult run;
  const PayTableLookups::LinePay* pay = nullptr;
  double win = 0;
  bool wildInRun = false;  // only looked for in a paying run
};

}  // namespace vt
