// Win evaluation of the slot maths: line runs, screen counts, bonus triggers, free-spin awards,
// the jackpot and the result name.
#include <algorithm>
#include <bit>

#include "app/log/Loging.h"
#include "slots/SlotsMaths.h"
#include "slots/SlotsMathsScreen.h"

namespace vt {
namespace {

bool entry(const std::vector<bool>& row, int count) {
  return count >= 1 && static_cast<std::size_t>(count) <= row.size() && row[static_cast<std::size_t>(count - 1)];
}

int entry(const std::vector<int>& row, int count) {
  return count >= 1 && static_cast<std::size_t>(count) <= row.size() ? row[static_cast<std::size_t>(count - 1)] : 0;
}

}  // namespace

void SlotsMaths::readScreen(Screen& screen) const {
  const auto& strip = *_paytable->currentReels();
  const auto& lookups = _paytable->lookups();
  screen.reels = std::min(lookups.reels(), Screen::MAX_REELS);
  screen.rows = lookups.rows();
  if (!(screen.rows > 0 && screen.rows <= Screen::MAX_ROWS)) Loging::fail("Slot machine with an unsupported row count.");
  _reelPosition->visibleStops(screen.reels, screen.rows, Screen::MAX_ROWS, screen.stops.data());
  for (int reel = 0; reel < screen.reels; ++reel) {
    const int length = strip.getReelLength(reel);  // also checks the reel exists
    const int* symbols = strip.reels()[static_cast<std::size_t>(reel)].data();
    const auto first = static_cast<std::size_t>(PayTableLookups::cellIndex(reel, 0));
    int* stops = &screen.stops[first];
    int* cellSymbols = &screen.symbols[first];
    for (int row = 0; row < screen.rows; ++row) {
      // Wrapped by this set's reel as well: the positions may still hold the stops of a set with
      // other lengths.
      const int stop = wrapStop(stops[row], length);
      stops[row] = stop;
      // Only a negative stop is off the reel after wrapping; the checked look-up fails with its message.
      cellSymbols[row] = stop >= 0 ? symbols[stop] : strip.stop2Symbol({reel, stop, row});
    }
  }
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
  survey.allSymbols.clear();
  survey.screenLines.resize(static_cast<std::size_t>(screen.rows));
  std::uint8_t seen = 0;  // the flags of every symbol on the screen
  int hideables = 0;
  for (int row = 0; row < screen.rows; ++row) {
    ScreenLine& line = survey.screenLines[static_cast<std::size_t>(row)];
    const auto& cells = lookups.line(row);
    const auto length = static_cast<std::size_t>(cells.length);
    line.number = row;
    line.symbols.resize(length);
    line.stops.resize(length);
    int* symbols = line.symbols.data();
    ReelAndStop* stops = line.stops.data();
    for (std::size_t i = 0; i < length; ++i) {
      const int cell = cells.cells[i];
      const int symbol = screen.symbols[static_cast<std::size_t>(cell)];
      const auto& bits = lookups.bits(symbol);
      symbols[i] = symbol;
      stops[i] = screen.stopAt(cell);
      const int reel = PayTableLookups::reelOf(cell);
      if ((bits.surveyedReels >> reel) & 1) survey.allSymbols.push_back({symbol, row, reel});
      seen |= bits.flags;
      hideables += (bits.flags & PayTableLookups::CAN_HIDE) != 0 ? 1 : 0;
    }
  }
  survey.stickyOnScreen = (seen & PayTableLookups::STICKY) != 0;
  survey.mainScatterOnScreen = (seen & PayTableLookups::MAIN_SCATTER) != 0;
  survey.hideablesOnScreen = hideables;
}

SlotsMaths::LineEvaluation SlotsMaths::evaluateLine(const Screen& screen, int line, int wildWinMultiplier) const {
  const auto& lookups = _paytable->lookups();
  LineEvaluation evaluation;
  const auto& cells = lookups.line(line);
  evaluation.line = &cells;
  auto& symbols = evaluation.symbols;
  // All MAX_REELS cells are copied, so that the copy needs no loop; a shorter line's unused cells
  // read cell 0 and are never looked at.
  static_assert(Screen::MAX_REELS == 5);
  symbols = {screen.symbols[cells.cells[0]], screen.symbols[cells.cells[1]], screen.symbols[cells.cells[2]],
             screen.symbols[cells.cells[3]], screen.symbols[cells.cells[4]]};
  evaluation.run = lookups.run(symbols.data(), cells.length);
  evaluation.pay = &lookups.linePay(evaluation.run.symbol, evaluation.run.run);
  evaluation.win = static_cast<double>(evaluation.pay->multiplier) * _stake.value();
  // Only a paying run needs to know whether it holds a wild.
  if (evaluation.win != 0)
    for (int reel = 0; reel < evaluation.run.run; ++reel)
      evaluation.wildInRun |= lookups.isWild(symbols[static_cast<std::size_t>(reel)]);
  if (evaluation.wildInRun) evaluation.win *= wildWinMultiplier;
  return evaluation;
}

void SlotsMaths::singleLineWin(const Screen& screen, int line, const LineEvaluation& evaluation,
                               WinLine& result) const {
  const auto& lookups = _paytable->lookups();
  const auto& cells = *evaluation.line;
  const auto length = static_cast<std::size_t>(cells.length);
  const auto run = static_cast<std::size_t>(evaluation.run.run);
  result.number = line;
  result.run = evaluation.run.run;
  result.winSymbol = evaluation.run.symbol;
  result.win = Money(evaluation.win);
  result.symbols.assign(evaluation.symbols.begin(), evaluation.symbols.begin() + cells.length);
  result.winLineWilds.resize(length);
  result.stops.resize(run);
  for (std::size_t reel = 0; reel < length; ++reel) {
    const int symbol = evaluation.symbols[reel];
    const bool inRun = reel < run;
    result.winLineWilds[reel] = inRun && lookups.isWild(symbol) ? symbol : NO_SYMBOL;
    if (inRun) result.stops[reel] = screen.stopAt(cells.cells[reel]);
  }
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
  const int tableBonusIds = _paytable->numOfBonusSymbols();
  const bool bonusIdsBeyondTable = numBonusSyms > tableBonusIds;
  const int fullRun = lookups.reels();
  const bool endBonusOnLines = !useScatterEndBonusSymbol();
  const int endBonus = endBonusSymbol();
  std::size_t winning = 0;
  result.maxRun = 0;
  result.bonusSetForAnimate = false;
  result.endBonusSymbolRun = 0;
  result.bonusSymbolRuns.assign(static_cast<std::size_t>(numBonusSyms), 0);
  result.bonusSymbolWins.assign(static_cast<std::size_t>(numBonusSyms), 0.0);
  _numberOfMaxLineRunWins = 0;
  double total = 0;
  // The short cut holds for the table's own bonus ids, whose triggers the lookups know.
  std::uint64_t candidates =
      bonusIdsBeyondTable ? lookups.firstLines(_lines) : lookups.linesThatMayPay(screen.symbols.data(), _lines);
  for (; candidates != 0; candidates &= candidates - 1) {
    const int number = std::countr_zero(candidates);  // the lowest line left, so lines go in order
    const LineEvaluation evaluation = evaluateLine(screen, number, wildWinMultiplier);
    // Most lines neither pay nor trigger: they are done here.
    if (!(evaluation.win > 0) && !evaluation.pay->triggers && !bonusIdsBeyondTable) continue;
    const auto& info = lookups.symbol(evaluation.run.symbol);
    const int id = info.bonusId;
    const bool bonusOfCall = id >= 0 && id < numBonusSyms;
    // The lookups hold the triggers of the table's own bonus ids; an id beyond them has no
    // trigger row, and asking the table for it fails with the table's message.
    const bool triggers = bonusOfCall && evaluation.run.run > 0 &&
                          (id < tableBonusIds ? evaluation.pay->triggers
                                              : entry(_paytable->triggersOf(id), evaluation.run.run));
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

// Fills `result` in place (assign() and clear() keep the vectors' capacity between spins).
void SlotsMaths::onScreenWins(const std::vector<BonusSymbolCell>& allSymbols, bool inFreeSpins, int scatterMultiplier,
                              int n, OnScreenWinsResult& result) const {
  const auto& table = *_paytable;
  const OptionalSymbol mainScatter = mainScatterSymbol();
  result.totalScatterWin = 0;
  result.endBonusSymbolCount = 0;
  result.collectables = 0;
  result.collectSymbol = NO_SYMBOL;
  result.setForAnimate = false;
  result.bonusSymbolRuns.assign(static_cast<std::size_t>(n), 0);
  result.bonusSymbolWins.assign(static_cast<std::size_t>(n), 0.0);
  result.animateBonus.assign(static_cast<std::size_t>(n), NO_SYMBOL);
  result.bonusSymbols.clear();
  const auto& lookups = table.lookups();
  for (int id = 0; id < n; ++id) result.bonusSymbols.push_back(lookups.bonus(id).symbol);
  auto& counts = result.bonusSymbolRuns;
  const double bet = totalBet().value();
  const bool endBonusOnScreen = useScatterEndBonusSymbol();
  const int endBonus = endBonusSymbol();
  const bool collecting = inFreeSpins && winPerCollectable() != 0;
  for (const auto& cell : allSymbols) {
    const std::uint8_t flags = lookups.flags(cell.symbol);
    const int id = lookups.symbol(cell.symbol).bonusId;
    if (id >= 0 && id < n && (flags & PayTableLookups::COUNTS_ON_SCREEN)) ++counts[static_cast<std::size_t>(id)];
    if (flags & PayTableLookups::COLLECTABLE) {
      result.collectSymbol = cell.symbol;
      if (collecting) ++result.collectables;
    }
    if (endBonusOnScreen && cell.symbol == endBonus) ++result.endBonusSymbolCount;
  }
  // Linked ids pool their counts; every count is capped at the trigger table's length.
  const auto cap = static_cast<int>(table.triggersOf(0).size());
  for (int a = 0; a < n && table.hasWildScatterLinks(); ++a) {
    auto& count = counts[static_cast<std::size_t>(a)];
    const auto& linksOfA = table.wildScattersOf(a);
    for (int b = 0; b < n; ++b) {
      const auto& linksOfB = table.wildScattersOf(b);
      const bool aToB = static_cast<std::size_t>(b) < linksOfA.size() && linksOfA[static_cast<std::size_t>(b)];
      const bool bToA = static_cast<std::size_t>(a) < linksOfB.size() && linksOfB[static_cast<std::size_t>(a)];
      if (a > b && aToB && bToA) count = counts[static_cast<std::size_t>(b)];
      if (a < b && aToB) count += counts[static_cast<std::size_t>(b)];
    }
    count = std::min(count, cap);
  }
  if (!table.hasWildScatterLinks())
    for (auto& count : counts) count = std::min(count, cap);
  for (int id = 0; id < n; ++id) {
    const OptionalSymbol symbol = result.bonusSymbols[static_cast<std::size_t>(id)];
    if (!hasSymbol(symbol)) continue;
    const int s = static_cast<int>(symbol);
    const auto& type = table.getSymbolType(s);
    const int count = counts[static_cast<std::size_t>(id)];
    if (type.countsOnScreen()) {
      // The lookups' line pays are the symbol's pays by count (0 beyond the longest line).
      double win = static_cast<double>(lookups.linePay(s, count).multiplier) * bet;
      if (symbol == mainScatter) win *= scatterMultiplier;
      result.bonusSymbolWins[static_cast<std::size_t>(id)] = win;
      result.totalScatterWin += win;
    }
    if (lookups.bonus(id).triggeredBy(count)) {
      result.setForAnimate = true;
      OptionalSymbol animate = hasSymbol(type.dualModeSym) ? type.dualModeSym : symbol;
      if (inFreeSpins && hasSymbol(type.freeSpinSym)) animate = type.freeSpinSym;
      result.animateBonus[static_cast<std::size_t>(id)] = animate;
    }
  }
  if (inFreeSpins) result.totalScatterWin += static_cast<double>(winPerCollectable()) * result.collectables;
}

std::vector<int> SlotsMaths::minimumTriggerRunsNeeded(int numBonusSyms) const {
  std::vector<int> runs = _paytable->minimumRunsNeeded();
  for (int id = 0; id < numBonusSyms; ++id) {
    const OptionalSymbol symbol = _paytable->bonusSymbolOf(id);
    if (!hasSymbol(symbol)) continue;
    const auto& triggers = _paytable->triggersOf(id);
    const auto first = std::find(triggers.begin(), triggers.end(), true);
    auto& value = runs[static_cast<std::size_t>(symbol)];
    if (first != triggers.end() && first - triggers.begin() < value) value = static_cast<int>(first - triggers.begin()) + 1;
  }
  return runs;
}

const CalcWinResult& SlotsMaths::calcWin(bool dontUpdateFreeSpinValues) {
  const auto& table = *_paytable;
  const int n = table.numOfBonusSymbols();
  Screen screen;
  readScreen(screen);
  // The survey and the result are members refilled by every evaluation (see SlotsMaths.h).
  ScreenSymbols& survey = _survey;
  symbolsOnScreen(screen, survey);
  CalcWinResult& result = _result;
  result.progressiveTriggered = false;
  result.minimumRunsNeeded = _minimumTriggerRuns;
  lineWins(screen, wildWinMultiplier(), n, result.lineResults);
  double total = result.lineResults.winTotal.value();
  const int scatterMultiplier = _inFreeSpin && _freeSpinsScatterMultiplier > 0 ? _freeSpinsScatterMultiplier : 1;
  onScreenWins(survey.allSymbols, _inFreeSpin, scatterMultiplier, n, result.onScreenResults);
  const auto& screenWins = result.onScreenResults;
  total += screenWins.totalScatterWin;
  // Collectables are gathered once per spin, by the settling evaluation.
  const int collected = _inFreeSpin && !dontUpdateFreeSpinValues ? screenWins.collectables : 0;
  const int endBonusCount = result.lineResults.endBonusSymbolRun + (_inFreeSpin ? screenWins.endBonusSymbolCount : 0);
  setSpinResult(collected, endBonusCount);

  const int maxRun = result.lineResults.maxRun;
  int index = maxRun;
  const int lineAward = entry(table.lineFreeSpins(), maxRun);
  int bonusAward = 0;
  double jackpot = 0;
  for (int id = 0; id < n; ++id) {
    const auto& bonus = table.lookups().bonus(id);
    const OptionalSymbol symbol = bonus.symbol;
    if (!hasSymbol(symbol)) continue;
    const auto& type = table.getSymbolType(static_cast<int>(symbol));
    const int lineRun = result.lineResults.bonusSymbolRuns[static_cast<std::size_t>(id)];
    const int screenCount = screenWins.bonusSymbolRuns[static_cast<std::size_t>(id)];
    const bool lineCheck = bonus.triggeredBy(lineRun) && (!type.scatterMode || hasSymbol(type.dualModeSym));
    const bool screenCheck = bonus.triggeredBy(screenCount) && type.countsOnScreen();
    // The award of a triggering count, on a line first, then on the screen.
    const auto trigger = [&](int count, bool onLine) {
      int award = entry(table.freeSpinsOf(id), count);
      if (type.sticky && !_newStickyOnScreen) award = 0;
      if (type.jackpot && progressiveAvailable()) {
        if (const auto value = drawnJackpot()) {
          jackpot = value->value();
          result.progressiveTriggered = true;
        }
      }
      const bool randomAllowed = _inFreeSpin ? randomBonusInFreeSpin() : randomBonusNonFreeSpin();
      if (symbol == table.randomBonusTriggerSymbol() && randomAllowed)
        randomPickBonus(count, index, award, onLine);
      else
        index = 5 * (1 + id) + count;
      bonusAward = std::max(bonusAward, award);
    };
    if (lineCheck) trigger(lineRun, true);
    if (screenCheck) trigger(screenCount, false);
  }
  const auto& names = resultsMap();
  if (!(index >= 0 && index < static_cast<int>(names.size()))) Loging::fail("Slot result out of range.");
  result.bonusResult = names[static_cast<std::size_t>(index)];
  result.progressiveWin = Money(jackpot);
  total += jackpot;

  _lastFreeSpinsWon = std::max(lineAward, bonusAward);
  if (_inFreeSpin && !respinTrigger()) _lastFreeSpinsWon = 0;
  if (!dontUpdateFreeSpinValues) {
    _freeSpins += _lastFreeSpinsWon;
    if (_inFreeSpin) {
      if (survey.mainScatterOnScreen && scatterX2WinsInFreeSpins() && !stickyEnabled()) {
        _oldFreeSpinsWinMultiplier = _freeSpinsWinMultiplier;
        _freeSpinsWinMultiplier *= 2;
      }
      for (auto& line : result.lineResults.winingLines) line.win = Money(line.win.value() * _freeSpinsWinMultiplier);
      total *= _freeSpinsWinMultiplier;
      _freeSpinWin = Money(_freeSpinWin.value() + total);
      reelHolds(survey.allSymbols);
    } else if (_freeSpins > 0) {
      _freeSpinWin = Money(total);
      _freeSpinsWinMultiplier = _oldFreeSpinsWinMultiplier = baseFreeSpinsWinMultiplier();
    }
  }
  if (endFreespinsTrigger() > 0 && endBonusCount >= endFreespinsTrigger()) _freeSpins = 0;
  _freeSpinModeActive = _freeSpins > 0 || _inFreeSpin;
  result.winTotal = cappedValue(Money(total));
  // Swapped rather than moved so that both buffers keep their capacity for the next evaluation.
  std::swap(result.screenLines, survey.screenLines);
  return result;
}

}  // namespace vt
