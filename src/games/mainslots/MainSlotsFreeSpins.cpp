// Free spins: the award, the switch of the meters, each free spin, and the end of the series.
#include "app/money/MoneyText.h"
#include "effects/MTween.h"
#include "games/mainslots/MainSlots.h"
#include "platform/analytics/Analytics.h"

namespace vt {

using C = MainSlotsConstants;

void MainSlots::doFreeSpinFX() {
  auto& maths = *_slotsMaths;
  if (maths.freeSpins() > 0 && !maths.inFreeSpin() && !maths.stickyEnabled()) {
    _gameLevelAtFreeSpinStart = maths.gameLevel();
    setButtonsVisibleState(false);
    _effects->startFreeSpinsAwardTweens(roundFacts());
    _fxTimer.after(C::FREE_SPIN_METERS_DELAY, [this] { setMetersForFreeSpins(); });
  } else if (maths.freeSpins() > 0 && maths.lastFreeSpins() > 0 && !maths.stickyEnabled() && _currentMessageWindow) {
    _currentMessageWindow->displayJustWonFreeSpins(maths.lastFreeSpins());
  }
}

void MainSlots::setMetersForFreeSpins() {
  const auto& maths = *_slotsMaths;
  if (maths.freeSpins() == 0 || maths.inFreeSpin()) return;
  resetAndStop(_winWindowTween);
  if (_autoPlayWindow) _autoPlayWindow->setVisible(false);
  // Free spins write to their own status line; without one the base line serves.
  _currentMessageWindow = _fsMessageWindow ? _fsMessageWindow : _messageWindow;
  if (_fsMessageWindow && _messageWindow) _messageWindow->setVisible(false);
  if (_currentMessageWindow) {
    _currentMessageWindow->setFlipEnabled(false);
    _currentMessageWindow->displayStartFreeSpins();
    _currentMessageWindow->setVisible(true);
  }
  if (_freeSpinsWindow) {
    _freeSpinsWindow->setNumericValue(maths.freeSpins());
    _freeSpinsWindow->setVisible(true);
  }
  if (_freeSpinsBarWindow) _freeSpinsBarWindow->setVisible(true);
  _awardedFreeSpins = maths.freeSpins();
  freeSpinsBarDisplay();
  if (_fixedFSWinWindow) _fixedFSWinWindow->setVisible(true);
}

void MainSlots::doNextFreespin(Millis wait) {
  _bonusFxTimer.after(wait, [this] { doFreeSpins(); });
}

void MainSlots::doFreeSpins() {
  removeReelListeners();
  _bonusFxTimer.clean();
  auto& maths = *_slotsMaths;
  // With no free spin left the round cannot go on with one: it ends here instead of waiting.
  if (maths.freeSpins() <= 0) {
    finishedDisplay(false);
    return;
  }
  // The series goes on only while the store keeps its record: no spin is drawn that could not be.
  if (!maths.recordKept()) {
    doNextFreespin(C::SAVING_CHECK_PERIOD);
    return;
  }
  if (!maths.inFreeSpin() || _bonusPlayed) {
    maths.startFreeSpins();
    _spinSoundSet = &_freeSpinSound;
    _currentSpinSound = 0;
    _music->startFreeSpinMusic();
    _reels->setReelStrip(maths.currentPaytable()->currentReels());
  } else {
    setWinDisplay(_interimWinAmount);
    // Spins won in a free spin join the series; the award's own spins are counted already.
    _awardedFreeSpins += maths.lastFreeSpins();
  }
  if (_freeSpinsWindow) _freeSpinsWindow->setNumericValue(maths.freeSpins() - 1);
  freeSpinsBarDisplay();
  // The count once this spin is taken, also on the first spin of a series the screen opened
  // inside: the maths counts that spin among those left, so a count without the minus one would
  // show one spin more than a series not cut short, and then skip one.
  if (_currentMessageWindow && !_bonusPlayed && !_freeSpinsWindow)
    _currentMessageWindow->displayFreeSpins(maths.freeSpins() - 1);
  _bonusPlayed = false;
  _pendingDraw = PendingDraw{maths.roundState(), true};
  maths.doFreeSpin();
  startSpining();
  _startInFreespins = false;
}

// The series' last free spin is booked: the meters go back to normal play and the round goes on
// with the free-spins total.
void MainSlots::endFreeSpinsBlock(Money adjustment) {
  auto& maths = *_slotsMaths;
  _spinSoundSet = &_spinSound;
  _currentSpinSound = 0;
  _music->endFreeSpins();
  hideFreeSpinMeters();
  _interimWinAmount = _interimWinAmount + adjustment;
  _totalGameWin = maths.cappedValue(_interimWinAmount);
  _analytics->logEvent("Win At Free spins End",
                       {{"gameName", maths.gameName()},
                        {"finalWin", cents(_totalGameWin)},
                        {"totalBet", cents(maths.totalBet())},
                        {"lines", std::to_string(maths.lines())}});
  setWinDisplay(_totalGameWin);
  if (_messageWindow) _messageWindow->displayBetResult(_totalGameWin);
  maths.endFreeSpins();
  _freeSpinsJustEnded = true;
  _effects->stopSymbolCopies(false);
  if (maths.gameLevel() != _gameLevelAtFreeSpinStart) _gameLevelChangedDuringFS = true;
}

void MainSlots::hideFreeSpinMeters() {
  if (_currentMessageWindow) {
    _currentMessageWindow->stopDisplay();
    _currentMessageWindow->setFlipEnabled(true);
    _currentMessageWindow = nullptr;
  }
  if (_fsMessageWindow) {
    _fsMessageWindow->setVisible(false);
    _fsMessageWindow->stopDisplay();
  }
  for (const auto& window : {_freeSpinsWindow, _fixedFSWinWindow}) {
    if (!window) continue;
    window->setText(MString(std::string()));
    window->setVisible(false);
  }
  if (_freeSpinsBarWindow) _freeSpinsBarWindow->setVisible(false);
  for (const auto& window : _progressiveWindows) window->setVisible(true);
  if (_messageWindow) _messageWindow->setVisible(true);
}

void MainSlots::setButtonsVisibleState(bool on) {
  using S = SlotButtonState;
  struct Group {
    bool FreeSpinButtonHiding::*hides;
    std::vector<std::string> buttons;
    bool withAutoplay;
  };
  static const Group groups[] = {
      {&FreeSpinButtonHiding::betButtons, {S::COLLECT, S::LINES_UP, S::LINES_DOWN, S::BET_UP, S::BET_DOWN, S::MAX_BET}, true},
      {&FreeSpinButtonHiding::pageButtons, {S::PAYTABLE, S::HELP, S::MENU}, false},
      {&FreeSpinButtonHiding::webButton, {S::WEB_BTN}, false},
  };
  for (const Group& group : groups) {
    if (!(_buttonHiding.*group.hides)) continue;
    for (const auto& name : group.buttons)
      if (const auto& shown = button(name)) shown->setVisible(on);
    if (group.withAutoplay && _autoPlayButton) _autoPlayButton->setVisible(on);
  }
}

void MainSlots::resetMetersAtFreeSpinsEnd() {
  hideFreeSpinMeters();
  if (_messageWindow) _messageWindow->displayBetResult(_interimWinAmount);
  if (_creditWindow) {
    _creditWindow->setAmount(_slotsMaths->balance(), 50, 10);
    _creditWindow->setVisible(true);
  }
}

}  // namespace vt
