// The meters: balance, stake, total bet and lines with the button limits, the level meter with
// the level background and announcement, the jackpot windows and the win meter's texts.
#include <cmath>

#include "app/events/BalanceChangedEvent.h"
#include "app/events/ProgressiveAlert.h"
#include "app/events/ProgressiveEvent.h"
#include "app/strings/MSTable.h"
#include "assets/IAssetAccess.h"
#include "games/mainslots/MainSlots.h"

namespace vt {

using C = MainSlotsConstants;

// An event that comes before the maths is set is dropped, since both branches and updateDisplay
// read from it.
void MainSlots::balanceChanged(const Event& event) {
  if (!_slotsMaths) return;
  const auto& change = event.as<BalanceChangedEvent>();
  // A non-zero win during a bet moves at most the level bar, still measured against the last
  // level. The new background and announcement wait for postEndGameFx, so they do not cut into the
  // round.
  const bool roundAmount = change.currentWin().value() != 0;
  if (roundAmount && _inBet) {
    if (C::UPDATE_LEVEL_METER_ON_WIN_BEFORE_GAME_END || _slotsMaths->freeSpinModeActive()) updateLevelMeter(true);
  } else {
    updateGameLevelDisplay(false, true);
  }
  updateDisplay();
}

// Rereads the maths and can be called again at will; windows the screen lacks are skipped.
void MainSlots::updateDisplay() {
  if (!_slotsMaths) return;
  const auto& maths = *_slotsMaths;
  showHideProgressives();
  if (_messageWindow) {
    // The credit warning comes first, even with free spins left. With enough balance and free
    // spins left, the message line is not touched.
    if (maths.totalBet() > maths.balance())
      _messageWindow->notEnoughCredit();
    else if (maths.freeSpins() == 0)
      _messageWindow->enoughCredit();
  }
  // The balance meter stands still while free spins remain; resetMetersAtFreeSpinsEnd writes it
  // again after the series.
  if (_creditWindow && maths.freeSpins() == 0) _creditWindow->setAmount(maths.balance(), 50, 10);
  if (_stakeWindow) _stakeWindow->setAmount(maths.stake());
  if (_totalBetWindow) _totalBetWindow->setAmount(maths.totalBet());
  if (_linesWindow) _linesWindow->setText(MString(std::to_string(maths.lines())));
  // The maximum is tested first, so a game whose minimum and maximum are both 20 lines reports
  // MAX_LINES. The stake test below works the same way.
  if (maths.lines() >= maths.maxLines())
    _buttonMng->lineState(SlotButtonState::MAX_LINES);
  else if (maths.lines() <= maths.minLines())
    _buttonMng->lineState(SlotButtonState::MIN_LINES);
  else
    _buttonMng->lineState(SlotButtonState::NORMAL_LINES);
  showSpinState();
  if (maths.stake() >= maths.maxStake())
    _buttonMng->stakeState(SlotButtonState::MAX_STAKE);
  else if (maths.stake() <= maths.minStake())
    _buttonMng->stakeState(SlotButtonState::MIN_STAKE);
  else
    _buttonMng->stakeState(SlotButtonState::NORMAL_STAKE);
  _effects->betChanged(roundFacts());
}

// A press of Spin or Autoplay short of credit, or while the store does not keep the round's
// record, would do nothing: they show off until it is covered and kept.
void MainSlots::showSpinState() {
  // NOT_ENOUGH_CREDIT therefore also stands for a round record that is not kept, whatever the
  // balance.
  _buttonMng->creditState(mayStartSpin() ? SlotButtonState::ENOUGH_CREDIT : SlotButtonState::NOT_ENOUGH_CREDIT);
}

void MainSlots::updateLevelMeter(bool usePreviousLevel) {
  const auto& maths = *_slotsMaths;
  if (maths.maxNumGameLevels() <= 1 || !_gLevelWindow) return;
  // Level and threshold must come from the same level, or the bar would show progress towards one
  // level beside the number of another.
  const int level = usePreviousLevel ? maths.lastGameLevel() : maths.gameLevel();
  const double threshold = usePreviousLevel ? maths.previousGameLevelMaxBalance() : maths.currentGameLevelMaxBalance();
  const double balance = maths.balance().value();
  // Levels count from 0, so with five levels, level 4 is the top and its bar is full. Below that,
  // a balance of 250 against a threshold of 1000 fills 0.25, but not less than
  // MIN_LEVEL_METER_BALANCE. A threshold of 0 is not divided by.
  if (level >= maths.maxNumGameLevels() - 1 || balance > threshold)
    _gLevelWindow->setProgressAmount(1);
  else if (threshold > 0)
    _gLevelWindow->setProgressAmount(std::max(balance / threshold, C::MIN_LEVEL_METER_BALANCE));
  _gLevelWindow->setText(MString(std::to_string(level)));
}

// Fills the level meter and, when the level rose, swaps the background and announces the new
// level; answers how long the announcement plays.
Millis MainSlots::updateGameLevelDisplay(bool startup, bool dueToBalanceEvent) {
  auto& maths = *_slotsMaths;
  if (maths.maxNumGameLevels() <= 1) return 0;
  updateLevelMeter(false);
  // Leaving here does not touch the last level, so a rise stays pending and a later call can still
  // announce it.
  if ((dueToBalanceEvent && _bigWinBonusWasTriggered) || _gambleWin.value() < 0) return 0;
  const bool rose = maths.lastGameLevel() < maths.gameLevel();
  if (rose || _gameLevelChangedDuringFS || _bigWinBonusWasTriggered || startup) updateLevelElements();
  // Puts back the level that endOfBet stored before the gamble. With 2 stored and 3 reached, the
  // test below sees a rise even if the last level had already moved to 3, which is why it compares
  // afresh instead of using rose.
  if (_bigWinBonusWasTriggered && !dueToBalanceEvent) maths.setLastGameLevel(_gameLevelBeforeGamble);
  Millis wait = 0;
  if (maths.lastGameLevel() < maths.gameLevel() || _gameLevelChangedDuringFS) {
    if (C::ANIMATE_LEVEL_CHANGE) {
      RoundFacts facts = roundFacts();
      facts.levelChanged = true;
      wait = _effects->startLevelChangeTweens(facts);
    }
    // Marks the level as announced, also when the animation is switched off; otherwise the next
    // call would announce it again.
    maths.setLastGameLevel(maths.gameLevel());
    _gameLevelBeforeGamble = maths.gameLevel();
  }
  // postEndGameFx holds back finishedDisplay for this time; 0 lets it go on at once.
  return wait;
}

void MainSlots::updateLevelElements() {
  const std::string name = "GameLevelBackgrounds" + std::to_string(_slotsMaths->gameLevel());
  // A level without a picture of its own, say no "GameLevelBackgrounds2" for level 2, keeps the
  // background already shown.
  if (!_assets->containsBitmap(C::COMMON, name) && !_assets->containsMedia(C::COMMON, name)) return;
  auto background = _assets->getDisplayObject(C::COMMON, name);
  if (!background) return;
  // The background must stay child 0: whatever stands there is removed, and the new picture goes
  // in beneath the other children. The old one goes only once the new one is loaded.
  if (numChildren() > 0) removeChildAt(0);
  addChildAt(background, 0);
}

void MainSlots::displayProgressive(const Event& event) {
  const auto& update = event.as<ProgressiveEvent>();
  const auto& jackpots = update.jackpots();
  // Jackpots and windows pair by index; surplus ones on either side are ignored.
  for (std::size_t i = 0; i < jackpots.size() && i < _progressiveWindows.size(); ++i) {
    const auto& window = _progressiveWindows[i];
    if (window->getAmount() == jackpots[i].newValue) continue;
    window->setAmount(jackpots[i].newValue, jackpots[i].stepPeriod, jackpots[i].numSteps);
  }
}

// Starts or stops the blinking of the jackpot window the notice names; other indexes are ignored.
void MainSlots::alertProgressive(const Event& event) {
  const auto& alert = event.as<ProgressiveAlert>();
  // An index of -1 becomes a huge value here, so the signed test below must come before the array
  // is read.
  const auto index = static_cast<std::size_t>(alert.jackpotIndex());
  if (alert.jackpotIndex() < 0 || index >= _progressiveWindows.size()) return;
  if (alert.start())
    _progressiveWindows[index]->alert(C::PROGRESSIVE_ALERT_CYCLES, C::PROGRESSIVE_ALERT_ON, C::PROGRESSIVE_ALERT_OFF);
  else
    _progressiveWindows[index]->unalert();
}

// Sets the amounts from the maths without the step values of an event; used when play returns and
// after a jackpot reset.
void MainSlots::displayCurrentProgressive() {
  const auto& jackpots = _slotsMaths->progressiveJackpots();
  for (std::size_t i = 0; i < jackpots.size() && i < _progressiveWindows.size(); ++i)
    _progressiveWindows[i]->setAmount(jackpots[i]);
}

void MainSlots::showHideProgressives() {
  // Unavailable jackpots are dimmed to half, not hidden.
  const double alpha = _slotsMaths->progressiveAvailable() ? 1 : 0.5;
  for (const auto& window : _progressiveWindows) window->setAlpha(alpha);
}

void MainSlots::setWinDisplay(Money amount) {
  // More than display: finishWin and endFreeSpinsBlock add to this running total, and
  // finishedDisplay logs it.
  _interimWinAmount = amount;
  if (_winWindow && !_fixedWinWindow) _winWindow->setAmount(amount);
  for (const auto& meter : {_fixedWinWindow, _fixedFSWinWindow}) {
    if (!meter) continue;
    meter->setAmount(amount);
    if (!_winWindow) continue;
    // In free-spin mode the meters show the running total and the win window the last spin's win:
    // after a 5 win that brings the series to 50, they read 50 and 5.
    if (_slotsMaths->freeSpinModeActive() && _lastWin)
      _winWindow->setAmount(_lastWin->amount, 100, 0, MainSlotsMessages::FREESPIN_WIN_MESSAGE);
    else
      _winWindow->setAmount(amount, 100, 0, MainSlotsMessages::TOTAL_WIN_MESSAGE);
  }
}

void MainSlots::freeSpinsBarDisplay() {
  if (!_freeSpinsBarWindow) return;
  const int left = _slotsMaths->freeSpins();
  // The cast keeps the fraction: 7 left of 10 awarded gives 0.7, where whole-number division would
  // give 0. With nothing awarded the bar is empty.
  _freeSpinsBarWindow->setProgressAmount(_awardedFreeSpins > 0 ? static_cast<double>(left) / _awardedFreeSpins : 0);
  _freeSpinsBarWindow->setText(MString(std::to_string(left)));
}

}  // namespace vt
