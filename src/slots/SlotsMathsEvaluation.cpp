// Win evaluation of the slot maths: screen counts, bonus triggers, free-spin awards, the jackpot
// and the result name (the screen and its lines are read in SlotsMathsLines.cpp).
#include <algorithm>

#include "app/log/Loging.h"
#include "slots/SlotsMaths.h"
#include "slots/SlotsMathsScreen.h"
#include "slots/SlotsMathsWindows.h"

namespace vt {
namespace {

int entry(const std::vector<int>& row, int count) {
  return count >= 1 && static_cast<std::size_t>(count) <= row.size() ? row[static_cast<std::size_t>(count - 1)] : 0;
}

}  // namespace

// Fills `result` in place: its per-id vectors are refilled, keeping their memory between spins, and
// its symbol of each id is set once with the pay table (readPaytableFigures).
void SlotsMaths::onScreenWins(const Screen& screen, const std::vector<BonusSymbolCell>& allSymbols, bool inFreeSpins,
                              int scatterMultiplier, int n, OnScreenWinsResult& result) const {
  const auto& table = *_paytable;
  const OptionalSymbol mainScatter = mainScatterSymbol();
  result.totalScatterWin = 0;
  result.endBonusSymbolCount = 0;
  result.collectables = 0;
  result.collectSymbol = NO_SYMBOL;
  result.setForAnimate = false;
  refill(result.bonusSymbolRuns, static_cast<std::size_t>(n), 0);
  refill(result.bonusSymbolWins, static_cast<std::size_t>(n), 0.0);
  refill(result.animateBonus, static_cast<std::size_t>(n), NO_SYMBOL);
  const auto& lookups = table.lookups();
  auto& counts = result.bonusSymbolRuns;
  const double bet = totalBet().value();
  const bool endBonusOnScreen = _settings.useScatterEndBonusSymbol;
  const int endBonus = _settings.endBonusSymbol;
  const bool collecting = inFreeSpins && winPerCollectable() != 0;
  // A screen read from the reel windows comes with its counts; its bonus cells are gone through
  // only where one may be a collectable or the end-bonus symbol.
  const bool counted = screen.knowsScreenCounts;
  if (counted) {
    const int unpacked = std::min(n, Windows::COUNTED_IDS);
#pragma GCC unroll 8
    for (int id = 0; id < unpacked; ++id) counts[static_cast<std::size_t>(id)] = screen.screenCount(id);
  }
  const bool endBonusListed = endBonusOnScreen && lookups.hasType(endBonus) && lookups.bits(endBonus).surveyedReels != 0;
  if (!counted || (screen.seen & PayTableLookups::COLLECTABLE) || endBonusListed)
    for (const auto& cell : allSymbols) {
      const std::uint8_t flags = lookups.flags(cell.symbol);
      const int id = lookups.symbol(cell.symbol).bonusId;
      if (!counted && id >= 0 && id < n && (flags & PayTableLookups::COUNTS_ON_SCREEN)) ++counts[static_cast<std::size_t>(id)];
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
  const bool capEach = !table.hasWildScatterLinks();
  // An id no symbol carries has a count of 0 here, or one already capped by the linked pass.
  for (const int id : lookups.liveBonusIds()) {
    if (id >= n) break;
    int& count = counts[static_cast<std::size_t>(id)];
    if (capEach) count = std::min(count, cap);
    const OptionalSymbol symbol = result.bonusSymbols[static_cast<std::size_t>(id)];
    if (!hasSymbol(symbol)) continue;
    const int s = static_cast<int>(symbol);
    const auto& bonus = lookups.bonus(id);
    const SymbolType& type = bonus.typed ? bonus.type : table.getSymbolType(s);
    if (type.countsOnScreen()) {
      // The lookups' line pays are the symbol's pays by count (0 beyond the longest line).
      double win = static_cast<double>(lookups.linePay(s, count).multiplier) * bet;
      if (symbol == mainScatter) win *= scatterMultiplier;
      result.bonusSymbolWins[static_cast<std::size_t>(id)] = win;
      result.totalScatterWin += win;
    }
    if (bonus.triggeredBy(count)) {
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
  const int n = _settings.numBonusSymbols;
  Screen screen;
  // The survey and the result are members refilled by every evaluation (see SlotsMaths.h).
  ScreenSymbols& survey = _survey;
  readScreen(screen, survey);
  CalcWinResult& result = _result;
  result.progressiveTriggered = false;
  lineWins(screen, _settings.wildWinMultiplier, n, result.lineResults);
  double total = result.lineResults.winTotal.value();
  const int scatterMultiplier = _inFreeSpin && _freeSpinsScatterMultiplier > 0 ? _freeSpinsScatterMultiplier : 1;
  onScreenWins(screen, survey.allSymbols, _inFreeSpin, scatterMultiplier, n, result.onScreenResults);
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
  for (const int id : table.lookups().liveBonusIds()) {
    if (id >= n) break;
    const auto& bonus = table.lookups().bonus(id);
    const OptionalSymbol symbol = bonus.symbol;
    if (!hasSymbol(symbol)) continue;
    const SymbolType& type = bonus.typed ? bonus.type : table.getSymbolType(static_cast<int>(symbol));
    const int lineRun = result.lineResults.bonusSymbolRuns[static_cast<std::size_t>(id)];
    const int screenCount = screenWins.bonusSymbolRuns[static_cast<std::size_t>(id)];
    const bool lineCheck = bonus.triggeredBy(lineRun) && (!type.scatterMode || hasSymbol(type.dualModeSym));
    const bool screenCheck = bonus.triggeredBy(screenCount) && type.countsOnScreen();
    if (!(lineCheck || screenCheck)) continue;  // nearly every id of nearly every spin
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
  static const auto& names = resultsMap();  // a table built once; asked for on every spin
  if (!(index >= 0 && index < static_cast<int>(names.size()))) Loging::fail("Slot result out of range.");
  // Most spins end with the result of the spin before: the name is copied only when it changes.
  if (index != _resultIndex) {
    result.bonusResult = names[static_cast<std::size_t>(index)];
    _resultIndex = index;
  }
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
  if (_settings.endFreespinsTrigger > 0 && endBonusCount >= _settings.endFreespinsTrigger) _freeSpins = 0;
  _freeSpinModeActive = _freeSpins > 0 || _inFreeSpin;
  result.winTotal = cappedValue(Money(total));
  // Swapped rather than moved so that both buffers keep their capacity for the next evaluation.
  std::swap(result.screenLines, survey.screenLines);
  return result;
}

}  // namespace vt
