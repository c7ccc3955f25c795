#pragma once
#include <array>

#include "slots/ReelCells.h"
#include "slots/SlotsMaths.h"

namespace vt {

// The drawn screen read once per evaluation: the strip stop and the symbol of every cell.
struct SlotsMaths::Screen {
  static constexpr int MAX_REELS = 5;
  static constexpr int MAX_ROWS = 4;

  int reels = 0;
  int rows = 0;
  std::array<std::array<int, MAX_ROWS>, MAX_REELS> stops{};
  std::array<std::array<int, MAX_ROWS>, MAX_REELS> symbols{};

  int symbolAt(const ReelAndRow& cell) const { return symbols[cell.reel][cell.row]; }
  ReelAndStop stopAt(const ReelAndRow& cell) const { return {cell.reel, stops[cell.reel][cell.row], cell.row}; }
};

// One pay line's symbols, run and pay before any record is made of it.
struct SlotsMaths::LineEvaluation {
  std::array<int, Screen::MAX_REELS> symbols{};
  int cells = 0;
  RunResult run;
  double win = 0;
  bool wildInRun = false;
};

}  // namespace vt
