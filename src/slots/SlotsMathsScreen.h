#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "slots/PayTableLookups.h"
#include "slots/ReelCells.h"
#include "slots/SlotsMaths.h"
#include "slots/SlotsMathsWindows.h"

namespace vt {

// The drawn screen read once per evaluation: the strip stop, the symbol and the symbol's flags of
// every cell, flat, indexed by PayTableLookups::cellIndex(reel, row) as the lookups' pay lines are.
// The survey, the screen counts and every pay line read these arrays, so each cell's symbol is
// looked up in the pay table's tables once per spin rather than once per line through it.
struct SlotsMaths::Screen {
  static constexpr int MAX_REELS = PayTableLookups::MAX_REELS;
  static constexpr int MAX_ROWS = PayTableLookups::MAX_ROWS;

  int reels = 0;
  int rows = 0;
  // Left unset here, as every spin makes a Screen: each read fills all MAX_CELLS cells, the cells
  // beyond the machine's reels and rows blank (symbol 0, stop 0, the bits of symbol 0).
  std::array<int, PayTableLookups::MAX_CELLS> stops;
  std::array<int, PayTableLookups::MAX_CELLS> symbols;
  std::array<PayTableLookups::SymbolBits, PayTableLookups::MAX_CELLS> bits;  // of each cell's symbol
  // Read from the set's windows where they have it: what reels 0 and 1 say of the lines
  // (Windows::FirstTwoReels and its third-cell tests).
  bool knowsFirstTwoReels = false;
  std::uint64_t linesOut = 0;
  const Windows::ThirdCellTest* thirdCellTests = nullptr;
  const Windows::ThirdCellTest* thirdCellTestsEnd = nullptr;
  // Likewise the screen's counts by bonus id, byte i for id i (SlotsMathsWindows.h), and the flags
  // of every visible cell.
  bool knowsScreenCounts = false;
  std::uint64_t screenCounts = 0;
  std::uint8_t seen = 0;

  int screenCount(int id) const { return static_cast<int>((screenCounts >> (8 * id)) & 0xFF); }
  // Of the `wanted` lines, those that may pay on a screen read from the windows: the ones the first
  // two reels leave in, and the waiting ones whose third cell, on reel 2, goes on with their symbol.
  // Each test reads reel 2's rows at once, for every line it holds.
  std::uint64_t linesPastFirstTwoReels(const PayTableLookups& lookups, std::uint64_t wanted) const {
    const auto third = static_cast<std::size_t>(PayTableLookups::cellIndex(2, 0));
    unsigned wildRows = 0;
#pragma GCC unroll 4
    for (std::size_t row = 0; row < MAX_ROWS; ++row)
      wildRows |= static_cast<unsigned>((bits[third + row].flags & PayTableLookups::WILD) != 0) << row;
    std::uint64_t lines = wanted & ~linesOut;
    for (const auto* test = thirdCellTests; test != thirdCellTestsEnd; ++test) {
      unsigned rows = test->takesWild ? wildRows : 0;
#pragma GCC unroll 4
      for (std::size_t row = 0; row < MAX_ROWS; ++row)
        rows |= static_cast<unsigned>(symbols[third + row] == test->symbol) << row;
      lines |= wanted & test->lines & lookups.linesThroughThirdCells(rows);
    }
    return lines;
  }
  // Blanks every cell of reels `reel` to MAX_REELS - 1.
  void blankFrom(int reel, const std::array<PayTableLookups::SymbolBits, PayTableLookups::MAX_CELLS>& blank) {
    for (auto cell = static_cast<std::size_t>(PayTableLookups::cellIndex(reel, 0)); cell < symbols.size(); ++cell) {
      symbols[cell] = 0;
      stops[cell] = 0;
      bits[cell] = blank[cell];
    }
  }

  ReelAndStop stopAt(int cell) const {
    return {PayTableLookups::reelOf(cell), stops[static_cast<std::size_t>(cell)], PayTableLookups::rowOf(cell)};
  }
  std::uint8_t flags(int cell) const { return bits[static_cast<std::size_t>(cell)].flags; }
  // Whether the cell is listed among the screen's bonus cells.
  bool isSurveyed(int cell) const {
    return ((bits[static_cast<std::size_t>(cell)].surveyedReels >> PayTableLookups::reelOf(cell)) & 1) != 0;
  }
};

// One pay line's run and pay before any record is made of it.
struct SlotsMaths::LineEvaluation {
  const PayTableLookups::Line* line = nullptr;
  RunResult run;
  const PayTableLookups::LinePay* pay = nullptr;
  double win = 0;
  unsigned wilds = 0;  // bit k: a wild on the line's k-th cell
};

// Resizes a vector the evaluation refills every spin; one that already has the size (nearly
// always) is left alone without a call.
template <class T>
[[gnu::always_inline]] inline void setSize(std::vector<T>& values, std::size_t count) {
  if (values.size() != count) values.resize(count);
}

// Sets a per-id vector of the result to `count` copies of `value`. The evaluation refills the same
// vectors every spin: a vector already of that size is overwritten in place.
template <class T>
[[gnu::always_inline]] inline void refill(std::vector<T>& values, std::size_t count, const T& value) {
  setSize(values, count);
  for (T& entry : values) entry = value;
}

}  // namespace vt
