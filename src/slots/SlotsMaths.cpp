/*
 * Runs a line slot's spin from stake to drawn stops and keeps the state that evaluation, free
 * spins and the owed-play record read. build() comes first and sets stakes, lines and a losing
 * screen. A spin then goes through startBet, startSpining, a timer and drawStops to the LOADED
 * event, when the screen can be evaluated. The series and sticky state steer which strip set a
 * draw uses, and init() carries that state to the next object.
 */
#include "slots/SlotsMaths.h"

#include <cmath>

#include "app/events/ProgressiveEvent.h"
#include "app/events/StakeChangedEvent.h"
#include "app/log/Loging.h"
#include "platform/core/Random.h"
#include "slots/PickResultRow.h"
#include "slots/ReelPositions.h"
#include "slots/SlotEvents.h"
#include "slots/SlotsMathsLiveBonus.h"
#include "slots/SlotsMathsWindows.h"

namespace vt {

SlotsMaths::SlotsMaths(Money balance, Money bonus, PayTablePtr paytable)
    : GameMaths(balance), _paytable(std::move(paytable)), _bonus(bonus) {
  if (!(_paytable != nullptr)) Loging::fail("Tried to create a slot game without a pay table.");
}

SlotsMaths::~SlotsMaths() = default;

void SlotsMaths::readPaytableFigures() {
  _mainScatter = NO_SYMBOL;
  // The search runs from the highest symbol id down and stops at the first hit, so of several main
  // scatters the highest id wins; with none it stays NO_SYMBOL.
  for (int symbol = _paytable->getPayTableSymbolCount() - 1; symbol >= 0 && !hasSymbol(_mainScatter); --symbol)
    if (_paytable->getSymbolType(symbol).mainScatter) _mainScatter = symbol;
  _minimumTriggerRuns = minimumTriggerRunsNeeded(_paytable->numOfBonusSymbols());
  // The parts of the evaluation's result that only the pay table decides are set here, once, not
  // by every evaluation.
  _result.minimumRunsNeeded = _minimumTriggerRuns;
  auto& bonusSymbols = _result.onScreenResults.bonusSymbols;
  bonusSymbols.clear();
  for (int id = 0; id < _paytable->numOfBonusSymbols(); ++id) bonusSymbols.push_back(_paytable->lookups().bonus(id).symbol);
  readLiveBonuses();
  settingsChanged();
}

void SlotsMaths::settingsChanged() {
  const auto& lookups = _paytable->lookups();
  const int endBonus = endBonusSymbol();
  const bool endBonusListed = lookups.hasType(endBonus) && lookups.bits(endBonus).surveyedReels != 0;
  _settings = {_paytable->numOfBonusSymbols(), wildWinMultiplier(), useScatterEndBonusSymbol(), endBonus,
               endFreespinsTrigger(), useScatterEndBonusSymbol() && endBonusListed, cappedWin()};
}

void SlotsMaths::build() {
  readPaytableFigures();
  _lines = defaultLines();
  _stakeSteps = setupStakeSteps();
  _stake = defaultStake();
  // A bonus amount replaces the default stake and is spread over the lines, which is why the lines
  // are set earlier: 100 on 20 lines gives 5 per line.
  if (_bonus.value() != 0) {
    _stake = _bonus / _lines;
    _hasBonus = true;
  }
  _freeSpinsWinMultiplier = _oldFreeSpinsWinMultiplier = baseFreeSpinsWinMultiplier();
  _freeSpinsScatterMultiplier = baseFreespinsScatterMultiplier();
  _randomBonusIndex = RANDOM_BONUS_RESULT;
  _holdReels.assign(static_cast<std::size_t>(_paytable->numReels()), false);
  _normalReelPosition = createReelPositions(*_paytable);
  _reelPosition = _normalReelPosition;
  startingReelPositions();
}

void SlotsMaths::dispose() {
  // The timer's handler holds a bare pointer to this object, so the timer must not outlive it.
  if (_fakeBetTimer) _fakeBetTimer->stop();
  _fakeBetTimer.reset();
  removeAllEventListeners();
}

std::shared_ptr<IReelPositions> SlotsMaths::createReelPositions(const PayTable& paytable) const {
  return std::make_shared<ReelPositions>(5, paytable.currentReels(), paytable.numRows());
}

// A screen with a paying line, a sticky or a hideable symbol is drawn again.
void SlotsMaths::startingReelPositions() {
  // There is no limit on tries, so the strips must offer at least one losing screen without sticky
  // or hideable symbols.
  for (;;) {
    const auto screen = symbolsOnScreen();
    if (!isWin() && !screen.stickyOnScreen && screen.hideablesOnScreen == 0) return;
    _reelPosition->nextReelPositions();
  }
}

void SlotsMaths::init(const SlotsMaths& old) {
  _stake = old._stake;
  _lines = old._lines;
  // Shared, not copied: the new maths starts from the screen the old one ended on, while
  // _normalReelPosition stays the one made by its own build().
  _reelPosition = old._reelPosition;
  _freeSpins = old._freeSpins;
  _freeSpinModeActive = old._freeSpinModeActive;
  _inFreeSpin = old._inFreeSpin;
  _freeSpinWin = old._freeSpinWin;
  _newStickyOnScreen = old._newStickyOnScreen;
  _oldStickyOnScreen = old._oldStickyOnScreen;
  _stickyOverlay = old._stickyOverlay;
  _currentHideables = old._currentHideables;
  _hiddenOverlay = old._hiddenOverlay;
  _freeSpinsWinMultiplier = old._freeSpinsWinMultiplier;
  _oldFreeSpinsWinMultiplier = old._oldFreeSpinsWinMultiplier;
  // The holds and their spin counters are this object's own: every maths object starts unheld.
  _paytable = old._paytable;
  _windows = old._windows;
  readPaytableFigures();
  _preOverlayReelStripID = old._preOverlayReelStripID;
  setLastGameLevel(old.lastGameLevel());
}

// --- the spin cycle --------------------------------------------------------------------------

bool SlotsMaths::startBet() {
  // A game played on a bonus amount takes nothing from the balance, so it passes before the
  // balance check.
  if (_hasBonus) return true;
  if (!canPlaceBet()) {
    Loging::log("Stake of " + std::to_string(totalBet().value()) + " refused: the balance is " +
                std::to_string(balance().value()));
    return false;
  }
  removeStake(totalBet());
  return true;
}

void SlotsMaths::startSpining() {
  ServerSpinRequestEvent request(_lines, _stake, totalBet());
  dispatchEvent(request);
  if (!_fakeBetTimer) {
    _fakeBetTimer = std::make_unique<Timer>(FAKE_BET_DELAY, 1);
    _fakeBetTimer->addEventListener(Timer::TIMER, [this](Event&) { fakeBetReceived(); }, {this, "fakeBet"});
  }
  _fakeBetTimer->reset();
  _fakeBetTimer->start();
}

void SlotsMaths::fakeBetReceived() {
  _fakeBetTimer->reset();
  // The stops are drawn before the event goes out, so that a listener to LOADED finds the new
  // screen in place.
  drawStops();
  ReelStopsLoadedEvent loaded(ReelStopsLoadedEvent::LOADED);
  dispatchEvent(loaded);
}

void SlotsMaths::drawStops() {
  const ReelHolds held = _holdReels;
  useStripSet(pickReelStrip());
  // Changing the strip set clears the positions' holds; the holds of this spin are given back so
  // that a held reel really keeps its stop.
  if (hasHolds()) _reelPosition->setHeldReels(held);
  _reelPosition->nextReelPositions();
  // The jackpot amount and the random pick belong to one drawn screen, so a new draw forgets both.
  _jackpotTaken = false;
  _spinRandomPick.reset();
  if (!trySetStickyReel()) tryReplaceHiddenSymbols();
  _drawSettled = false;
}

void SlotsMaths::useStripSet(int id) {
  _paytable->switchReelStrip(id);
  _reelPosition->changeReelStrip(_paytable->currentReels());
}

// The strip ids lie in three runs: base, free-spin and sticky sets. With free-spin sets from 3,
// sticky sets from 5 and the placeholder at 6, a base spin picks 0 to 2, a free spin 3 or 4, and a
// spin of a sticky series 5.
int SlotsMaths::pickReelStrip() const {
  const auto& table = *_paytable;
  if (table.numReelStrips() == 1) return 0;
  const auto pick = [](int first, int count) {
    return first + static_cast<int>(Random::shared().index(static_cast<std::size_t>(std::max(count, 1))));
  };
  const int freeSpinSet = table.freeSpinReelId();
  const int stickySet = table.stickyReelId();
  // The sticky sets run from the first sticky set up to (not including) the placeholder.
  if (!_stickyOverlay.empty() && _freeSpinModeActive) return pick(stickySet, table.placeHolderReelId() - stickySet);
  if (_inFreeSpin) return pick(freeSpinSet, stickySet - freeSpinSet);
  return pick(0, freeSpinSet);
}

// --- free spins ------------------------------------------------------------------------------

bool SlotsMaths::respinTrigger() const { return levelConfig().fsReTrig || stickyEnabled(); }

void SlotsMaths::startFreeSpins() { startFreeSpinsOn(_owedStripSet.value_or(seriesStripSet())); }

void SlotsMaths::startFreeSpinsOn(int stripSet) {
  _inFreeSpin = true;
  _paytable->switchReelStrip(stripSet);
  _reelPosition = createReelPositions(*_paytable);
}

int SlotsMaths::seriesStripSet() const {
  return _stickyOverlay.empty() ? _paytable->freeSpinReelId() : _paytable->stickyReelId();
}

void SlotsMaths::doFreeSpin() { --_freeSpins; }

// Undoes doFreeSpin and its draw: with 5 spins left the draw made it 4, and this makes it 5 again.
// The draw counts as settled because no evaluation is awaited any more, and the series stays
// active since it has a spin to play.
void SlotsMaths::callOffFreeSpin(const RoundState& before) {
  putBackRound(before);
  ++_freeSpins;
  _lastFreeSpinsWon = 0;
  _drawSettled = true;
  _freeSpinModeActive = true;
}

void SlotsMaths::decideDraw(Money win, std::optional<Money> jackpotAfter, std::string result) {
  if (!decideWin(win, jackpotAfter, std::move(result))) owedPlayChanged();
}

void SlotsMaths::endFreeSpins() {
  _lastSpinWasHiddenSticky = hiddenEnabled() && stickyEnabled();
  _lastSpinWasStickyEnd = stickyEnabled();
  // A sticky series leaves its own positions in use; any other goes back to the base game's.
  if (!_lastSpinWasStickyEnd) _reelPosition = _normalReelPosition;
  _inFreeSpin = false;
  _freeSpinModeActive = false;
  _freeSpinWin = Money::zero;
  _freeSpinsWinMultiplier = _oldFreeSpinsWinMultiplier = baseFreeSpinsWinMultiplier();
}

bool SlotsMaths::freeSpinsWinMultiplierChanged() const {
  // True between the award of a series and its start, and when the multiplier has moved, say from
  // 2 to 4; without scatter doubling it is false.
  return scatterX2WinsInFreeSpins() && ((_freeSpinModeActive && !_inFreeSpin) ||
                                        _freeSpinsWinMultiplier != _oldFreeSpinsWinMultiplier);
}

// --- end of a game ---------------------------------------------------------------------------

void SlotsMaths::reportGameFinished(Money win, const std::string& result) {
  gameResult(win, result, {}, bonusStakeFor(win));
}

void SlotsMaths::checkResults(const std::any& resultTable) {
  // The pointer form of any_cast gives null for another type instead of throwing, so an unrelated
  // or empty result changes nothing; a row with zero free plays leaves the multiplier alone too.
  const auto* row = std::any_cast<PickResultRow>(&resultTable);
  if (!row || row->freeplays == 0) return;
  _freeSpins = row->freeplays;
  _freeSpinsWinMultiplier = row->multiplier;
}

void SlotsMaths::collect() {
  if (!_hasBonus) GameMaths::collect();
}

void SlotsMaths::askForEndOfBet() {
  Event event(END_OF_BET);
  dispatchEvent(event);
}

// --- jackpots and status ---------------------------------------------------------------------

void SlotsMaths::updateProgressive(Money newValue, std::int32_t updatePeriod, std::int32_t jackpotID) {
  GameMaths::updateProgressive(newValue, updatePeriod, jackpotID);
  // Only whether updatePeriod is zero matters here: zero sends a step period of 0, otherwise the
  // default 10000 over 50 steps gives 200.
  const int period = updatePeriod != 0 ? stepTime() / std::max(numSteps(), 1) : 0;
  ProgressiveEvent event;
  for (const auto& jackpot : progressiveJackpots()) event.addJackpot(jackpot, period, numSteps());
  dispatchEvent(event);
}

void SlotsMaths::resetProgressive() { updateProgressive(progressiveReset(), 0, 0); }

bool SlotsMaths::progressiveAvailable() const { return std::floor(totalBet().value()) >= 100; }

void SlotsMaths::raiseStatusEvents() {
  GameMaths::raiseStatusEvents();
  StakeChangedEvent event(totalBet());
  dispatchEvent(event);
}

std::optional<Money> SlotsMaths::drawnJackpot() {
  // The flag, not the optional, marks the amount as taken, because having no jackpot is also an
  // answer to keep for this screen.
  if (!_jackpotTaken) {
    _spinJackpot = progressiveJackpots().empty() ? std::nullopt : std::optional(progressiveJackpots().front());
    _jackpotTaken = true;
  }
  return _spinJackpot;
}

}  // namespace vt
