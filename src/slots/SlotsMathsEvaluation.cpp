// Win evaluation of the slot maths: line runs, screen counts, bonus triggers, free-spin awards,
// the jackpot and the result name.
#include <algorithm>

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
  screen.reels = std::min(_paytable->numReels(), Screen::MAX_REELS);
  screen.rows = _paytable->numRows();
  if (!(screen.rows > 0 && screen.rows <= Screen::MAX_ROWS)) Loging::fail("Slot machine with an unsupported row count.");
  for (int reel = 0; reel < screen.reels; ++reel) {
    const int length = strip.getReelLength(reel);  // also checks the reel exists
    const auto& symbols = strip.reels()[static_cast<std::size_t>(reel)];
    for (int row = 0; row < screen.rows; ++row) {
      const int stop = _reelPosition->position2Stop({reel, row}).stop % length;
      screen.stops[reel][row] = stop;
      // `% length` keeps the stop below the length; only a negative stop needs the checked look-up
      // (which fails with its message).
      screen.symbols[reel][row] = stop >= 0 ? symbols[static_cast<std::size_t>(stop)] : strip.stop2Symbol({reel, stop, row});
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

// Fills `survey` in place: clear() keeps the vectors' capacity, so a survey reused spin after spin
// stops allocating once it has seen its largest screen.
void SlotsMaths::symbolsOnScreen(const Screen& screen, ScreenSymbols& survey) const {
  survey.allSymbols.clear();
  survey.stickyOnScreen = false;
  survey.mainScatterOnScreen = false;
  survey.hideablesOnScreen = 0;
  survey.screenLines.resize(static_cast<std::size_t>(screen.rows));
  for (int row = 0; row < screen.rows; ++row) {
    ScreenLine& line = survey.screenLines[static_cast<std::size_t>(row)];
    line.number = row;
    line.symbols.clear();
    line.stops.clear();
    for (const auto& cell : _paytable->line2Positions(static_cast<unsigned>(row))) {
      const int symbol = screen.symbolAt(cell);
      line.symbols.push_back(symbol);
      line.stops.push_back(screen.stopAt(cell));
      const auto& type = _paytable->getSymbolType(symbol);
      if (type.hasBonusId() && type.bonusId() < _paytable->numOfBonusSymbols() &&
          !entry(_paytable->reelMaskOf(type.bonusId()), cell.reel + 1))
        survey.allSymbols.push_back({symbol, row, cell.reel});
      survey.stickyOnScreen |= type.sticky;
      survey.mainScatterOnScreen |= type.mainScatter;
      survey.hideablesOnScreen += type.canHide ? 1 : 0;
    }
  }
}

SlotsMaths::LineEvaluation SlotsMaths::evaluateLine(const Screen& screen, int line, int wildWinMultiplier) const {
  const auto& cells = _paytable->line2Positions(static_cast<unsigned>(line));
  LineEvaluation evaluation;
  evaluation.cells = std::min(static_cast<int>(cells.size()), Screen::MAX_REELS);
  for (int reel = 0; reel < evaluation.cells; ++reel)
    evaluation.symbols[static_cast<std::size_t>(reel)] = screen.symbolAt(cells[static_cast<std::size_t>(reel)]);
  const std::span<const int> symbols(evaluation.symbols.data(), static_cast<std::size_t>(evaluation.cells));
  evaluation.run = _paytable->symbols2Run(symbols, evaluation.cells);
  for (int reel = 0; reel < evaluation.run.run; ++reel)
    evaluation.wildInRun |= _paytable->isWild(symbols[static_cast<std::size_t>(reel)]);
  evaluation.win = _paytable->calcSymbolWin(evaluation.run.symbol, evaluation.run.run, _stake.value());
  if (evaluation.wildInRun && evaluation.win != 0) evaluation.win *= wildWinMultiplier;
  return evaluation;
}

void SlotsMaths::singleLineWin(const Screen& screen, int line, const LineEvaluation& evaluation,
                               WinLine& result) const {
  const auto& cells = _paytable->line2Positions(static_cast<unsigned>(line));
  result.symbols.clear();
  result.winLineWilds.clear();
  result.stops.clear();
  result.number = line;
  result.run = evaluation.run.run;
  result.winSymbol = evaluation.run.symbol;
  result.win = Money(evaluation.win);
  for (int reel = 0; reel < evaluation.cells; ++reel) {
    const int symbol = evaluation.symbols[static_cast<std::size_t>(reel)];
    const bool inRun = reel < result.run;
    result.symbols.push_back(symbol);
    result.winLineWilds.push_back(inRun && _paytable->isWild(symbol) ? symbol : NO_SYMBOL);
    if (inRun) result.stops.push_back(screen.stopAt(cells[static_cast<std::size_t>(reel)]));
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
// destroyed, so their vectors keep their capacity from spin to spin; the surplus is cut at the end.
void SlotsMaths::lineWins(const Screen& screen, int wildWinMultiplier, int numBonusSyms, LineWinsResult& result) {
  std::size_t winning = 0;
  result.maxRun = 0;
  result.bonusSetForAnimate = false;
  result.endBonusSymbolRun = 0;
  result.bonusSymbolRuns.assign(static_cast<std::size_t>(numBonusSyms), 0);
  result.bonusSymbolWins.assign(static_cast<std::size_t>(numBonusSyms), 0.0);
  _numberOfMaxLineRunWins = 0;
  double total = 0;
  for (int number = 0; number < _lines; ++number) {
    const LineEvaluation evaluation = evaluateLine(screen, number, wildWinMultiplier);
    const auto& type = _paytable->getSymbolType(evaluation.run.symbol);
    const int id = type.hasBonusId() ? type.bonusId() : -1;
    const bool triggers =
        id >= 0 && id < numBonusSyms && evaluation.run.run > 0 && entry(_paytable->triggersOf(id), evaluation.run.run);
    result.bonusSetForAnimate |= triggers;
    const bool lineSymbol = !type.scatterMode || hasSymbol(type.dualModeSym);
    if (!(triggers || evaluation.win > 0) || !lineSymbol) continue;
    if (winning == result.winingLines.size()) result.winingLines.emplace_back();
    WinLine& line = result.winingLines[winning++];
    singleLineWin(screen, number, evaluation, line);
    total += line.win.value();
    result.maxRun = std::max(result.maxRun, line.run);
    if (line.run == _paytable->numReels()) ++_numberOfMaxLineRunWins;
    if (id >= 0 && id < numBonusSyms) {
      auto& run = result.bonusSymbolRuns[static_cast<std::size_t>(id)];
      auto& win = result.bonusSymbolWins[static_cast<std::size_t>(id)];
      run = std::max(run, line.run);
      win = std::max(win, line.win.value());
    }
    // Machines that count the end-bonus symbol on lines: the longest run paying as that symbol.
    if (!useScatterEndBonusSymbol() && line.winSymbol == endBonusSymbol())
      result.endBonusSymbolRun = std::max(result.endBonusSymbolRun, line.run);
  }
  result.winingLines.resize(winning);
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
  for (int id = 0; id < n; ++id) result.bonusSymbols.push_back(table.bonusSymbolOf(id));
  auto& counts = result.bonusSymbolRuns;
  for (const auto& cell : allSymbols) {
    const auto& type = table.getSymbolType(cell.symbol);
    if (type.hasBonusId() && type.bonusId() < n && type.countsOnScreen()) ++counts[static_cast<std::size_t>(type.bonusId())];
    if (type.collectable) {
      result.collectSymbol = cell.symbol;
      if (inFreeSpins && winPerCollectable() != 0) ++result.collectables;
    }
    if (useScatterEndBonusSymbol() && cell.symbol == endBonusSymbol()) ++result.endBonusSymbolCount;
  }
  // Linked ids pool their counts; every count is capped at the trigger table's length.
  const auto cap = static_cast<int>(table.triggersOf(0).size());
  const bool linked = table.hasWildScatterLinks();
  for (int a = 0; a < n; ++a) {
    auto& count = counts[static_cast<std::size_t>(a)];
    const auto& linksOfA = table.wildScattersOf(a);
    for (int b = 0; linked && b < n; ++b) {
      const auto& linksOfB = table.wildScattersOf(b);
      const bool aToB = static_cast<std::size_t>(b) < linksOfA.size() && linksOfA[static_cast<std::size_t>(b)];
      const bool bToA = static_cast<std::size_t>(a) < linksOfB.size() && linksOfB[static_cast<std::size_t>(a)];
      if (a > b && aToB && bToA) count = counts[static_cast<std::size_t>(b)];
      if (a < b && aToB) count += counts[static_cast<std::size_t>(b)];
    }
    count = std::min(count, cap);
  }
  for (int id = 0; id < n; ++id) {
    const OptionalSymbol symbol = result.bonusSymbols[static_cast<std::size_t>(id)];
    if (!hasSymbol(symbol)) continue;
    const int s = static_cast<int>(symbol);
    const auto& type = table.getSymbolType(s);
    const int count = counts[static_cast<std::size_t>(id)];
    if (type.countsOnScreen()) {
      double win = table.calcSymbolWin(s, count, totalBet().value());
      if (symbol == mainScatter) win *= scatterMultiplier;
      result.bonusSymbolWins[static_cast<std::size_t>(id)] = win;
      result.totalScatterWin += win;
    }
    if (entry(table.triggersOf(id), count)) {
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
    const OptionalSymbol symbol = table.bonusSymbolOf(id);
    if (!hasSymbol(symbol)) continue;
    const auto& type = table.getSymbolType(static_cast<int>(symbol));
    const auto& triggers = table.triggersOf(id);
    const int lineRun = result.lineResults.bonusSymbolRuns[static_cast<std::size_t>(id)];
    const int screenCount = screenWins.bonusSymbolRuns[static_cast<std::size_t>(id)];
    const bool lineCheck = entry(triggers, lineRun) && (!type.scatterMode || hasSymbol(type.dualModeSym));
    const bool screenCheck = entry(triggers, screenCount) && type.countsOnScreen();
    for (const auto& [holds, count, onLine] : {std::tuple{lineCheck, lineRun, true}, {screenCheck, screenCount, false}}) {
      if (!holds) continue;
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
    }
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
