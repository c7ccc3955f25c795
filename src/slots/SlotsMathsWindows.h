#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "slots/PayTable.h"
#include "slots/PayTableLookups.h"
#include "slots/ReelStrip.h"
#include "slots/SlotsMaths.h"

namespace vt {

// What every reel of one strip set shows from each of its stops: the symbols, strip stops and
// symbol bits of the rows, with the survey's figures of the window. A set never changes once built,
// so the windows are made once per set in use and a spin copies five of them instead of reading,
// wrapping and looking up every cell.
struct SlotsMaths::Windows {
  static constexpr int MAX_ROWS = PayTableLookups::MAX_ROWS;

  // The rows of one reel from one top stop. Rows beyond the machine's hold the blank cell (symbol
  // 0, stop 0, the bits of symbol 0), as a screen read leaves them.
  struct Window {
    std::array<int, MAX_ROWS> symbols{};
    std::array<int, MAX_ROWS> stops{};
    // The rows' cells as the screen's row lines list them, made here so that a read copies them.
    std::array<ReelAndStop, MAX_ROWS> cells{};
    std::array<PayTableLookups::SymbolBits, MAX_ROWS> bits{};
    // The cells listed among the screen's bonus cells, as bits line * MAX_REELS + reel (the line
    // that runs along the cell's row): or-ed over the reels, the bits list the survey in order.
    std::uint32_t bonusSlots = 0;
    std::uint8_t bonusCells = 0;  // the bits of bonusSlots
    // Byte i: the bonus cells counted on the screen whose symbol carries bonus id i (ids below
    // COUNTED_IDS). A byte holds at most MAX_ROWS, so the five reels' words add without carries.
    std::uint64_t screenCounts = 0;
    std::uint8_t flags = 0;      // every visible cell's flags
    std::uint8_t hideables = 0;  // visible cells whose symbol can hide
    bool untyped = false;        // a visible cell's symbol has no type
  };
  static constexpr int COUNTED_IDS = 8;

  // The table and set these windows were made for, held so that neither address can be reused.
  PayTablePtr table;
  ReelStripPtr set;
  std::vector<std::vector<Window>> reels;  // by reel, then top stop
  std::array<std::size_t, PayTableLookups::MAX_REELS> lengths{};  // reels[r].size(), read every spin
  // What the first two reels say of every line (PayTableLookups::firstCells), by the top stops of
  // reels 0 and 1, at top0 * (reel 1's length) + top1; empty where the lines' first three cells do
  // not all lie on reels 0 to 2. A pair's `linesOut` are the lines that end unpaid there or whose
  // run waits on its third cell; its tests, grouped by the symbol the waiting lines decide on, put
  // back the lines whose third cell goes on with it.
  struct ThirdCellTest {
    std::uint64_t lines = 0;
    int symbol = 0;
    bool takesWild = false;
  };
  struct FirstTwoReels {
    std::uint64_t linesOut = 0;
    std::uint32_t firstTest = 0;  // its tests: thirdCellTests[firstTest] up to the next pair's first
  };
  std::vector<FirstTwoReels> firstTwoReels;  // one more than the pairs: the last one closes the tests
  std::vector<ThirdCellTest> thirdCellTests;
  // Whether every bonus cell counted on the screen has an id below COUNTED_IDS, so that the reels'
  // screenCounts are the screen's whole count.
  bool countsEveryId = true;

  bool show(const PayTablePtr& forTable, const ReelStripPtr& forSet) const {
    return table == forTable && set == forSet;
  }
  // Makes the windows of `set` on `reels` reels of `rows` rows (1 to MAX_ROWS).
  Windows(PayTablePtr table, ReelStripPtr set, int reels, int rows);

 private:
  void tableFirstTwoReels();
  void addPair(const int* symbols, const PayTableLookups::SymbolBits* bits);
};

}  // namespace vt
