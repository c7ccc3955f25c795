// Win evaluation of the slot maths: screen counts, bonus triggers, free-spin awards, the jackpot
// and the result name (the screen and its lines are read in SlotsMathsLines.cpp).
#include <algorithm>

#include "app/log/Loging.h"
#include "slots/SlotsMaths.h"
#include "slots/SlotsMathsLiveBonus.h"
#include "slots/SlotsMathsScreen.h"
#include "slots/SlotsMathsWindows.h"

namespace vt {
namespace {

int entry(const std::vector<int>& row, int count) {
  return count >= 1 && static_cast<std::size_t>(count) <= row.size() ? row[static_cast<std::size_t>(count - 1)] : 0;
}

}  // namespace

void SlotsMaths::readLiveBonuses() {
  const auto& table = *_paytable;
  const auto& lookups = table.lookups();
  _liveBonuses.clear();
  for (const int id : lookups.liveBonusIds()) {
    if (id >= table.numOfBonusSymbols()) break;
    const auto& bonus = lookups.bonus(id);
    LiveBonus live;
    live.id = id;
    live.symbol = bonus.symbol;
    live.triggers = bonus.triggers;
    const int symbol = hasSymbol(bonus.symbol) ? static_cast<int>(bonus.symbol) : -1;
    live.paid = bonus.typed && symbol < table.getPayTableSymbolCount();
    for (int count = 0; live.paid && count <= PayTableLookups::MAX_RUN; ++count)
      live.pays[static_cast<std::size_t>(count)] = lookups.linePay(symbol, count).multiplier;
    if (hasSymbol(bonus.symbol) && bonus.typed) {
      const SymbolType& type = bonus.type;
      live.countsOnScreen = type.countsOnScreen();
      live.mainScatter = bonus.symbol == _mainScatter;
      live.sticky = type.sticky;
      live.jackpot = type.jackpot;
      live.animate = hasSymbol(type.dualModeSym) ? type.dualModeSym : bonus.symbol;
      live.animateInFreeSpins = hasSymbol(type.freeSpinSym) ? type.freeSpinSym : live.animate;
      live.lineTriggers = !type.scatterMode || hasSymbol(type.dualModeSym) ? bonus.triggers : 0;
      live.screenTriggers = type.countsOnScreen() ? bonus.triggers : 0;
    }
    _liveBonuses.push_back(live);
  }
  for (int run = 0; run <= PayTableLookups::MAX_RUN; ++run)
    _lineFreeSpinsByRun[static_cast<std::size_t>(run)] = entry(table.lineFreeSpins(), run);
  // The evaluation writes the per-id wins and animations of these ids only; emptied here, the
  // vectors are given their size and blank values again by the next one.
  auto& screenWins = _result.onScreenResults;
  screenWins.bonusSymbolWins.clear();
  screenWins.animateBonus.clear();
}

// The parts of onScreenWins that few spins take, out of line so that the pass every spin takes
// keeps its values in registers.
namespace {

// Every id's count over the screen's bonus cells.
[[gnu::noinline]] void countCells(const std::vector<BonusSymbolCell>& allSymbols, const PayTableLookups& lookups, int n,
                                  std::vector<int>& counts) {
  refill(counts, static_cast<std::size_t>(n), 0);
  for (const auto& cell : allSymbols) {
    const int id = lookups.symbol(cell.symbol).bonusId;
    if (id >= 0 && id < n && (lookups.flags(cell.symbol) & PayTableLookups::COUNTS_ON_SCREEN)) ++counts[static_cast<std::size_t>(id)];
  }
}

// The collectables and the end-bonus symbol among the bonus cells.
[[gnu::noinline]] void surveyCells(const std::vector<BonusSymbolCell>& allSymbols, const PayTableLookups& lookups,
                                   bool collecting, bool endBonusOnScreen, int endBonus, OnScreenWinsResult& result) {
  for (const auto& cell : allSymbols) {
    if (lookups.flags(cell.symbol) & PayTableLookups::COLLECTABLE) {
      result.collectSymbol = cell.symbol;
      if (collecting) ++result.collectables;
    }
    if (endBonusOnScreen && cell.symbol == endBonus) ++result.endBonusSymbolCount;
  }
}

// Linked ids pool their counts, each capped at `cap`.
[[gnu::noinline]] void poolLinkedCounts(const PayTable& table, int n, int cap, std::vector<int>& counts) {
  for (int a = 0; a < n; ++a) {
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
}

}  // namespace

// Fills `result` in place: its per-id vectors keep their memory between spins, and its symbol of
// each id is set once with the pay table (readPaytableFigures).
void SlotsMaths::onScreenWins(const Screen& screen, const std::vector<BonusSymbolCell>& allSymbols, bool inFreeSpins,
                              int scatterMultiplier, int n, OnScreenWinsResult& result) const {
  const auto& table = *_paytable;
  result.totalScatterWin = 0;
  result.endBonusSymbolCount = 0;
  result.collectables = 0;
  result.collectSymbol = NO_SYMBOL;
  result.setForAnimate = false;
  // Only the live ids' counts, wins and animations change from spin to spin (but for linked ids'
  // counts, all rewritten by poolLinkedCounts): every other entry keeps the 0 or NaN it was given
  // when the vector took its size, as an id that no symbol carries counts 0 on every screen.
  const auto ids = static_cast<std::size_t>(n);
  if (result.bonusSymbolRuns.size() != ids) result.bonusSymbolRuns.assign(ids, 0);
  if (result.bonusSymbolWins.size() != ids) result.bonusSymbolWins.assign(ids, 0.0);
  if (result.animateBonus.size() != ids) result.animateBonus.assign(ids, NO_SYMBOL);
  const auto& lookups = table.lookups();
  auto& counts = result.bonusSymbolRuns;
  const bool linked = table.hasWildScatterLinks();
  const auto cap = static_cast<int>(table.triggersOf(0).size());
  // A screen read from the reel windows comes with its counts: the live ids' are read in the pass
  // below. Its bonus cells are gone through only where one may be a collectable or the end-bonus symbol.
  const bool liveCountsOnly = screen.knowsScreenCounts && !linked && n <= Windows::COUNTED_IDS;
  if (!screen.knowsScreenCounts) {
    countCells(allSymbols, lookups, n, counts);
  } else if (!liveCountsOnly) {
    refill(counts, ids, 0);
    for (int id = 0; id < std::min(n, Windows::COUNTED_IDS); ++id) counts[static_cast<std::size_t>(id)] = screen.screenCount(id);
  }
  if (!screen.knowsScreenCounts || (screen.seen & PayTableLookups::COLLECTABLE) || _settings.endBonusListed)
    surveyCells(allSymbols, lookups, inFreeSpins && winPerCollectable() != 0, _settings.useScatterEndBonusSymbol,
                _settings.endBonusSymbol, result);
  if (linked) poolLinkedCounts(table, n, cap, counts);
  const double bet = totalBet().value();
  for (const LiveBonus& bonus : _liveBonuses) {
    const auto id = static_cast<std::size_t>(bonus.id);
    int& count = counts[id];
    if (liveCountsOnly) count = screen.screenCount(bonus.id);
    if (!linked) count = std::min(count, cap);
    if (!hasSymbol(bonus.symbol)) continue;
    if (!bonus.paid) (void)lookups.linePay(static_cast<int>(bonus.symbol), count);  // fails: no type or pays
    if (bonus.countsOnScreen) {
      // The symbol's pays by count (0 beyond the longest line).
      const int multiplier = bonus.pays[std::min(static_cast<unsigned>(count), static_cast<unsigned>(bonus.pays.size() - 1))];
      const int factor = PayTableLookups::select(bonus.mainScatter, scatterMultiplier, 1);  // no branch per id
      const double win = static_cast<double>(multiplier) * bet * factor;
      result.bonusSymbolWins[id] = win;
      result.totalScatterWin += win;
    }
    // Written every spin, triggered or not, so that no entry is left from an earlier spin.
    const bool triggered = LiveBonus::sets(bonus.triggers, count);
    result.setForAnimate |= triggered;
    result.animateBonus[id] = !triggered ? NO_SYMBOL : inFreeSpins ? bonus.animateInFreeSpins : bonus.animate;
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
  const int lineAward = static_cast<unsigned>(maxRun) <= static_cast<unsigned>(PayTableLookups::MAX_RUN)
                            ? _lineFreeSpinsByRun[static_cast<std::size_t>(maxRun)]
                            : entry(table.lineFreeSpins(), maxRun);
  int bonusAward = 0;
  double jackpot = 0;
  const auto& lineRuns = result.lineResults.bonusSymbolRuns;
  const auto& screenCounts = screenWins.bonusSymbolRuns;
  // Whether any id triggers on a line or on the screen: nearly every spin triggers none, and then
  // the ids are not gone through again. An id that triggers on the screen has set the screen's
  // setForAnimate (its screen mask is its trigger mask or none), so only the line runs are tested
  // here, every id without a branch.
  bool anyTrigger = screenWins.setForAnimate;
  for (const LiveBonus& bonus : _liveBonuses)
    anyTrigger |= LiveBonus::sets(bonus.lineTriggers, lineRuns[static_cast<std::size_t>(bonus.id)]);
  for (std::size_t i = 0; anyTrigger && i < _liveBonuses.size(); ++i) {
    const LiveBonus& bonus = _liveBonuses[i];
    const int id = bonus.id;
    const int lineRun = lineRuns[static_cast<std::size_t>(id)];
    const int screenCount = screenCounts[static_cast<std::size_t>(id)];
    const bool lineCheck = LiveBonus::sets(bonus.lineTriggers, lineRun);
    const bool screenCheck = LiveBonus::sets(bonus.screenTriggers, screenCount);
    if (!(lineCheck || screenCheck)) continue;
    // The award of a triggering count, on a line first, then on the screen.
    const auto trigger = [&](int count, bool onLine) {
      int award = entry(table.freeSpinsOf(id), count);
      if (bonus.sticky && !_newStickyOnScreen) award = 0;
      if (bonus.jackpot && progressiveAvailable()) {
        if (const auto value = drawnJackpot()) {
          jackpot = value->value();
          result.progressiveTriggered = true;
        }
      }
      const bool randomAllowed = _inFreeSpin ? randomBonusInFreeSpin() : randomBonusNonFreeSpin();
      if (bonus.symbol == table.randomBonusTriggerSymbol() && randomAllowed)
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
  const bool doubles = doublesFreeSpinMultiplier(survey);
  const bool endsFreeSpins = _settings.endFreespinsTrigger > 0 && endBonusCount >= _settings.endFreespinsTrigger;
  if (dontUpdateFreeSpinValues && !_drawSettled) {
    _awardOnSettling = endsFreeSpins ? 0 : _lastFreeSpinsWon;
    _multiplierOnSettling = _inFreeSpin ? _freeSpinsWinMultiplier * (doubles ? 2 : 1) : baseFreeSpinsWinMultiplier();
    _seriesWinOnSettling = _inFreeSpin ? _freeSpinWin + Money(total * _multiplierOnSettling) : Money(total);
  }
  if (!dontUpdateFreeSpinValues) {
    _drawSettled = true;
    _freeSpins += _lastFreeSpinsWon;
    if (_inFreeSpin) {
      if (doubles) {
        _oldFreeSpinsWinMultiplier = _freeSpinsWinMultiplier;
        _freeSpinsWinMultiplier *= 2;
      }
      for (auto& line : result.lineResults.winingLines) line.win = line.win * _freeSpinsWinMultiplier;
      total *= _freeSpinsWinMultiplier;
      _freeSpinWin = _freeSpinWin + Money(total);
      reelHolds(survey.allSymbols);
    } else if (_freeSpins > 0) {
      _freeSpinWin = Money(total);
      _freeSpinsWinMultiplier = _oldFreeSpinsWinMultiplier = baseFreeSpinsWinMultiplier();
    }
  }
  if (endsFreeSpins) _freeSpins = 0;
  _freeSpinModeActive = _freeSpins > 0 || _inFreeSpin;
  result.winTotal = capped(Money(total), _settings.cappedWin);
  // Swapped rather than moved so that both buffers keep their capacity for the next evaluation.
  std::swap(result.screenLines, survey.screenLines);
  return result;
}

}  // namespace vt
