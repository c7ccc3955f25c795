/*
 * Carries the pick screen from its first display through play and result to the report, and back
 * into play when returnToGame hands it another game. Three timers pass control on: _startUpTimer
 * leads to startGame or replayGame, _autoTimeOut to revealAll, and _endGame first to lastWin and
 * then to gameFinished. Timer listeners are keyed by this object and a tag, so one phase drops its
 * tag before the next takes over the timer. _advPickMaths holds the state of play, and dispose
 * ends the screen for good.
 */
#include "app/log/Loging.h"
#include "effects/MTween.h"
#include "games/picklayers/PickFxMoments.h"
#include "games/picklayers/PickLevelDisplay.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "platform/core/Scheduler.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {
constexpr int WINDOW_STEP_MS = 50;
constexpr int STAKE_STEPS = 10;
}  // namespace

// The listener captures a bare this, so it must be gone before the screen is; dispose removes this
// object's listeners from all three timers. The pair of this and tag is the key by which
// unsubscribe finds the listener again.
void SubAdvancedPick2::subscribe(Timer& timer, const std::string& tag, void (SubAdvancedPick2::*handler)()) {
  timer.addEventListener(Timer::TIMER, [this, handler](Event&) { (this->*handler)(); }, {this, tag});
}

void SubAdvancedPick2::unsubscribe(Timer& timer, const std::string& tag) {
  timer.removeEventListener(Timer::TIMER, {this, tag});
}

void SubAdvancedPick2::init() {
  removeEventListener(ADDED_TO_STAGE, {this, "init"});
  for (const SuperPickItemPtr& each : _items) each->disable();
  updateDisplay();
  _startUpTimer->setDelay(START_DELAY);
  // Both handlers go under the tag startGame, because replayGame calls startGame, whose
  // unsubscribe then removes whichever was chosen.
  if (_advPickMaths->autoStart())
    subscribe(*_startUpTimer, "startGame", &SubAdvancedPick2::replayGame);
  else
    subscribe(*_startUpTimer, "startGame", &SubAdvancedPick2::startGame);
  _startUpTimer->reset();
  _startUpTimer->start();
}

void SubAdvancedPick2::startGame() {
  unsubscribe(*_startUpTimer, "startGame");
  _startUpTimer->reset();
  enableAllUI();
  setupTimers();
}

// A saved game is played on from its picks: they are made again in order, one turn after another.
void SubAdvancedPick2::replayGame() {
  startGame();
  _replay.start(*_advPickMaths);
  _replay.next(_items, *_advPickMaths);
}

void SubAdvancedPick2::enableAllUI() {
  for (const SuperPickItemPtr& each : _items) each->enable();
  enablePlayButtons(true);
  _btnMng->enableAll();
  // enableAll may have switched the menu button on as well, so a menu turned off by disableMenu
  // has to be switched off again here.
  if (_menuDisabled && _menuButton) _btnMng->disableButton(_menuButton);
}

void SubAdvancedPick2::enablePlayButtons(bool on) {
  if (on)
    _playBtnMng->enableAll();
  else
    _playBtnMng->disableAll();
  _playButtonsOn = on;
}

void SubAdvancedPick2::setupTimers() {
  _endGame->setDelay(END_WINDOW_DELAY);
  subscribe(*_endGame, "lastWin", &SubAdvancedPick2::lastWin);
  _autoTimeOut = std::make_shared<Timer>(AUTO_PLAY_TIME);
  subscribe(*_autoTimeOut, "revealAll", &SubAdvancedPick2::revealAll);
  _autoTimeOut->start();
}

// Drives itself: each run restarts _autoTimeOut with AUTO_REVEAL_PERIOD, so the timer calls back
// for the next item until lastWin unsubscribes it. Three idle items therefore need at least three
// runs.
void SubAdvancedPick2::revealAll() {
  _autoRevealAllStarted = true;
  if (_autoTimeOut) {
    _autoTimeOut->reset();
    _autoTimeOut->setDelay(AUTO_REVEAL_PERIOD);
    _autoTimeOut->start();
  }
  enablePlayButtons(false);
  _btnMng->disableAll();
  for (const SuperPickItemPtr& each : _items)
    if (each->State() == SuperPickItem::STATE_IS_IDLE) each->idleFreeze();
  // A click makes the other items wait for its result, so one call picks at most one item.
  PickReveal::revealAllDraw(_items, *_advPickMaths, [this] { return !_disposed; });
}

void SubAdvancedPick2::revealOne() {
  enablePlayButtons(false);
  _btnMng->disableAll();
  _revealOne.revealOne([this]() -> const PickReveal::Items& { return _items; },
                       [this]() -> const AdvPickMaths& { return *_advPickMaths; });
}

void SubAdvancedPick2::setRevealAtGameEnd(bool on, bool beforeResultReveals) {
  // A free-play win turns both switches off whatever is asked for, so the outcome depends on the
  // maths held at the time of the call.
  const bool freePlays = _advPickMaths->isFreePlayWin();
  _revealAtGameEnd = on && !freePlays;
  _useB4Result4Reveals = beforeResultReveals && !freePlays;
}

void SubAdvancedPick2::lastWin() {
  // One timer serves two phases: its listener changes from lastWin to gameFinished, so the tick
  // after HAND_BACK_DELAY reports the game instead of showing the result a second time.
  unsubscribe(*_endGame, "lastWin");
  subscribe(*_endGame, "gameFinished", &SubAdvancedPick2::gameFinished);
  _endGame->reset();
  _endGame->setDelay(HAND_BACK_DELAY);
  _endGame->start();
  if (_autoTimeOut) {
    _autoTimeOut->reset();
    unsubscribe(*_autoTimeOut, "revealAll");
  }
  enablePlayButtons(false);
  dispatchLayers(PickFxMoments::gameEnd());
  if (_revealAtGameEnd) revealAtGameEnd();
  showFinalWin();
}

void SubAdvancedPick2::showFinalWin() {
  PickTexts::showResult(*_advPickMaths, _finalWinWindow.get(), *_winMessages, {&PickTexts::AMOUNT, true});
  if (_finalWinWindow && _finalWinTween) _finalWinTween->start(_finalWinFxParams, 0, 0);
  if (_advPickMaths->finalWin().value() > 0)
    if (auto sound = loadSound("BonusWinSound")) {
      _endGameSound = MSoundControl::set_sound(sound, MUSIC_VOLUME, MSoundControl::DEFAULT_STREAM);
      _endGameSound->play();
    }
}

void SubAdvancedPick2::gameFinished() {
  _endGame->reset();
  unsubscribe(*_endGame, "gameFinished");
  removeItemListeners();
  removeItems();
  stopEffects();
  // Clips go back to their natural sizes here; returnToGame applies the row sizes again.
  _back.naturalClipSizes();
  _fore.naturalClipSizes();
  _captions.hideAll();
  // The report runs the whole game flow, which takes this screen off the display and disposes it
  // before it returns: both the screen and its maths must outlive the call, and nothing of the
  // screen may be touched after it.
  if (Scheduler* scheduler = Scheduler::installed()) scheduler->keepAlive(shared_from_this());
  const std::shared_ptr<AdvPickMaths> maths = _advPickMaths;
  maths->reportEndOfGame();
}

void SubAdvancedPick2::collectWins() {
  if (!_advPickMaths->tryForceGameEnd()) return;
  // After at least one pick, lastWin shows the result and lets its delay run. With no pick made,
  // forceGameEnd skips both and goes straight to the report.
  if (_advPickMaths->clicked() > 0)
    lastWin();
  else
    forceGameEnd();
}

void SubAdvancedPick2::forceGameEnd() {
  enablePlayButtons(false);
  _endGame->stop();
  if (_autoTimeOut) _autoTimeOut->stop();
  if (_backMusicChannel) _backMusicChannel->stop();
  gameFinished();
}

void SubAdvancedPick2::showMenuScreen() {
  stopEffects();
  _advPickMaths->showScreen("ShowMenu");
}

void SubAdvancedPick2::stopEffects() {
  resetAndStop(_finalWinTween);
  _fore.stopInPlay();
  _back.stopInPlay();
  _props.stopGun();
  if (_backMusicChannel) _backMusicChannel->stop();
  if (_endGameSound) _endGameSound->stop();
}

void SubAdvancedPick2::disableMenu() {
  // The flag outlasts this call so that enableAllUI keeps the button off later; the next line
  // deals with a button that is already on.
  _menuDisabled = true;
  if (_menuButton) _btnMng->disableButton(_menuButton);
}

void SubAdvancedPick2::updateDisplay() {
  if (_creditWindow) _creditWindow->setAmount(_advPickMaths->balance());
  PickLevelDisplay::show(*_advPickMaths, _gLevelWindow.get(), {_finalWinWindow.get(), _finalWinTween, _finalWinFxParams},
                         _animateLevelChange);
}

void SubAdvancedPick2::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  GameBase::returnToGame(finalWin, resultTable, maths);
  if (auto pick = std::dynamic_pointer_cast<AdvPickMaths>(maths))
    _advPickMaths = std::move(pick);
  else
    Loging::fail("SubAdvancedPick2 was given maths that are not pick maths");
  _back.rowClipSizes();
  _fore.rowClipSizes();
  _fore.restartInPlay();
  _winMessages->setPlainText("");
  _winMessages->setVisible(false);
  if (_picksLeftWindow) _picksLeftWindow->setNumericValue(_advPickMaths->maxPicks());
  if (_winMoneyWindow) _winMoneyWindow->setAmount(_advPickMaths->stake(), WINDOW_STEP_MS, STAKE_STEPS);
  setItems();
  for (const SuperPickItemPtr& each : _items) each->disable();
  playMusic();
  updateDisplay();
  // This path goes to startGame without asking autoStart, and it reuses the delay that init gave
  // the timer.
  subscribe(*_startUpTimer, "startGame", &SubAdvancedPick2::startGame);
  _startUpTimer->reset();
  _startUpTimer->start();
}

void SubAdvancedPick2::dispose() {
  if (_disposed) return;
  // Set before any teardown: a second call returns at once, and the check that revealAll passes to
  // revealAllDraw reports that the screen is gone.
  _disposed = true;
  stopEffects();
  _revealOne.stop();
  Scheduler* scheduler = Scheduler::installed();
  // Objects whose own calls may be on the stack are let go only at the end of the tick.
  auto release = [scheduler](auto& object) {
    if (object && scheduler) scheduler->keepAlive(object);
    object.reset();
  };
  // The list holds the addresses of the members, not copies of the pointers, so that release
  // empties the members themselves.
  for (auto* timer : {&_endGame, &_autoTimeOut, &_startUpTimer})
    if (*timer) {
      (*timer)->stop();
      (*timer)->removeListenersOf(this);
      release(*timer);
    }
  removeItemListeners();
  removeItems();
  for (SuperPickItemPtr& each : _items) release(each);
  _items.clear();
  MSoundControl::removeSounds(_backMusic);
  if (_endGameSound) MSoundControl::removeSounds(_endGameSound->sound());
  _backMusicChannel.reset();
  _endGameSound.reset();
  _backMusic.reset();
  if (_playBtnMng) _playBtnMng->dispose();
  if (_btnMng) _btnMng->dispose();
  _back.dispose();
  _fore.dispose();
  _props.dispose();
  _captions.dispose();
  if (_finalWinTween) {
    _finalWinTween->dispose();
    release(_finalWinTween);
  }
  _finalWinFxParams.reset();
  removeChildren();
  _background.reset();
  _finalWinDO.reset();
  _finalWinWindow.reset();
  _creditWindow.reset();
  _winMoneyWindow.reset();
  _picksLeftWindow.reset();
  _gLevelWindow.reset();
  _winMessages.reset();
  GameBase::dispose();
  _assets.reset();
  // The maths is let go here even while gameFinished is still waiting for its report to return,
  // which is why that method keeps its own reference.
  _advPickMaths.reset();
}

}  // namespace vt
