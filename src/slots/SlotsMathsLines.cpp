// Reading the drawn screen and evaluating its pay lines.
#include <algorithm>
#include <array>
#include <bit>

#include "app/log/Loging.h"
#include "slots/SlotsMaths.h"
#include "slots/SlotsMathsScreen.h"

namespace vt {

void SlotsMaths::readScreen(Screen& screen) const {
  const auto& strip = *_paytable->currentReels();
  const auto& lookups = _paytable->lookups();
  const int reels = std::min(lookups.reels(), Screen::MAX_REELS);
  const int rows = lookups.rows();
  if (!(rows > 0 && rows <= Screen::MAX_ROWS)) Loging::fail("Slot machine with an unsupported row count.");
  screen.reels = reels;
  screen.rows = rows;
  // Cells beyond the reels and rows read as symbol 0 (see blankScreenBits).
  screen.blankFrom(0, lookups.blankScreenBits());
  _reelPosition->visibleStops(reels, rows, Screen::MAX_ROWS, screen.stops.data());
  bool untyped = false;
  for (int reel = 0; reel < reels; ++reel) {
    const int length = strip.getReelLength(reel);  // also checks the reel exists
    const int* symbols = strip.reels()[static_cast<std::size_t>(reel)].data();
    const auto first = static_cast<std::size_t>(PayTableLookups::cellIndex(reel, 0));
    int* stops = &screen.stops[first];
    int* cellSymbols = &screen.symbols[first];
    PayTableLookups::SymbolBits* cellBits = &screen.bits[first];
    for (int row = 0; row < rows; ++row) {
      // Wrapped by this set's reel as well: the positions may still hold the stops of a set with
      // other lengths.
      const int stop = wrapStop(stops[row], length);
      // Only a negative stop is off the reel after wrapping; the checked look-up fails with its message.
      const int symbol = stop >= 0 ? symbols[stop] : strip.stop2Symbol({reel, stop, row});
      stops[row] = stop;
      cellSymbols[row] = symbol;
      if (lookups.hasType(symbol))
        cellBits[row] = lookups.bits(symbol);
      else
        untyped = true;
    }
  }
  // A symbol without a type fails once every stop is known to be on its reel.
  if (untyped) PayTableLookups::unknownType();
}

ScreenSymbols SlotsMaths::symbolsOnScreen() const {
  Screen screen;
  readScreen(screen);
  ScreenSymbols survey;
  symbolsOnScreen(screen, survey);
  return survey;
}

// Fills `survey` in place: clear() and resize() keep the vectors' capacity, so a survey reused spin
// after spin stops allocating once it has seen its largest screen.
void SlotsMaths::symbolsOnScreen(const Screen& screen, ScreenSymbols& survey) const {
  const auto& lookups = _paytable->lookups();
  const int rows = screen.rows;
  setSize(survey.screenLines, static_cast<std::size_t>(rows));
  // The bonus cells (their cells and rows) are gathered here and listed after the loop, which then
  // writes only the rows' own arrays. At most MAX_ROWS lines of MAX_REELS cells are read.
  struct BonusCell {
    std::uint8_t cell, row;
  };
  std::array<BonusCell, PayTableLookups::MAX_CELLS> bonusCells;
  std::size_t bonusCount = 0;
  std::uint8_t seen = 0;  // the flags of every symbol on the screen
  int hideables = 0;
  for (int row = 0; row < rows; ++row) {
    ScreenLine& line = survey.screenLines[static_cast<std::size_t>(row)];
    const auto& cells = lookups.line(row);
    const auto length = static_cast<std::size_t>(cells.length);
    line.number = row;
    setSize(line.symbols, length);
    setSize(line.stops, length);
    int* symbols = line.symbols.data();
    ReelAndStop* stops = line.stops.data();
    for (std::size_t i = 0; i < length; ++i) {
      const int cell = cells.cells[i];
      const int symbol = screen.symbols[static_cast<std::size_t>(cell)];
      const std::uint8_t flags = screen.flags(cell);
      symbols[i] = symbol;
      stops[i] = screen.stopAt(cell);
      if (screen.isSurveyed(cell))
        bonusCells[bonusCount++] = {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(row)};
      seen |= flags;
      hideables += (flags & PayTableLookups::CAN_HIDE) != 0 ? 1 : 0;
    }
  }
  setSize(survey.allSymbols, bonusCount);
  for (std::size_t i = 0; i < bonusCount; ++i) {
    const int cell = bonusCells[i].cell;
    survey.allSymbols[i] = {screen.symbols[static_cast<std::size_t>(cell)], bonusCells[i].row, PayTableLookups::reelOf(cell)};
  }
  survey.stickyOnScreen = (seen & PayTableLookups::STICKY) != 0;
  survey.mainScatterOnScreen = (seen & PayTableLookups::MAIN_SCATTER) != 0;
  survey.hideablesOnScreen = hideables;
}

// Inline: the line pass runs it for every line that may pay.
[[gnu::always_inline]] inline SlotsMaths::LineEvaluation SlotsMaths::evaluateLine(const Screen& screen, int line,
                                                                              int wildWinMultiplier) const {
  const auto& lookups = _paytable->lookups();
  LineEvaluation evaluation;
  const auto& cells = lookups.line(line);
  evaluation.line = &cells;
  const PayTableLookups::SymbolBits* bits = screen.bits.data();
  unsigned& wilds = evaluation.wilds;
  evaluation.run = lookups.run(screen.symbols.data(), bits, cells.cells.data(), cells.length, wilds);
  evaluation.pay = &lookups.linePay(evaluation.run.symbol, evaluation.run.run);
  const double win = static_cast<double>(evaluation.pay->multiplier) * _stake.value();
  // A paying run that holds a wild pays the wild multiplier (selected, not branched on).
  const bool wildInRun = (win != 0) & ((wilds & ((1u << evaluation.run.run) - 1)) != 0);
  evaluation.win = win * PayTableLookups::select(wildInRun, wildWinMultiplier, 1);
  return evaluation;
}

void SlotsMaths::singleLineWin(const Screen& screen, int line, const LineEvaluation& evaluation,
                               WinLine& result) const {
  const auto& cells = *evaluation.line;
  const auto length = static_cast<std::size_t>(cells.length);
  const auto run = std::min(static_cast<std::size_t>(evaluation.run.run), length);  // a run never outgrows its line
  result.number = line;
  result.run = evaluation.run.run;
  result.winSymbol = evaluation.run.symbol;
  result.win = Money(evaluation.win);
  setSize(result.symbols, length);
  setSize(result.winLineWilds, length);
  setSize(result.stops, run);
  int* symbols = result.symbols.data();
  OptionalSymbol* wilds = result.winLineWilds.data();
  ReelAndStop* stops = result.stops.data();
  // A wild inside the run is recorded by picking from a pair rather than by a branch.
  const unsigned wildsInRun = evaluation.wilds & ((1u << run) - 1);
  for (std::size_t reel = 0; reel < length; ++reel) {
    const int symbol = screen.symbols[cells.cells[reel]];
    symbols[reel] = symbol;
    const OptionalSymbol recorded[2] = {NO_SYMBOL, static_cast<OptionalSymbol>(symbol)};
    wilds[reel] = recorded[(wildsInRun >> reel) & 1];
  }
  for (std::size_t reel = 0; reel < run; ++reel) stops[reel] = screen.stopAt(cells.cells[reel]);
}

bool SlotsMaths::isWin() const {
  Screen screen;
  readScreen(screen);
  for (int line = 0; line < maxLines(); ++line)
    if (evaluateLine(screen, line, 1).win > 0) return true;
  return false;
}

LineWinsResult SlotsMaths::lineWins(int wildWinMultiplier, int numBonusSyms) {
  Screen screen;
  readScreen(screen);
  LineWinsResult result;
  lineWins(screen, wildWinMultiplier, numBonusSyms, result);
  return result;
}

// Fills `result` in place. The winning lines already in it are overwritten one by one rather than
// destroyed, and the surplus is parked in _spareWinLines, so their vectors keep their capacity from
// spin to spin.
void SlotsMaths::lineWins(const Screen& screen, int wildWinMultiplier, int numBonusSyms, LineWinsResult& result) {
  const auto& lookups = _paytable->lookups();
  const int tableBonusIds = _settings.numBonusSymbols;
  const bool bonusIdsBeyondTable = numBonusSyms > tableBonusIds;
  const int fullRun = lookups.reels();
  const bool endBonusOnLines = !_settings.useScatterEndBonusSymbol;
  const int endBonus = _settings.endBonusSymbol;
  std::size_t winning = 0;
  result.maxRun = 0;
  result.bonusSetForAnimate = false;
  result.endBonusSymbolRun = 0;
  refill(result.bonusSymbolRuns, static_cast<std::size_t>(numBonusSyms), 0);
  refill(result.bonusSymbolWins, static_cast<std::size_t>(numBonusSyms), 0.0);
  _numberOfMaxLineRunWins = 0;
  double total = 0;
  // The short cut holds for the table's own bonus ids, whose triggers the lookups know.
  std::uint64_t candidates = lookups.firstLines(_lines);
  if (!bonusIdsBeyondTable)
    candidates = screen.knowsFirstTwoReels ? screen.linesPastFirstTwoReels(lookups, candidates)
                                           : lookups.linesThatMayPay(screen.symbols.data(), screen.bits.data(), _lines);
  for (; candidates != 0; candidates &= candidates - 1) {
    const int number = std::countr_zero(candidates);  // the lowest line left, so lines go in order
    const LineEvaluation evaluation = evaluateLine(screen, number, wildWinMultiplier);
    // Most lines neither pay nor trigger: they are done here.
    if (!(evaluation.win > 0) && !evaluation.pay->triggers && !bonusIdsBeyondTable) continue;
    const auto& info = lookups.symbol(evaluation.run.symbol);
    const int id = info.bonusId;
    const bool bonusOfCall = id >= 0 && id < numBonusSyms;
    // An id beyond the table's own has no trigger row, and asking for it fails with its message.
    const bool triggers = bonusOfCall && lookups.bonus(id).triggeredBy(evaluation.run.run);
    result.bonusSetForAnimate |= triggers;
    if (!(triggers || evaluation.win > 0) || !info.lineSymbol) continue;
    if (winning == result.winingLines.size()) {
      result.winingLines.emplace_back();
      if (!_spareWinLines.empty()) {
        result.winingLines.back() = std::move(_spareWinLines.back());
        _spareWinLines.pop_back();
      }
    }
    WinLine& line = result.winingLines[winning++];
    singleLineWin(screen, number, evaluation, line);
    total += line.win.value();
    result.maxRun = std::max(result.maxRun, line.run);
    if (line.run == fullRun) ++_numberOfMaxLineRunWins;
    if (bonusOfCall) {
      auto& run = result.bonusSymbolRuns[static_cast<std::size_t>(id)];
      auto& win = result.bonusSymbolWins[static_cast<std::size_t>(id)];
      run = std::max(run, line.run);
      win = std::max(win, line.win.value());
    }
    // Machines that count the end-bonus symbol on lines: the longest run paying as that symbol.
    if (endBonusOnLines && line.winSymbol == endBonus)
      result.endBonusSymbolRun = std::max(result.endBonusSymbolRun, line.run);
  }
  while (result.winingLines.size() > winning) {
    _spareWinLines.push_back(std::move(result.winingLines.back()));
    result.winingLines.pop_back();
  }
  result.winTotal = Money(total);
}

}  // namespace vt
