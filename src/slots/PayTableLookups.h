#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "slots/ReelCells.h"
#include "slots/SymbolTypes.h"

namespace vt {

class PayTable;

// Flat copies of a pay table's symbol, pay and line tables, made once when the table is built.
// Evaluating a spin reads every screen symbol and 18 or more pay lines; simulations and par sheets
// do that millions of times, so the evaluation reads one small record per symbol and one array of
// cell indices per line here instead of walking the table's nested vectors through its checked
// getters. A pay table's tables do not change once it is built, so these copies stay valid for the
// table's life (a new strip set changes which symbols are drawn, not what a symbol is).
class PayTableLookups {
 public:
  static constexpr int MAX_REELS = 5;
  static constexpr int MAX_ROWS = 4;
  static constexpr int MAX_CELLS = MAX_REELS * MAX_ROWS;
  static constexpr int MAX_RUN = MAX_REELS;
  static constexpr int MAX_LINES = 64;  // the longest layout has 30

  static constexpr unsigned ROW_MASKS = 1u << MAX_ROWS;  // sets of rows, bit r for row r

  // A screen cell as one index into a flat screen: reel * MAX_ROWS + row.
  static constexpr int cellIndex(int reel, int row) { return reel * MAX_ROWS + row; }
  // Cells are never negative; unsigned arithmetic makes these a shift and a mask.
  static constexpr int reelOf(int cell) { return static_cast<int>(static_cast<unsigned>(cell) / MAX_ROWS); }
  static constexpr int rowOf(int cell) { return static_cast<int>(static_cast<unsigned>(cell) % MAX_ROWS); }

  // Bits of SymbolBits::flags.
  enum Flag : std::uint8_t {
    WILD = 1 << 0,
    // Carries a bonus id and is not the jackpot symbol: its line run counts only itself.
    LINE_BONUS = 1 << 1,
    STICKY = 1 << 2,
    MAIN_SCATTER = 1 << 3,
    CAN_HIDE = 1 << 4,
    COLLECTABLE = 1 << 5,
    // Counted on the screen (scatter mode or dual mode).
    COUNTS_ON_SCREEN = 1 << 6,
    // Not a wild, and a run of it alone neither pays nor triggers (a symbol with a pays entry).
    ALONE_UNPAID = 1 << 7,
  };

  // What a line run of one symbol and one length pays and triggers.
  struct LinePay {
    int multiplier = 0;      // times the stake per line (0 for a length the pay table has no entry for)
    bool triggers = false;   // the run triggers the symbol's bonus id
  };

  // The two bytes that every screen cell and line reads about its symbol.
  struct SymbolBits {
    std::uint8_t flags = 0;
    // Bit r set: a cell of this symbol on reel r is listed among the screen's bonus cells (the
    // symbol has a bonus id of the machine and the id's reel mask leaves reel r open).
    std::uint8_t surveyedReels = 0;
  };

  // What else the evaluation asks about one symbol.
  struct SymbolInfo {
    bool lineSymbol = true;  // pays on lines: not a scatter-mode symbol, or a dual-mode one
    int bonusId = -1;        // -1 for none
    // Not a wild, and runs of it of one and two cells neither pay nor trigger (a symbol with a
    // pays entry): a line deciding on it pays only if its run reaches a third cell.
    bool shortRunsUnpaid = false;
  };

  // What the evaluation asks about one bonus id.
  struct BonusInfo {
    OptionalSymbol symbol = NO_SYMBOL;  // the symbol that carries the id, NaN for none
    std::uint64_t triggers = 0;         // bit c - 1 set: a count (or run) of c triggers the id
    // That symbol's type, copied here for the per-id passes of every evaluation; `typed` is false
    // where the symbol has none, and the table's own checked look-up then fails as it would.
    SymbolType type;
    bool typed = false;

    // count - 1 taken unsigned: one comparison rejects counts below 1 and above 64.
    // Both tests are made and and-ed, not short-circuited: the count comes from the drawn screen.
    bool triggeredBy(int count) const {
      const auto bit = static_cast<unsigned>(count - 1);
      return (bit < 64) & (((triggers >> (bit & 63)) & 1) != 0);
    }
  };

  // One pay line: its cells as flat screen indices, reel 0 first.
  struct Line {
    std::array<std::uint8_t, MAX_REELS> cells{};
    int length = 0;
  };

  PayTableLookups() = default;
  // Reads the table's getters, so the table must be built up to its line layout and bonus rows.
  PayTableLookups(const PayTable& table, const std::vector<SymbolType>& types,
                  const std::vector<std::vector<ReelAndRow>>& lineLayout, int maxLines);

  // A symbol the table has no type for fails in each of these as the table's own look-up does.
  const SymbolBits& bits(int symbol) const {
    if (static_cast<unsigned>(symbol) >= _symbolCount) unknownType();
    return _bits[static_cast<std::size_t>(symbol)];
  }
  std::uint8_t flags(int symbol) const { return bits(symbol).flags; }
  // The unchecked form for a screen read that fails once, after every cell: no bits for a
  // symbol without a type.
  bool hasType(int symbol) const { return static_cast<unsigned>(symbol) < _symbolCount; }
  SymbolBits bitsOrNone(int symbol) const { return hasType(symbol) ? _bits[static_cast<std::size_t>(symbol)] : SymbolBits{}; }
  bool is(int symbol, Flag flag) const { return (flags(symbol) & flag) != 0; }
  bool isWild(int symbol) const { return is(symbol, WILD); }
  const SymbolInfo& symbol(int symbol) const {
    if (static_cast<unsigned>(symbol) >= _symbolCount) unknownType();
    return _symbols[static_cast<std::size_t>(symbol)];
  }
  // A bonus id the table has no rows for fails as the table's own look-up does.
  const BonusInfo& bonus(int id) const {
    if (static_cast<unsigned>(id) >= _bonuses.size()) unknownBonusId(id);
    return _bonuses[static_cast<std::size_t>(id)];
  }
  // The bonus ids, lowest first, that some symbol of the table carries or that have a symbol. Every
  // other id never counts, pays or triggers: most machines give a symbol to two of their six ids,
  // so the per-id passes of an evaluation walk this list rather than every id.
  const std::vector<int>& liveBonusIds() const { return _liveBonusIds; }
  // The pay of a run; a symbol without a pays entry fails as the table's own calcSymbolWin does
  // (the pays are checked before the type, in the order the table's own getters are asked).
  const LinePay& linePay(int symbol, int run) const {
    if (static_cast<unsigned>(symbol) >= _paysCount) unknownPays();
    if (static_cast<unsigned>(symbol) >= _symbolCount) unknownType();
    if (static_cast<unsigned>(run) > static_cast<unsigned>(MAX_RUN)) return NO_PAY;
    return _pays[static_cast<std::size_t>(symbol * (MAX_RUN + 1) + run)];
  }
  // The winning run of a line of `length` cells from reel 0 and the symbol it pays as, read from a
  // flat screen of symbols and of their bits (bits(symbol) of every cell, looked up once per
  // screen); `wilds` gets bit k for a wild on the line's k-th cell. The rules of runOf, worked out
  // with masks over all MAX_REELS cells of the line (a shorter line's unused cells are cell 0,
  // read and masked off): the screen is new every spin, so a loop that stops where its symbols say
  // would mispredict on most lines. Inline: the evaluation runs it for every line that may pay.
  RunResult run(const int* screen, const SymbolBits* screenBits, const std::uint8_t* cells, int length,
                unsigned& wilds) const;
  // The same for a line's symbols in a list of their own, reel 0 first (each looked up as reached).
  RunResult run(const int* symbols, int length) const {
    return runOf(length, [&](int i) { return symbols[i]; }, [&](int i) { return flags(symbols[i]); });
  }
  // What the first two cells of a line say about its run. ENDS_UNPAID: the run stops before the
  // third cell and runs that short of its symbol neither pay nor trigger. ON_THIRD_CELL: the run
  // reaches the third cell, and unless it goes on there it ends unpaid the same way; it goes on
  // where the third cell holds `symbol`, or a wild when `takesWild`. MAY_PAY: anything else (the run
  // is worked out in full).
  struct FirstCells {
    enum Reach : std::uint8_t { MAY_PAY, ENDS_UNPAID, ON_THIRD_CELL };
    Reach reach = MAY_PAY;
    bool takesWild = false;
    int symbol = 0;
  };
  // The run rules below, cut short at the third cell. Most lines of most screens end unpaid so;
  // the evaluation passes them by without working out their run and pay.
  FirstCells firstCells(const int* screen, const SymbolBits* screenBits, const Line& line) const;
  // The lines among 0 to count - 1 whose run may pay or trigger, as a mask: bit n for line n. A line
  // goes when its first cells end it unpaid, or its run waits on a third cell that does not go on.
  std::uint64_t linesThatMayPay(const int* screen, const SymbolBits* screenBits, int count) const;
  // Whether every line's first three cells lie on reels 0, 1 and 2: what the first two cells say
  // then depends on the stops of reels 0 and 1 alone, and can be tabled by them, the third-cell
  // tests reading reel 2's rows through linesThroughThirdCells.
  bool startsOnFirstThreeReels() const { return _startsOnFirstThreeReels; }
  // The lines whose third cell lies on reel 2 in one of the rows of `rows` (bit r for row r).
  std::uint64_t linesThroughThirdCells(unsigned rows) const { return _linesThroughThirdCells[rows & (ROW_MASKS - 1)]; }
  // Lines 0 to count - 1 as such a mask. Inline: every evaluation starts from it. A line the table
  // does not have fails here, before any line is evaluated.
  std::uint64_t firstLines(int count) const {
    if (count > lineCount()) badLine(static_cast<unsigned>(lineCount()));
    return count <= 0 ? 0 : ~std::uint64_t{0} >> (MAX_LINES - count);
  }
  int lineCount() const { return static_cast<int>(_lines.size()); }
  // A line may name a cell beyond the machine's reels and rows; such a cell reads as symbol 0. These
  // are the bits of a flat screen whose every cell holds symbol 0: the start of every screen read,
  // before its visible cells are filled in.
  const std::array<SymbolBits, MAX_CELLS>& blankScreenBits() const { return _blankBits; }
  // Whether lines 0 to rows - 1 are the screen's rows, each across every reel from reel 0 (so on
  // nearly every machine): the survey of the screen, which reads those lines, can then be made while
  // the screen is read. lineOfRow gives the line that runs along a row.
  bool surveyLinesAreRows() const { return _surveyLinesAreRows; }
  int lineOfRow(int row) const { return _lineOfRow[static_cast<std::size_t>(row)]; }
  // The machine's reels and rows, as its pay table gave them when it was built.
  int reels() const { return _reels; }
  int rows() const { return _rows; }
  // A line the table does not have fails as the table's own line2Positions does.
  const Line& line(int number) const {
    if (static_cast<unsigned>(number) >= _lines.size()) badLine(static_cast<unsigned>(number));
    return _lines[static_cast<std::size_t>(number)];
  }

  // `ifTrue` where the condition holds, else `ifFalse`, by a mask rather than a jump (the
  // compiler turns some ?: on screen data into branches).
  static int select(bool condition, int ifTrue, int ifFalse) {
    return ifFalse ^ ((ifTrue ^ ifFalse) & -static_cast<int>(condition));
  }

  [[noreturn]] static void unknownType();
  [[noreturn]] static void unknownPays();
  [[noreturn]] static void badLine(unsigned line);
  [[noreturn]] static void unknownBonusId(int id);

 private:
  static const LinePay NO_PAY;  // a run longer than any line

  void findThirdCells();
  void findRowLines();
  // The run rules, over the line's i-th symbol and its flags.
  template <class SymbolAt, class FlagsAt>
  [[gnu::always_inline]] RunResult runOf(int length, SymbolAt symbolAt, FlagsAt flagsAt) const;

  // By symbol; the bits apart from the rest, as the cells and line runs read little else.
  std::vector<SymbolBits> _bits;
  std::vector<SymbolInfo> _symbols;
  std::vector<LinePay> _pays;  // by symbol * (MAX_RUN + 1) + run
  unsigned _symbolCount = 0;
  unsigned _paysCount = 0;
  std::vector<BonusInfo> _bonuses;  // by bonus id
  std::vector<int> _liveBonusIds;
  std::vector<Line> _lines;
  bool _startsOnFirstThreeReels = false;
  std::array<std::uint64_t, ROW_MASKS> _linesThroughThirdCells{};
  std::array<SymbolBits, MAX_CELLS> _blankBits{};
  bool _surveyLinesAreRows = false;
  std::array<int, MAX_ROWS> _lineOfRow{};
  int _reels = 0;
  int _rows = 0;
  bool _wildWinAsSymbol = true;
  int _wildWinReplacement = 0;
};

// From reel 0, leading wilds take the symbol that follows them. A bonus symbol (not the jackpot
// symbol) after leading wilds ends the run at the wilds; at reel 0 its run counts only itself. Any
// other symbol runs on through its own kind and wilds. A line of nothing but wilds pays as the
// replacement symbol when the machine says so.
template <class SymbolAt, class FlagsAt>
inline RunResult PayTableLookups::runOf(int length, SymbolAt symbolAt, FlagsAt flagsAt) const {
  if (length <= 0) return {0, 0};
  const auto isWildAt = [&](int i) { return (flagsAt(i) & WILD) != 0; };
  int i = 0;
  while (i < length - 1 && isWildAt(i)) ++i;
  const int deciding = symbolAt(i);
  const std::uint8_t decidingFlags = flagsAt(i);
  if (decidingFlags & LINE_BONUS) {
    if (i > 0) return {i, deciding};
    int run = 1;
    while (run < length && symbolAt(run) == deciding) ++run;
    return {run, deciding};
  }
  int run = i + 1;
  while (run < length && (symbolAt(run) == deciding || isWildAt(run))) ++run;
  const bool allWild = (decidingFlags & WILD) != 0;
  return {run, allWild && _wildWinAsSymbol ? _wildWinReplacement : deciding};
}

[[gnu::always_inline]] inline RunResult PayTableLookups::run(const int* screen, const SymbolBits* screenBits,
                                                             const std::uint8_t* cells, int length,
                                                             unsigned& wilds) const {
  wilds = 0;
  if (length <= 0) return {0, 0};
  std::array<int, MAX_REELS> symbols;
  unsigned wild = 0;
#pragma GCC unroll 5
  for (int k = 0; k < MAX_REELS; ++k) {
    symbols[static_cast<std::size_t>(k)] = screen[cells[k]];
    wild |= static_cast<unsigned>((screenBits[cells[k]].flags & WILD) != 0) << k;
  }
  const unsigned onLine = (1u << length) - 1;
  wild &= onLine;
  // Leading wilds, up to the line's last cell, take the symbol that follows them.
  const int lead = std::countr_one(wild & (onLine >> 1));
  const int deciding = symbols[static_cast<std::size_t>(lead)];
  const std::uint8_t decidingFlags = screenBits[cells[lead]].flags;
  unsigned same = 0;
#pragma GCC unroll 5
  for (int k = 0; k < MAX_REELS; ++k) same |= static_cast<unsigned>(symbols[static_cast<std::size_t>(k)] == deciding) << k;
  same &= onLine;
  const bool lineBonus = (decidingFlags & LINE_BONUS) != 0;
  const int bonusRun = select(lead > 0, lead, std::countr_one(same));
  const int run = select(lineBonus, bonusRun, std::countr_one(same | wild));
  const bool allWild = !lineBonus & ((decidingFlags & WILD) != 0) & _wildWinAsSymbol;
  wilds = wild;
  return {run, select(allWild, _wildWinReplacement, deciding)};
}

}  // namespace vt
