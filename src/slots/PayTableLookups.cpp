/*
 * Flattens a built pay table into small per-symbol, per-bonus and per-line records, then uses them
 * to rule out lines that cannot pay. The constructor fills the symbol records first, since the
 * bonus pass searches them, and converts the lines before deriving the row and third-cell tables
 * from them. During evaluation, linesThatMayPay asks firstCells about each line and drops those
 * whose run is bound to end unpaid. Layouts or trigger rows too large for the fixed arrays and
 * 64-bit masks fail during construction.
 */
#include "slots/PayTableLookups.h"

#include <algorithm>
#include <bit>
#include <bit>
#include <string>

#include "app/log/Loging.h"
#include "slots/PayTable.h"

namespace vt {
namespace {

// Counts start at 1, so count 3 reads element 2. A count of zero or one beyond the row answers
// false, which lets callers pass run 0 or a short row.
bool entry(const std::vector<bool>& row, int count) {
  return count >= 1 && static_cast<std::size_t>(count) <= row.size() && row[static_cast<std::size_t>(count - 1)];
}

}  // namespace

// linePay returns a reference, so a run outside 0 to MAX_RUN needs a lasting zero record to refer
// to.
const PayTableLookups::LinePay PayTableLookups::NO_PAY{};

PayTableLookups::PayTableLookups(const PayTable& table, const std::vector<SymbolType>& types,
                                 const std::vector<std::vector<ReelAndRow>>& lineLayout, int maxLines)
    : _symbolCount(static_cast<unsigned>(types.size())),
      _paysCount(static_cast<unsigned>(table.getPayTableSymbolCount())),
      _reels(table.numReels()),
      _rows(table.numRows()),
      _wildWinAsSymbol(table.wildWinAsSymbol()),
      _wildWinReplacement(table.wildWinReplacement()) {
  const int bonusIds = table.numOfBonusSymbols();
  _bits.resize(types.size());
  _symbols.resize(types.size());
  // Six slots per symbol, for runs 0 to 5: symbol 3 with run 3 is at 3 * 6 + 3 = 21.
  _pays.resize(types.size() * (MAX_RUN + 1));
  for (std::size_t s = 0; s < types.size(); ++s) {
    const SymbolType& type = types[s];
    const bool lineBonus = type.hasBonusId() && !type.jackpot;
    const std::pair<bool, Flag> flags[] = {
        {type.wild, WILD},           {lineBonus, LINE_BONUS},     {type.sticky, STICKY},
        {type.mainScatter, MAIN_SCATTER}, {type.canHide, CAN_HIDE}, {type.collectable, COLLECTABLE},
        {type.countsOnScreen(), COUNTS_ON_SCREEN},
    };
    SymbolBits& bits = _bits[s];
    for (const auto& [set, flag] : flags) bits.flags |= set ? flag : 0;
    SymbolInfo& info = _symbols[s];
    info.lineSymbol = !type.scatterMode || hasSymbol(type.dualModeSym);
    info.bonusId = type.hasBonusId() ? type.bonusId() : -1;
    // An id outside the machine's range has no bonus row, and asking the table for one would fail.
    // Such a symbol keeps its id but gets no surveyed reels and no triggers.
    const bool machineBonus = info.bonusId >= 0 && info.bonusId < bonusIds;
    for (int reel = 0; reel < MAX_REELS && machineBonus; ++reel)
      if (!entry(table.reelMaskOf(info.bonusId), reel + 1)) bits.surveyedReels |= static_cast<std::uint8_t>(1 << reel);
    // A symbol without a pays entry keeps zeros here; linePay() fails for it before reading them.
    const bool paid = s < _paysCount;
    for (int run = 0; run <= MAX_RUN; ++run) {
      LinePay& pay = _pays[s * (MAX_RUN + 1) + static_cast<std::size_t>(run)];
      pay.multiplier = paid ? table.getSymbolWins(static_cast<int>(s)).multiplier(run) : 0;
      pay.triggers = machineBonus && entry(table.triggersOf(info.bonusId), run);
    }
    // Reads the pays filled in by the loop above, so the two flags below must be worked out after
    // it.
    const auto unpaid = [&](int run) {
      const LinePay& pay = _pays[s * (MAX_RUN + 1) + static_cast<std::size_t>(run)];
      return pay.multiplier == 0 && !pay.triggers;
    };
    // A symbol may be worth something without a pay: by default symbol 13 pays 0 alone, but its id
    // 4 triggers on a count of one, so it does not get this flag.
    if (paid && !type.wild && unpaid(1)) bits.flags |= ALONE_UNPAID;
    info.shortRunsUnpaid = paid && !type.wild && unpaid(1) && unpaid(2);
  }
  // Cells outside the visible screen read as symbol 0, so the blank screen carries that symbol's
  // bits.
  if (!_bits.empty()) _blankBits.fill(_bits[0]);
  for (int id = 0; id < bonusIds; ++id) {
    const auto& triggers = table.triggersOf(id);
    if (triggers.size() > 64) Loging::fail("Bonus trigger row longer than 64 counts.");
    BonusInfo bonus;
    bonus.symbol = table.bonusSymbolOf(id);
    // "No symbol" is NaN, which must be ruled out before the conversion to int.
    const int symbol = hasSymbol(bonus.symbol) ? static_cast<int>(bonus.symbol) : -1;
    bonus.typed = symbol >= 0 && static_cast<std::size_t>(symbol) < types.size();
    if (bonus.typed) bonus.type = types[static_cast<std::size_t>(symbol)];
    // Packs the row into a mask: {false, false, true, true, true} sets bits 2, 3 and 4, which is
    // 28.
    for (std::size_t count = 1; count <= triggers.size(); ++count)
      if (triggers[count - 1]) bonus.triggers |= std::uint64_t{1} << (count - 1);
    _bonuses.push_back(bonus);
    // bonusSymbolOf stops at the end of the pays table, whereas _symbols covers every type.
    // Checking both keeps an id live when its carrier has no pays entry.
    const bool carried = std::any_of(_symbols.begin(), _symbols.end(), [&](const SymbolInfo& info) { return info.bonusId == id; });
    if (carried || hasSymbol(bonus.symbol)) _liveBonusIds.push_back(id);
  }
  // A negative maxLines is raised to 0 before the cast, which would otherwise make it huge and let
  // the whole layout through.
  const auto count = std::min(lineLayout.size(), static_cast<std::size_t>(std::max(maxLines, 0)));
  if (count > static_cast<std::size_t>(MAX_LINES)) Loging::fail("Pay-line layout with more lines than the evaluation takes.");
  for (std::size_t number = 0; number < count; ++number) {
    const auto& cells = lineLayout[number];
    if (cells.size() > static_cast<std::size_t>(MAX_REELS)) Loging::fail("Pay line with more cells than reels.");
    Line line;
    line.length = static_cast<int>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto& cell = cells[i];
      // The bound is the largest supported screen, not this machine's own rows, because a line may
      // name a cell that the machine does not show.
      if (!(cell.reel >= 0 && cell.reel < MAX_REELS && cell.row >= 0 && cell.row < MAX_ROWS))
        Loging::fail("Pay line with a cell outside the screen.");
      // Each reel takes four indices even on a three-row machine, so reel 2, row 1 is 2 * 4 + 1 =
      // 9.
      line.cells[i] = static_cast<std::uint8_t>(cellIndex(cell.reel, cell.row));
    }
    _lines.push_back(line);
  }
  findRowLines();
  findThirdCells();
}

// Tests whether the first _rows lines each run straight along a different row. Any mismatch
// returns with _surveyLinesAreRows still false, and _lineOfRow may then be partly filled, so it is
// meaningful only when the flag is true.
void PayTableLookups::findRowLines() {
  const int reels = std::min(_reels, MAX_REELS);
  if (!(_rows > 0 && _rows <= MAX_ROWS && reels > 0 && lineCount() >= _rows)) return;
  std::array<bool, MAX_ROWS> taken{};
  for (int number = 0; number < _rows; ++number) {
    const Line& line = _lines[static_cast<std::size_t>(number)];
    const int row = rowOf(line.cells[0]);
    // Refusing a row already taken means that _rows accepted lines must cover all _rows rows.
    if (line.length != reels || row >= _rows || taken[static_cast<std::size_t>(row)]) return;
    for (int reel = 0; reel < reels; ++reel)
      if (line.cells[static_cast<std::size_t>(reel)] != cellIndex(reel, row)) return;
    taken[static_cast<std::size_t>(row)] = true;
    _lineOfRow[static_cast<std::size_t>(row)] = number;
  }
  _surveyLinesAreRows = true;
}

void PayTableLookups::findThirdCells() {
  _startsOnFirstThreeReels = true;
  for (std::size_t number = 0; number < _lines.size(); ++number) {
    const Line& line = _lines[number];
    for (int i = 0; i < std::min(line.length, 3); ++i)
      _startsOnFirstThreeReels &= reelOf(line.cells[static_cast<std::size_t>(i)]) == i;
    // Precomputes the answer for all 16 row sets. A line whose third cell is on row 1 enters each
    // set with bit 1, such as 0b0010 and 0b0011, so a later query is a single array read.
    for (unsigned rows = 0; rows < ROW_MASKS && line.length >= 3; ++rows)
      if ((rows >> rowOf(line.cells[2])) & 1) _linesThroughThirdCells[rows] |= std::uint64_t{1} << number;
  }
}

// From the first two cells: leading wilds take the symbol after them, a bonus symbol's run takes
// no wilds (and after a leading wild is one cell long), any other symbol's takes them.
PayTableLookups::FirstCells PayTableLookups::firstCells(const int* screen, const SymbolBits* screenBits,
                                                         const Line& line) const {
  using Reach = FirstCells::Reach;
  if (line.length <= 0) return {};
  const int c0 = line.cells[0];
  const std::uint8_t f0 = screenBits[c0].flags;
  if (line.length == 1) return {(f0 & ALONE_UNPAID) ? Reach::ENDS_UNPAID : Reach::MAY_PAY};
  const int c1 = line.cells[1];
  const std::uint8_t f1 = screenBits[c1].flags;
  const bool w0 = (f0 & WILD) != 0, w1 = (f1 & WILD) != 0;
  // A first symbol that pays nothing alone and that the second cell does not go on with.
  if ((f0 & ALONE_UNPAID) && screen[c1] != screen[c0] && ((f0 & LINE_BONUS) || !w1)) return {Reach::ENDS_UNPAID};
  // After two wilds the deciding symbol lies further along, so these cells settle nothing and the
  // line must be evaluated in full.
  if (line.length == 2 || (w0 && w1)) return {};
  const int deciding = w0 ? screen[c1] : screen[c0];
  // A symbol without a type is left to the full evaluation, which fails on it where the screen shows it.
  if (!(hasType(deciding) && _symbols[static_cast<std::size_t>(deciding)].shortRunsUnpaid)) return {};
  const bool lineBonus = ((w0 ? f1 : f0) & LINE_BONUS) != 0;
  // Under the default tables, wild then 7 ends here, as a bonus symbol takes no leading wild; 7
  // then 7 goes on but needs another 7; wild then 5 goes on and accepts a 5 or a wild.
  const bool goesOn = lineBonus ? !w0 && screen[c1] == deciding : w1 || screen[c1] == deciding;
  if (!goesOn) return {Reach::ENDS_UNPAID};
  return {Reach::ON_THIRD_CELL, !lineBonus, deciding};
}

std::uint64_t PayTableLookups::linesThatMayPay(const int* screen, const SymbolBits* screenBits, int count) const {
  std::uint64_t lines = firstLines(count);
  // Walks a copy of the mask, clearing its lowest set bit each time, so removing a line from lines
  // does not disturb the loop.
  for (std::uint64_t left = lines; left != 0; left &= left - 1) {
    const int number = std::countr_zero(left);
    const Line& line = _lines[static_cast<std::size_t>(number)];
    const FirstCells first = firstCells(screen, screenBits, line);
    // On a line shorter than three cells this reads the unused entry, 0. That is harmless because
    // firstCells reports ON_THIRD_CELL only for longer lines.
    const int third = line.cells[2];
    const bool goesOn = first.reach == FirstCells::ON_THIRD_CELL &&
                        (screen[third] == first.symbol || (first.takesWild && (screenBits[third].flags & WILD)));
    if (first.reach == FirstCells::ENDS_UNPAID || (first.reach == FirstCells::ON_THIRD_CELL && !goesOn))
      lines &= ~(std::uint64_t{1} << number);
  }
  return lines;
}

// These failures are kept out of the header so that its inline look-ups hold just a comparison and
// a call. PayTable's own getters use them too, so both routes fail with the same message.
void PayTableLookups::unknownType() { Loging::fail("Paytable asked to determine Type for unknown symbol."); }
void PayTableLookups::unknownPays() { Loging::fail("Paytable asked for win for unknown symbol."); }
void PayTableLookups::badLine(unsigned line) { Loging::fail("Paytable asked about bad line:" + std::to_string(line)); }
void PayTableLookups::unknownBonusId(int id) {
  Loging::fail("Paytable asked about unknown bonus id " + std::to_string(id));
}

}  // namespace vt
