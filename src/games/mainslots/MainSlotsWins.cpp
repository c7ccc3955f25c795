// After the reels have landed: the after-spin stages, the choice of presentation, each part win
// counted into the running win, the win meter and the banner, and the after-win steps.
#include <algorithm>
#include <cmath>

#include "app/strings/MSTable.h"
#include "effects/MTween.h"
#include "games/mainslots/MainSlots.h"
#include "platform/analytics/Analytics.h"

namespace vt {

using C = MainSlotsConstants;

namespace {
// Stands in when a part reports a display time that is not above zero.
constexpr Millis DEFAULT_PART_TIME = 1500;
constexpr Millis MANY_LINES_EXTRA = 500;
// The extra time is added only above this count, so it starts with the fourth winning line.
constexpr std::size_t MANY_LINES = 3;
}  // namespace

// Copies the maths and screen state as it stands at the call, so a caller needs a new one for each
// stage. Before any win has been evaluated, the spin's win is zero and the progressive counts as
// not triggered.
RoundFacts MainSlots::roundFacts() const {
  RoundFacts facts;
  const auto& maths = *_slotsMaths;
  facts.spinWin = _lastWin ? _lastWin->amount : Money::zero;
  facts.roundTotal = _totalGameWin;
  facts.totalBet = maths.totalBet();
  facts.lines = maths.lines();
  facts.maxLines = maths.maxLines();
  facts.freeSpinMode = maths.freeSpinModeActive() || maths.inFreeSpin();
  facts.inFreeSpin = maths.inFreeSpin();
  facts.freeSpinsLeft = maths.freeSpins();
  facts.lastFreeSpins = maths.lastFreeSpins();
  facts.freeSpinsTotal = _interimWinAmount;
  facts.scatterWin = _scatters.hasScatterWin();
  // An id beyond the end of the list counts as no win, so a short or empty list is fine.
  auto wins = [this](int id) {
    return id < static_cast<int>(_scatters.bonusSymbolWins.size()) &&
           _scatters.bonusSymbolWins[static_cast<std::size_t>(id)] > 0;
  };
  facts.mainScatterWin = wins(0);
  facts.bonusSymbolWin = wins(1) || wins(2) || wins(3) || wins(4);
  facts.jackpotSymbolWin = wins(5);
  facts.maxLineRunWins = maths.numberOfMaxLineRunWins();
  facts.progressiveTriggered = _lastWin && _lastWin->progressiveTriggered;
  // The flag keeps a level change visible when the maths' last and current levels have become
  // equal again.
  facts.levelChanged = maths.lastGameLevel() != maths.gameLevel() || _gameLevelChangedDuringFS;
  facts.freeBonusPressed = _freeBonusButton_pressed;
  facts.freeCoins = maths.currentFreeCoins();
  facts.gameLevel = maths.gameLevel();
  facts.gameLevelDesc = maths.gameLevelDesc();
  return facts;
}

// The reels reveal the hidden symbols; stage 3 follows once they have.
void MainSlots::doAfterSpinFxStage2() {
  const auto& maths = *_slotsMaths;
  const Millis wait = _reels->tryShowHiddenSymbols(0);
  const bool won = _lastWin && _lastWin->amount.value() > 0;
  if ((won && maths.stickyEnabled()) || (maths.stickySpinsEnded() && maths.randomSymbolAtStickyEnd()))
    _effects->stopSymbolCopies(false);
  _fxTimer.afterOrNow(wait, [this] { doAfterSpinFxStage3(); });
}

// Starts the stage 3 effects and uses the time they return as the wait before the presentation is
// chosen.
void MainSlots::doAfterSpinFxStage3() {
  const Millis wait = _effects->startAfterSpinStage3Tweens(roundFacts());
  _fxTimer.afterOrNow(wait, [this] { doWinDisplaysAfterSpin(); });
}

void MainSlots::doWinDisplaysAfterSpin() {
  const auto& maths = *_slotsMaths;
  Millis postWinDelay = 0;
  // The order of the branches matters. Spins still left come first, whether just awarded or in
  // mid-series. A series whose last spin has been played has none left but is still in free-spin
  // mode, so it falls to the third branch.
  if (maths.freeSpins() > 0) {
    // The spin that starts sticky free spins goes on to them without a wait.
    postWinDelay = maths.stickyStart() ? 0 : C::FREESPIN_WIN_DISPLAY_TIME;
    const bool awarded = maths.lastFreeSpins() > 0 && !maths.stickyEnabled();
    if (awarded) postWinDelay += C::FREE_SPINS_AWARD_EXTRA_DELAY;
    // The two steps are stored here and read later: winDisplayed acts on the first,
    // winDisplayFinished on the second. Both must be set before showWins, since the reels' events
    // lead to those methods.
    _afterWinDisplay = AfterWinStep::DO_FREE_SPIN_FX;
    _afterWinDisplayEnd = _bonusTriggered ? AfterWinStep::DO_BONUS_AFTER_FX : AfterWinStep::DO_FREE_SPIN;
    if (!maths.inFreeSpin()) clearReelsToHold();
    // The free-spin music steps back while a free spin's win is presented.
    if (maths.inFreeSpin() && _lastWin->amount.value() > 0 && _music->hasFreeSpinMusic())
      _music->setLevel(ScreenMusic::BACKGND_VOLUME);
    if (awarded)
      _analytics->logEvent("Free Spins Awarded", {{"gameName", maths.gameName()},
                                                  {"freeSpins", std::to_string(maths.lastFreeSpins())},
                                                  {"gameLevel", std::to_string(maths.gameLevel())}});
  } else if (!maths.freeSpinModeActive() && _lastWin && _lastWin->winDisplay) {
    postWinDelay = C::WIN_DISPLAY_TIME;
    _afterWinDisplay = AfterWinStep::DO_BONUS_AFTER_FX;
    _afterWinDisplayEnd = AfterWinStep::DO_NOTHING;
  } else if (maths.freeSpinModeActive()) {
    postWinDelay = C::FREESPIN_WIN_DISPLAY_TIME;
    _afterWinDisplay = AfterWinStep::DO_JUST_WIN_FX;
    _afterWinDisplayEnd = AfterWinStep::DO_BONUS_AFTER_FX;
  } else {
    // With no win and no free-spin mode there is nothing to present, so showWins is not called and
    // the round goes straight to the pre-bonus step.
    doPreBonusFX(true);
    return;
  }
  // Must be taken before the first part is counted, because skipWin rebuilds the total from it.
  _winBeforePresentation = _interimWinAmount;
  _reels->showWins(_lastWin->winingLines, postWinDelay, _lastWin->amount, _scatters);
}

void MainSlots::partWinDisplayed(const PartWinDisplayedEvent& part) {
  const Money running = addWinDisplay(part.amount(), part.lineNum(), part.displayTime());
  if (_slotsMaths->inFreeSpin() && _currentMessageWindow && !_fixedWinWindow && !_fixedFSWinWindow)
    _currentMessageWindow->displayFreeSpinStageResult(running);
  else if (!_slotsMaths->inFreeSpin() && _messageWindow)
    _messageWindow->displayBonusStageResult(running);
  // Only the first part with a nonzero amount passes while the flag is down, so the sticky symbol
  // copies are stopped once and not at each part.
  if (part.amount().value() != 0 && !_startedWindisplayEvent) {
    _startedWindisplayEvent = true;
    if (_slotsMaths->stickyEnabled()) _effects->stopSymbolCopies(false);
  }
}

// Adds the part to the running win and returns that total. With a running win of 100 and a part of
// 20, the banner shows 120; if a fixed meter exists, the meter shows 120 and the banner only the
// 20.
Money MainSlots::addWinDisplay(Money amount, double lineNum, Millis displayTime) {
  _interimWinAmount = _interimWinAmount + amount;
  Money shown = _interimWinAmount;
  for (const auto& meter : {_fixedWinWindow, _fixedFSWinWindow}) {
    if (!meter) continue;
    meter->setAmount(_interimWinAmount, 50, 5);
    shown = amount;
  }
  if (_winWindow) {
    const auto& maths = *_slotsMaths;
    const bool linePart = !std::isnan(lineNum);
    const int lineNumber = linePart ? static_cast<int>(lineNum) + 1 : 0;
    if (maths.freeSpinModeActive() && maths.freeSpinsWinMultiplier() > 1 && linePart)
      _winWindow->setAmount(shown, 25, 10, MainSlotsMessages::LINE_WIN_WITH_MULT_MESSAGE,
                            {static_cast<double>(lineNumber), static_cast<double>(maths.freeSpinsWinMultiplier())});
    else if (linePart)
      _winWindow->setAmount(shown, 25, 10, MainSlotsMessages::LINE_WIN_MESSAGE, {static_cast<double>(lineNumber)});
    else
      _winWindow->setAmount(shown, 25, 10);
    if (shown.value() > 0 && _winWindowFxParams)
      dropWinBanner(displayTime > 0 ? displayTime : DEFAULT_PART_TIME);
    else
      resetAndStop(_winWindowTween);
  }
  return _interimWinAmount;
}

// Drops the banner in for this spin's parts, unless it is already moving: the hold covers every
// winning line's animation (or, without lines, the base time and this part).
void MainSlots::dropWinBanner(Millis partTime) {
  // The first part sets the hold for the whole presentation; later parts change only the text, as
  // a restart would drop the banner again. Four lines of 1000 ms each give 4000, plus the
  // after-lines duration, plus 500 for many lines.
  if (_winWindowTween->isRunning()) return;
  const auto& maths = *_slotsMaths;
  Millis base = C::WIN_DISPLAY_TIME;
  if (maths.freeSpinModeActive()) base = maths.inFreeSpin() ? C::FREESPIN_WIN_DISPLAY_TIME : 0;
  Millis hold = 0;
  const auto& lines = _lastWin->winingLines;
  if (lines.empty()) {
    hold = base + partTime;
  } else {
    for (const auto& line : lines) hold += _reels->symbolAnimTime(line.winSymbol);
    hold += C::WINNINGS_AFTERLINEWINS_DURATION;
    if (_scatters.setForAnimate) hold += partTime;
    if (lines.size() > MANY_LINES) hold += MANY_LINES_EXTRA;
  }
  _winWindow->setVisible(true);
  _winWindowTween->start(bannerChain(hold));
}

// Each stage is copied so that the hold is written to this run's chain and the shared parameters
// keep their own duration. The hold goes into the second stage; a chain of one stage ignores it.
TweenStageListPtr MainSlots::bannerChain(Millis hold) const {
  auto chain = std::make_shared<TweenStageList>();
  for (const auto& stage : *_winWindowFxParams) chain->push_back(std::make_shared<TweenStageParams>(*stage));
  if (chain->size() > 1) (*chain)[1]->set("duration", static_cast<double>(hold));
  return chain;
}

void MainSlots::winDisplayed() {
  if (_slotsMaths->freeSpinModeActive()) freeSpinsBarDisplay();
  const std::string step = _afterWinDisplay;
  if (step == AfterWinStep::DO_FREE_SPIN_FX) {
    if (_lastWin->bonusResult.find("RandomBonus") == std::string::npos) {
      doFreeSpinFX();
      doAfterSpinWinFx();
    }
    // While the effects still run, the end step is set to DO_NOTHING so that the reels' own
    // finished event does not end the round early. The callback then sets DO_FREE_SPIN and calls
    // winDisplayFinished itself, which leads to endRound.
    const bool waiting = _effects->whenLastAfterSpinTweenEnds([this] {
      _afterWinDisplayEnd = AfterWinStep::DO_FREE_SPIN;
      winDisplayFinished();
    });
    if (waiting) _afterWinDisplayEnd = AfterWinStep::DO_NOTHING;
  } else if (step == AfterWinStep::DO_BONUS_AFTER_FX) {
    const Millis wait = doAfterSpinWinFx();
    doPreBonusFX(false, wait);
  } else if (step == AfterWinStep::DO_JUST_WIN_FX) {
    doAfterSpinWinFx();
  }
}

void MainSlots::winDisplayFinished() {
  // Undoes the lower level that doWinDisplaysAfterSpin sets for a winning free spin.
  if (_slotsMaths->inFreeSpin() && _music->hasFreeSpinMusic()) _music->setLevel(ScreenMusic::MUSIC_VOLUME);
  const std::string step = _afterWinDisplayEnd;
  if (step == AfterWinStep::DO_FREE_SPIN)
    endRound();
  else if (step == AfterWinStep::DO_BONUS_AFTER_FX)
    doPreBonusFX(true);
}

Millis MainSlots::doAfterSpinWinFx() {
  const Millis wait = _effects->startAfterSpinTweens(roundFacts());
  // Free-spin mode with no spins left means the series is over, so the window shows the total of
  // the whole series.
  if (_slotsMaths->freeSpinModeActive() && _slotsMaths->freeSpins() == 0 && _currentMessageWindow)
    _currentMessageWindow->displayFreeSpinsResult(_interimWinAmount);
  return wait;
}

// The presentation may be skipped only where the game allows it; then Spin skips to its end.
void MainSlots::enableWinSkip() {
  if (!C::SKIP_WIN_POSSIBLE) return;
  if (_slotsMaths->freeSpinModeActive())
    _buttonMng->freeSpinSkipWinDisplay();
  else
    _buttonMng->skipWinDisplay();
}

// A skip counts the spin's whole win at once, on top of what the round had won before it (a
// free-spin series keeps its earlier spins' wins).
void MainSlots::skipWin() {
  if (!_lastWin) return;
  // Parts already counted are replaced, not added to. With 200 before the presentation, a spin win
  // of 50 and 20 of it already shown, the running win goes from 220 to 250, not 270.
  _interimWinAmount = _winBeforePresentation + _lastWin->amount;
  _reels->skipWinDisplay();
  setWinDisplay(_interimWinAmount);
  resetAndStop(_winWindowTween);
}

void MainSlots::disableWinSkip() {
  // The buttons return to the spinning state while a bet is still in progress, and to the idle
  // state otherwise.
  if (_inBet)
    _buttonMng->startSpin(_slotsMaths->stickyEnabled());
  else
    _buttonMng->notInBet();
}

}  // namespace vt
