// The end of a spin and of a round: the wait for the spin's effects, the report to the game flow,
// the booking when play comes back, the gamble hand-off, the game-end and level effects, idle.
#include <algorithm>

#include "app/log/Loging.h"
#include "app/money/MoneyFormatting.h"
#include "app/money/MoneyText.h"
#include "effects/MTween.h"
#include "games/mainslots/MainSlots.h"
#include "platform/analytics/Analytics.h"

namespace vt {

using C = MainSlotsConstants;

void MainSlots::doPreBonusFX(bool atWinDisplayEnd, Millis fxTime) {
  const auto& maths = *_slotsMaths;
  Millis wait = 0;
  if (!atWinDisplayEnd)
    wait = std::max(fxTime, maths.freeSpinModeActive() ? C::FREESPIN_WIN_DISPLAY_TIME : C::WIN_DISPLAY_TIME);
  if (maths.freeSpins() == 0 && maths.freeSpinModeActive() && !maths.stickyEnabled())
    wait = std::max(wait, C::LAST_FREE_SPIN_MIN_WAIT);
  _music->stopBackground();
  if (_lastWin && _lastWin->bonusResult.find("RandomBonus") != std::string::npos &&
      showPlayerPick(C::RANDOM_PICK_TIMEOUT))
    return;
  if (_messageWindow && !maths.freeSpinModeActive() && _lastWin) _messageWindow->displayBonusStageResult(_lastWin->amount);
  _bonusFxTimer.afterOrNow(wait, [this] { endRound(); });
}

// Closes the spin and reports it; the whole game flow, and with it the booking, runs inside the
// report.
void MainSlots::endRound() {
  _bonusFxTimer.clean();
  removeBonusPicker();
  _slotsMaths->forceRandomBonus(NO_SYMBOL);
  // A sticky symbol's copies stay shown into the next spin, unless the sticky spins ended here.
  _effects->stopSymbolCopies(!(_slotsMaths->stickySpinsEnded() && _slotsMaths->randomSymbolAtStickyEnd()));
  _startedWindisplayEvent = false;
  removeReelListeners();
  _music->stopBackground();
  // The maths may be replaced during the report: keep this one alive until it returns.
  const auto maths = _slotsMaths;
  if (_bigWinBonusWasTriggered)
    maths->showBigWinBonus(_totalGameWin);
  else if (_lastWin)
    maths->reportGameFinished(_lastWin->amount, _lastWin->bonusResult);
  else
    Loging::fail("endRound called before updateWin");
  _effects->clipSizeReset();
}

void MainSlots::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  auto next = std::dynamic_pointer_cast<SlotsMaths>(maths);
  if (!next) Loging::fail("MainSlots needs a slot maths");
  GameBase::returnToGame(finalWin, resultTable, maths);
  if (next != _slotsMaths) {
    next->init(*_slotsMaths);
    stopListeningToMaths();
    _slotsMaths = next;
    listenToMaths();
  }
  displayCurrentProgressive();
  if (_lastWin) {
    finishWin(finalWin, resultTable);
    return;
  }
  _buttonMng->notInBet();
  updateDisplay();
  updateGameLevelDisplay(false, false);
  _music->startBackground();
}

void MainSlots::finishWin(Money finalWin, const std::any& resultTable) {
  if (!_lastWin) Loging::fail("finishWin called before updateWin");
  auto& maths = *_slotsMaths;
  _totalGameWin = maths.cappedValue(finalWin);
  _buttonMng->waitingForGameEnd(maths.stickyEnabled());
  _reels->normalDisplay();
  // A round that won the jackpot sets it back to its start at each of its bookings.
  if (_lastWin->progressiveWin.value() > 0) {
    maths.resetProgressive();
    displayCurrentProgressive();
  }
  if (finalWin.value() != 0) playSound(_cashSound);
  Money adjustment = Money::zero;
  if (_bonusPlayed && maths.freeSpinModeActive()) {
    adjustment = finalWin - _lastWin->amount;
    maths.addBonusToSeries(adjustment);
    _analytics->logEvent("Bonus Game Win", {{"bonusWin", cents(finalWin)}, {"totalBet", cents(maths.totalBet())}});
  }
  // The running win of a free-spin series grows by the parts the reels present; a jackpot is
  // no part of them, so it joins here, as the spin's total counted it.
  if (maths.freeSpinModeActive() || maths.inFreeSpin()) adjustment = adjustment + spinJackpot();
  if (maths.freeSpins() > 0) {
    _interimWinAmount = _interimWinAmount + adjustment;
    setWinDisplay(_interimWinAmount);
    maths.askForEndOfBet();
    return;
  }
  updateDisplay();
  if (maths.freeSpinModeActive() || maths.inFreeSpin()) {
    endFreeSpinsBlock(adjustment);
  } else {
    setWinDisplay(finalWin);
    if (_messageWindow) _messageWindow->displayBetResult(finalWin);
  }
  clearReelsToHold();
  _bonusPlayed = false;
  maths.checkResults(resultTable);
  if (maths.freeSpins() > 0) doFreeSpinFX();
  maths.askForEndOfBet();
}

Money MainSlots::spinJackpot() const {
  if (!_lastWin) return Money::zero;
  const double multiplier = _slotsMaths->inFreeSpin() ? _slotsMaths->freeSpinsWinMultiplier() : 1;
  return _lastWin->progressiveWin * multiplier;
}

void MainSlots::endOfBet() {
  auto& maths = *_slotsMaths;
  const Money threshold = maths.cappedValue(C::BIGWIN_MULT_AMOUNT * maths.totalBet());
  if (maths.freeSpins() > 0) {
    _bigWinBonusWasTriggered = false;
    doNextFreespin(_lastWin && _lastWin->amount.value() > 0 ? C::NEXT_FREE_SPIN_AFTER_WIN : 0);
    return;
  }
  if (_bigWinBonusEnabled && !_bigWinBonusWasTriggered && _totalGameWin >= threshold) {
    stopAnySpecialFx();
    Loging::log(" --> About to start GAMBLE feature. Last gameLevel is " + std::to_string(maths.lastGameLevel()) +
                ", actual game Level is " + std::to_string(maths.gameLevel()));
    _gameLevelBeforeGamble = maths.lastGameLevel();
    _bigWinBonusWasTriggered = true;
    _lastWin->amount = _totalGameWin;
    endRound();
    return;
  }
  if (_bigWinBonusWasTriggered) {
    _gambleWin = _totalGameWin;
    Loging::log(" --> last game was a GAMBLE feature with an additional win of " +
                MoneyFormatting::format(_gambleWin));
    _totalGameWin = _lastWin->amount + _gambleWin;
    setWinDisplay(_totalGameWin);
  }
  stopAnySpecialFx();
  const Millis wait = doEndGameFx();
  if (wait > 0)
    _bonusFxTimer.after(wait, [this] { postEndGameFx(true); });
  else
    postEndGameFx(false);
}

Millis MainSlots::doEndGameFx() {
  RoundFacts facts = roundFacts();
  facts.roundTotal = _totalGameWin;
  return _effects->startAfterGameTweens(facts);
}

void MainSlots::postEndGameFx(bool byTimer) {
  if (byTimer) stopAnySpecialFx();
  const Millis wait = updateGameLevelDisplay(false, false);
  if (wait > 0)
    _bonusFxTimer.after(wait, [this] { finishedDisplay(true); });
  else
    finishedDisplay(false);
}

void MainSlots::finishedDisplay(bool byTimer) {
  _bonusFxTimer.clean();
  removeReelListeners();
  auto& maths = *_slotsMaths;
  _analytics->logEvent("Game Ended", {{"gameName", maths.gameName()},
                                      {"gameLevel", std::to_string(maths.gameLevel())},
                                      {"balance", cents(maths.balance())},
                                      {"totalWin", cents(_interimWinAmount)},
                                      {"totalBet", cents(maths.totalBet())},
                                      {"lines", std::to_string(maths.lines())}});
  backBetweenRounds(byTimer);
}

void MainSlots::backBetweenRounds(bool byTimer) {
  auto& maths = *_slotsMaths;
  if ((maths.freeSpins() == 0 && !maths.freeSpinModeActive()) || _freeSpinsJustEnded) {
    _freeSpinsJustEnded = false;
    resetMetersAtFreeSpinsEnd();
    setButtonsVisibleState(true);
    _effects->stopEffects(false);
  }
  _gameLevelChangedDuringFS = false;
  _bigWinBonusWasTriggered = false;
  _gameLevelBeforeGamble = maths.gameLevel();
  _gambleWin = _interimWinAmount = _totalGameWin = Money::zero;
  _effects->clipResize();
  if (!byTimer) stopAnySpecialFx();
  _effects->forgetLastAfterSpinTween();
  _effects->startRepeatingTweens();
  _music->startBackground();
  _inBet = false;
  if (_autoPlay > 0) {
    _autoPlayTimer->reset();
    _autoPlayTimer->setDelay(_lastWin && _lastWin->amount.value() > 0 ? C::AUTOPLAY_DELAY_AFTER_WIN
                                                                        : C::AUTOPLAY_DELAY);
    _autoPlayTimer->start();
  }
  // The round's booking may not have been saved: Spin shows whether the next spin may start.
  showSpinState();
  if (maths.hasHolds())
    _buttonMng->pendingHolds();
  else
    _buttonMng->notInBet();
  if (_messageWindow) _messageWindow->normalDisplay();
}

void MainSlots::stopAnySpecialFx() {
  _effects->stopSymbolCopies(false);
  _effects->stopNonRepeatingTweens(roundFacts());
}

void MainSlots::clearReelsToHold() {
  _slotsMaths->clearHolds();
  _reels->setHeldReels(_slotsMaths->holds());
  _reels->setHeldReelsTint();
}

}  // namespace vt
