// What the player's controls do: autoplay, the free coin bonus, lines, stake, max bet and collect.
#include "app/game/GameSettings.h"
#include "app/money/MoneyText.h"
#include "games/mainslots/MainSlots.h"
#include "platform/analytics/Analytics.h"
#include "platform/display/Stage.h"

namespace vt {

using C = MainSlotsConstants;

// Logs an autoplay event with the state at the moment of the call. _autoPlay is read here, so
// callers must log while it holds the number they mean.
void MainSlots::logAutoplay(const std::string& name) {
  const auto& maths = *_slotsMaths;
  _analytics->logEvent(name, {{"autoPlays", std::to_string(_autoPlay)},
                              {"balance", cents(maths.balance())},
                              {"totalBet", cents(maths.totalBet())},
                              {"lines", std::to_string(maths.lines())},
                              {"gameLevel", std::to_string(maths.gameLevel())}});
}

void MainSlots::startAutoPlays(int spins) {
  _slotsMaths->startAutoplay();
  _autoPlay = spins;
  // The event carries the spins chosen.
  logAutoplay("Auto Play Started");
  if (_autoPlayButton) _autoPlayButton->autoPlayOn();
  showAutoPlayCount();
  // Counts below AUTOPLAY_UNLIMITED are shown: 50 spins show the window, 9999 keep it hidden.
  if (_autoPlayWindow) _autoPlayWindow->setVisible(_autoPlay < C::AUTOPLAY_UNLIMITED);
  // During a bet the timer is left alone, as doAutoPlay starts no spin while _inBet is set.
  if (!_inBet) _autoPlayTimer->start();
  _buttonMng->startAutoplay();
}

void MainSlots::showAutoPlayCount() {
  if (!_autoPlayWindow) return;
  _autoPlayWindow->setText(MString(_autoPlay >= C::AUTOPLAY_UNLIMITED ? "..." : std::to_string(_autoPlay)));
}

void MainSlots::stopAutoPlaysPushed() {
  // The event carries the spins that were left.
  logAutoplay("Auto Play Stopped");
  // Comes after the log because it sets _autoPlay to 0; the other way round, the event would
  // report 0 spins left.
  stopAutoPlay();
}

// Takes one autoplay step: checks that a spin may start, counts it and places the bet. A failed
// check calls stopAutoPlay, which zeroes the count, so the test on _autoPlay below ends the step.
void MainSlots::doAutoPlay() {
  if (_autoPlay > 0 && !_slotsMaths->canDoAutoPlay()) stopAutoPlay();
  if (!mayStartSpin()) stopAutoPlay();
  if (_autoPlay <= 0 || _inBet) return;
  --_autoPlay;
  // The last spin ends autoplay before its bet is placed, yet the bet still goes ahead. From 3 the
  // count drops to 2 and autoplay goes on; from 1 it drops to 0, autoplay stops and startBet runs
  // once more.
  if (_autoPlay == 0) stopAutoPlay();
  _autoPlayTimer->reset();
  showAutoPlayCount();
  startBet();
}

void MainSlots::stopAutoPlay() {
  _slotsMaths->stopAutoplay();
  _autoPlay = 0;
  _autoPlayTimer->reset();
  if (_autoPlayButton) _autoPlayButton->autoPlayOff();
  _buttonMng->stopAutoplay();
  if (_autoPlayWindow) _autoPlayWindow->setVisible(false);
}

void MainSlots::enableFreeBonusSelection(bool on) {
  const auto& freeBonus = button(SlotButtonState::FREEBONUS);
  if (!freeBonus) return;
  if (!on) {
    disableFreeBonusButton();
    return;
  }
  _buttonMng->freeBonusState(SlotButtonState::ENABLE_FREEBONUS);
  _buttonMng->setFlashing(false, true);
  freeBonus->setVisible(true);
}

void MainSlots::disableFreeBonusButton() {
  _buttonMng->freeBonusState(SlotButtonState::DISABLE_FREEBONUS);
  _buttonMng->setFlashing(false, false);
  if (const auto& freeBonus = button(SlotButtonState::FREEBONUS)) freeBonus->setVisible(false);
}

void MainSlots::startApplyFreeBonus(Event& click) {
  click.stopImmediatePropagation();
  // The flag is set just while doEndGameFx runs, so that effects reading effectRound in that call
  // can tell that the press caused them.
  _freeBonusButton_pressed = true;
  _buttonMng->StartCollectFreeCoins();
  const Millis wait = doEndGameFx();
  _freeBonusButton_pressed = false;
  // The bonus is applied once the effects have had their time, or at once if there is nothing to
  // wait for.
  _bonusFxTimer.afterOrNow(wait, [this] { applyFreeBonus(); });
}

void MainSlots::applyFreeBonus() {
  if (auto* root = stage()) root->dispatchEvent(Event(GameSettings::FREE_BONUS_EVENT));
  // A listener to the event may have disposed of the screen, and its buttons must not be touched
  // then.
  if (_disposed) return;
  disableFreeBonusButton();
  _buttonMng->EndCollectFreeCoins();
}

// Lines up and down: the maths raises "STAKE_CHANGED", which refreshes the meters; a lines-down
// button stops the wrap at either end.
void MainSlots::addlines() {
  _slotsMaths->linesIncrease(_linesWrap);
  linesChanged();
}

void MainSlots::removelines() {
  _slotsMaths->linesDecrease(_linesWrap);
  linesChanged();
}

// Shows the new lines: the line just chosen alone, then all lines played.
void MainSlots::linesChanged() {
  updateDisplay();
  _reels->showJustSelectedLine(_slotsMaths->lines());
}

void MainSlots::changeStake(bool up) {
  if (up)
    _slotsMaths->stakeIncrease(_wrapStake);
  else
    _slotsMaths->stakeDecrease(_wrapStake);
  updateDisplay();
}

void MainSlots::maxBet() {
  _slotsMaths->betMax();
  // Logged after betMax, so the event carries the lines as max bet left them.
  _analytics->logEvent("Max Bet Pressed",
                       {{"balance", cents(_slotsMaths->balance())}, {"lines", std::to_string(_slotsMaths->lines())}});
  updateDisplay();
  _reels->showLines(_slotsMaths->lines());
}

void MainSlots::collect() {
  _slotsMaths->collect();
  updateDisplay();
}

}  // namespace vt
