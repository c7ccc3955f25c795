// The first half of a spin: the stake, the reels, the drawn stops and their first evaluation,
// the reel landings with anticipation and skipping, and the evaluation once all reels are down.
#include <cmath>
#include <utility>

#include "app/log/Loging.h"
#include "app/strings/MSTable.h"
#include "effects/EffectParams.h"
#include "effects/MTween.h"
#include "games/mainslots/MainSlots.h"
#include "platform/text/NumberText.h"
#include "widgets/MSound.h"
#include "widgets/MSoundControl.h"

namespace vt {

using C = MainSlotsConstants;

bool MainSlots::mayStartSpin() const { return _slotsMaths->canPlaceBet() && _slotsMaths->recordKept(); }

void MainSlots::startBet() {
  if (!mayStartSpin()) return;
  const GameMaths::RoundState before = _slotsMaths->roundState();
  if (!_slotsMaths->startBet()) return;
  _pendingDraw = PendingDraw{before, false};
  updateDisplay();
  startSpining();
}

void MainSlots::startSpining() {
  _inBet = true;
  _reels->normalDisplay();
  _buttonMng->enableSkipSpin(C::SKIP_SPIN_POSSIBLE);
  displayCurrentProgressive();
  resetAndStop(_winWindowTween);
  if (_winWindow) _winWindow->setVisible(false);
  if (!_slotsMaths->inFreeSpin()) setWinDisplay(Money::zero);
  if (_messageWindow && !_slotsMaths->freeSpinModeActive()) _messageWindow->stopDisplay();
  if (_autoPlayWindow)
    _autoPlayWindow->setVisible(!_slotsMaths->inFreeSpin() && _autoPlay > 0 && _autoPlay < C::AUTOPLAY_UNLIMITED);
  _effects->startSpinTweens(roundFacts());
  _music->stopBackground();
  if (_slotsMaths->freeSpinModeActive() && !_slotsMaths->stickyEnabled())
    _buttonMng->startFreeSpin();
  else
    _buttonMng->startSpin(_slotsMaths->stickyEnabled());
  if (!_slotsMaths->areWildHolds() && !_slotsMaths->areScatterHolds()) {
    clearReelsToHold();
  } else {
    _reels->setHeldReels(_slotsMaths->holds());
    _reels->setHeldReelsTint();
    _slotsMaths->useHolds();
  }
  resetOverlayStrips();
  _reels->startRolling();
  listenToReels();
  playSpinSound();
  _stopsFailed = false;
  _slotsMaths->startSpining();
}

// Consecutive spins play the set's sounds in turn; a set of one sound resumes where it stopped,
// or from its start when that was near its end.
void MainSlots::playSpinSound() {
  const auto& sounds = *_spinSoundSet;
  if (sounds.empty()) return;
  if (sounds.size() > 1) {
    if (_currentSpinSound >= sounds.size()) _currentSpinSound = 0;
    _spinPlay = MSoundControl::set_sound(sounds[_currentSpinSound++], C::NORMAL_VOLUME);
    _spinPlay->play();
    return;
  }
  const auto& sound = sounds.front();
  if (std::isnan(_spinSoundPos) || _spinSoundPos >= static_cast<double>(sound->lengthMs() - C::SPIN_SOUND_RESTART_MARGIN))
    _spinSoundPos = 0;
  _spinPlay = MSoundControl::set_sound(sound, C::NORMAL_VOLUME);
  _spinPlay->play(_spinSoundPos);
}

void MainSlots::listenToReels() {
  auto& reels = *_reels;
  reels.addEventListener(ReelLandedEvent::FINISHED_BOUNCE,
                         [this](Event& e) { reelFinished(e.as<ReelLandedEvent>().reel()); }, {this, "bounce"});
  reels.addEventListener(SlotReelSet::FINISHED_SPINING, [this](Event&) { finishedSpining(); }, {this, "finished"});
  reels.addEventListener(PartWinDisplayedEvent::PART_WIN_DISPLAYED,
                         [this](Event& e) { partWinDisplayed(e.as<PartWinDisplayedEvent>()); }, {this, "part"});
  reels.addEventListener(SlotReelSet::WINS_DISPLAYED, [this](Event&) { winDisplayed(); }, {this, "shown"});
  reels.addEventListener(SlotReelSet::WIN_DISPLAY_FINISHED, [this](Event&) { winDisplayFinished(); }, {this, "end"});
  reels.addEventListener(SlotReelSet::ENABLE_SKIP, [this](Event&) { enableWinSkip(); }, {this, "skip"});
  reels.addEventListener(SlotReelSet::DISABLE_SKIP, [this](Event&) { disableWinSkip(); }, {this, "noSkip"});
}

void MainSlots::removeReelListeners() {
  if (_reels) _reels->removeListenersOf(this);
}

void MainSlots::stopsLoaded() {
  std::vector<int> stops;
  const auto& positions = *_slotsMaths->reelPositions();
  for (int reel = 0; reel < positions.numReels(); ++reel) stops.push_back(positions[reel]);
  const bool skip = _slotsMaths->skipWin();
  if (skip) {
    _reels->setReelStrip(_slotsMaths->currentPaytable()->currentReels());
    _reels->setReelStops(stops);
  } else {
    _reels->setNewPositions(stops);
  }
  updateWin(true);
  decideSpinWin();
  if (const auto drawn = std::exchange(_pendingDraw, std::nullopt); drawn && !_slotsMaths->recordKept()) {
    if (drawn->freeSpin)
      callOffFreeSpin(drawn->before);
    else
      callOffSpin(drawn->before);
    return;
  }
  if (skip) endRound();
}

void MainSlots::callOffSpin(const GameMaths::RoundState& beforeStake) {
  Loging::log("The spin is called off: its stake and stops could not be saved, so it is not taken; the balance "
              "stays " + numberText(beforeStake.balance.value()));
  _slotsMaths->callOffRound(beforeStake);
  // Not on the stops drawn: nothing of them is shown.
  _slotsMaths->reelPositions()->nextReelPositions();
  restOnScreenPayingNothing();
  stopSpinSound();
  backBetweenRounds(false);
}

void MainSlots::callOffFreeSpin(const GameMaths::RoundState& beforeDraw) {
  auto& maths = *_slotsMaths;
  maths.callOffFreeSpin(beforeDraw);
  Loging::log("The free spin is called off: its stops could not be saved, so it is not taken; the series waits "
              "with " + std::to_string(maths.freeSpins()) + " free spins left until saving works");
  maths.reelPositions()->nextReelPositions();
  restOnScreenPayingNothing();
  stopSpinSound();
  if (_freeSpinsWindow) _freeSpinsWindow->setNumericValue(maths.freeSpins());
  if (_currentMessageWindow && !_freeSpinsWindow) _currentMessageWindow->displayFreeSpins(maths.freeSpins());
  doNextFreespin(C::SAVING_CHECK_PERIOD);
}

void MainSlots::stopSpinSound() {
  if (_spinPlay) _spinPlay->stop();
  _spinPlay.reset();
}

// The drawn stops decide the spin's win: from here on the round owes it to the balance, however
// the game ends before the report credits it.
void MainSlots::decideSpinWin() {
  if (!_lastWin) return;
  const bool jackpot = _lastWin->progressiveWin.value() > 0;
  _slotsMaths->decideDraw(_lastWin->amount, jackpot ? std::optional(_slotsMaths->progressiveReset()) : std::nullopt,
                          _lastWin->bonusResult);
}

void MainSlots::stopsFailed() {
  restOnScreenPayingNothing();
  if (_slotsMaths->freeSpins() > 0)
    doNextFreespin(_bonusFxTimer.delay());
  else
    finishedDisplay(false);
}

// The spin has no stops to show: the reels come to rest at once on a screen that pays nothing from
// where the maths stands, and autoplay stops.
void MainSlots::restOnScreenPayingNothing() {
  _stopsFailed = true;
  _slotsMaths->startingReelPositions();
  std::vector<int> stops;
  const auto& positions = *_slotsMaths->reelPositions();
  for (int reel = 0; reel < positions.numReels(); ++reel) stops.push_back(positions[reel]);
  _reels->setReelStrip(_slotsMaths->currentPaytable()->currentReels());
  _reels->setReelStops(stops);
  _buttonMng->reelsFinished();
  stopAnySpecialFx();
  stopAutoPlay();
}

void MainSlots::updateWin(bool dontUpdateFreeSpinValues) {
  const CalcWinResult& result = _slotsMaths->calcWin(dontUpdateFreeSpinValues);
  _minimumRunsNeeded = result.minimumRunsNeeded;
  _lineResults = result.lineResults;
  const auto& screen = result.onScreenResults;
  _scatters = ScattersInfo{result.screenLines,    screen.totalScatterWin, screen.setForAnimate,
                           screen.animateBonus,   screen.bonusSymbolRuns, screen.bonusSymbolWins,
                           screen.bonusSymbols,   screen.collectables,    screen.collectSymbol};
  _bonusTriggered = screen.setForAnimate || result.lineResults.bonusSetForAnimate;
  if (result.bonusResult.find("JackpotSymbol") != std::string::npos && !result.progressiveTriggered)
    _bonusTriggered = false;
  _lastWin = SpinWinSummary{
      result.winTotal.value() > 0 || screen.setForAnimate || result.lineResults.bonusSetForAnimate,
      result.lineResults.winingLines,
      result.winTotal,
      result.bonusResult,
      result.progressiveWin,
      result.progressiveTriggered};
}


// A reel has landed: the during-spin symbol effects play on its cells, and a building scatter run
// lengthens the wait before the next reel.
void MainSlots::reelFinished(int reel) {
  const PayTable& paytable = *_slotsMaths->currentPaytable();
  const auto& strips = *paytable.currentReels();
  const int length = strips.getReelLength(reel);
  // The symbol each during-spin slot follows: the free-spin scatter, the bonus scatter, the jackpot.
  constexpr int FOLLOWED[3] = {9, 8, 1};
  for (int i = 0; i < 3; ++i) {
    const int slot = ScreenEffects::DURING_SPIN_SLOTS[i];
    if (!_effects->hasDuringSpinSlot(slot, reel)) continue;
    bool firstCell = true;
    for (int row = 0; row < SlotReelSet::NUM_ROWS; ++row) {
      const int stop = (_reels->reelStop(reel) + row) % length;
      const int symbol = strips.stop2Symbol({reel, stop});
      if (symbol != FOLLOWED[i] || !wantsDuringSpinFx(symbol, reel)) continue;
      const auto needed = _minimumRunsNeeded.at(static_cast<std::size_t>(symbol));
      if (paytable.isScatter(symbol) && countDisplayedScatters(symbol, reel) >= needed - 2) _doLastSpinDelay = true;
      _effects->playDuringSpinCell(slot, reel, row, firstCell);
      firstCell = false;
    }
  }
  std::vector<int> rowSymbols;
  for (int row = 0; row < SlotReelSet::NUM_ROWS; ++row)
    rowSymbols.push_back(strips.stop2Symbol({reel, (_reels->reelStop(reel) + row) % length}));
  _effects->reelLanded(reel, rowSymbols, [this, reel](int symbol) { return wantsDuringSpinFx(symbol, reel); });
  const bool delaySoundPlaying = _spinDelaySound && MSoundControl::get_sound(_spinDelaySound) &&
                                 !std::isnan(MSoundControl::get_sound(_spinDelaySound)->position());
  if (_doLastSpinDelay && reel == SlotReelSet::NUM_REELS - 2) {
    _reels->setInterSpinPeriod(C::LAST_REEL_ANTICIPATION_GAP);
    _reels->setDelayLastReelsSpin(true);
    if (!delaySoundPlaying) playSound(_spinDelaySound, 1);
  } else if (_doLastSpinDelay && reel < SlotReelSet::NUM_REELS - 2) {
    _reels->setInterSpinPeriod(C::ANTICIPATION_GAP);
    if (!delaySoundPlaying) playSound(_spinDelaySound, C::LOOP_FOREVER);
  } else {
    _reels->setInterSpinPeriod(C::REEL_GAP);
    _reels->setDelayLastReelsSpin(false);
  }
  if (reel == SlotReelSet::NUM_REELS - 1) _doLastSpinDelay = false;
  if (reel == 0) _buttonMng->canSkipSpinNow();
}

void MainSlots::skipSpin() {
  if (C::SKIP_SPIN_POSSIBLE || (C::SKIP_FREESPIN_POSSIBLE && _slotsMaths->freeSpins() > 0))
    _reels->skipSpin(isPossibleBonus(), C::LAST_REEL_ANTICIPATION_GAP);
}

// After a spin that laid hidden or sticky symbols over the strips, the maths takes the strips for
// the coming spin and the reels follow.
void MainSlots::resetOverlayStrips() {
  auto& maths = *_slotsMaths;
  if (maths.hiddenEnabled() || maths.lastSpinWasHiddenSticky())
    maths.resetReelsForPostOverlaySpin();
  else if (maths.stickyEnabled() || maths.lastSpinWasStickyEnd())
    maths.changeDisplayedSticky(maths.currentPaytable()->stickyInPlaceSymbol());
  else
    return;
  _reels->setReelStrip(maths.currentPaytable()->currentReels());
}

void MainSlots::finishedSpining() {
  if (!_stopsFailed) {
    if (_slotsMaths->hiddenEnabled()) _slotsMaths->resetReelsForHiddenSymbols();
    updateWin(false);
    decideSpinWin();
  }
  _buttonMng->reelsFinished();
  if (_spinDelaySound)
    if (auto sound = MSoundControl::get_sound(_spinDelaySound)) sound->stop();
  if (_spinPlay) {
    // A sound that is not playing has no position; the next one-sound spin then starts afresh.
    const double position = _spinPlay->position();
    _spinSoundPos = std::isnan(position) ? 0 : position;
    _spinPlay->stop();
    _spinPlay.reset();
  }
  revealOverlaySymbols();
  const Millis wait = showStickyStartMessage();
  _fxTimer.afterOrNow(wait, [this] { doAfterSpinFxStage2(); });
}

// The presentation reveals a super wild and the sticky symbols; its time is not waited for.
void MainSlots::revealOverlaySymbols() {
  const auto& maths = *_slotsMaths;
  const PayTable& paytable = *maths.currentPaytable();
  const SymbolOverlay none;
  const bool hidden = maths.hiddenEnabled();
  const bool sticky = maths.stickyEnabled();
  const OptionalSymbol hiddenSymbol = hidden ? maths.hiddenSymbol() : NO_SYMBOL;
  const OptionalSymbol revealSymbol = maths.hiddenRevealAnimSymbol();
  _reels->tryShowSuperWild(_scatters, hidden ? maths.hiddenOverlay() : none, paytable.superWildSymbol(),
                           hasSymbol(hiddenSymbol) ? static_cast<int>(hiddenSymbol) : -1, maths.numOfHiddenSyms(),
                           sticky ? maths.stickyOverlay() : none, paytable.stickyInPlaceSymbol(), maths.showSticky(),
                           hasSymbol(revealSymbol) ? static_cast<int>(revealSymbol) : -1, maths.stickySpinsEnded());
}

// At the start of sticky spins the banner drops in briefly with the sticky message; answers how
// long it runs (0 without the message).
Millis MainSlots::showStickyStartMessage() {
  const auto& maths = *_slotsMaths;
  if (!maths.stickyStart() || _stickyStartMessage.string().empty() || !_winWindow || !_winWindowFxParams ||
      !maths.showSticky())
    return 0;
  _winWindow->setText(MSTable::translate(_stickyStartMessage));
  const TweenStageListPtr chain = bannerChain(C::STICKY_MESSAGE_HOLD);
  if (!_winWindowTween->isRunning()) {
    _winWindow->setVisible(true);
    _winWindowTween->start(chain);
  }
  return static_cast<Millis>(EffectParams::getEffectsDuration(*chain));
}

}  // namespace vt
