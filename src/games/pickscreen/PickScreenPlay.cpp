// A pick screen's play from being shown to the report of its result: the start, the buttons, the
// auto-reveal time-out, Collect, the result display and the hand-back.
#include "games/picklayers/PickFxMoments.h"
#include "games/pickscreen/PickScreen.h"
#include "platform/core/Scheduler.h"
#include "widgets/MSoundControl.h"

namespace vt {

void PickScreen::arm(StagedTimer& staged, Handler handler, Millis delay) {
  staged.handler = handler;
  staged.timer->reset();
  staged.timer->setDelay(delay);
  staged.timer->start();
}

void PickScreen::disarm(StagedTimer& staged) {
  staged.timer->reset();
  staged.handler = nullptr;
}

// ---- start ----

void PickScreen::init() {
  if (_initDone || _disposed) return;
  _initDone = true;
  removeEventListener(ADDED_TO_STAGE, {this, "init"});
  enableItems(false);
  updateDisplay();
  arm(_start, _pickMaths->autoStart() ? &PickScreen::replayGame : &PickScreen::startGame, _rules.startDelay);
}

void PickScreen::startGame() {
  disarm(_start);
  enableAllUI();
  setupTimers();
}

void PickScreen::replayGame() {
  startGame();
  _replay.start(*_pickMaths);
  _replay.next(_items, *_pickMaths);
}

void PickScreen::enableAllUI() {
  _playing = true;
  enableItems(true);
  enablePlayButtons(true);
  _menuButtons->enableAll();
  if (_menuDisabled) _menuButtons->disableAll();
}

void PickScreen::setupTimers() {
  _end.handler = &PickScreen::lastWin;
  _end.timer->setDelay(_rules.resultDelay);
  startAutoTimeOut();
}

void PickScreen::enablePlayButtons(bool on) {
  _playButtonsOn = on;
  if (!on) {
    _playButtons->disableAll();
    return;
  }
  _playButtons->enableAll();
  holdCollect();
}

void PickScreen::holdCollect() {
  if (!_holdCollect || !_collectButton || !_pickMaths->dualPickEnabled()) return;
  if (!_pickMaths->pickingQuantity()) _playButtons->disableButton(_collectButton);
}

// ---- reveal-all and its time-out ----

void PickScreen::startAutoTimeOut() {
  if (_autoPlayTime == 0) return;
  stopAutoTimeOut();
  _autoTimeOut = std::make_shared<Timer>(_autoPlayTime);
  _autoTimeOut->addEventListener(Timer::TIMER, [this](Event&) { revealAll(); }, {this, "revealAll"});
  _autoTimeOut->start();
}

void PickScreen::restartAutoTimeOut() {
  if (!_autoTimeOut) return;
  _autoTimeOut->reset();
  _autoTimeOut->start();
}

void PickScreen::stopAutoTimeOut() {
  if (!_autoTimeOut) return;
  _autoTimeOut->stop();
  _autoTimeOut->removeListenersOf(this);
}

void PickScreen::revealAll() {
  _revealAllStarted = true;
  if (_autoTimeOut) _autoTimeOut->setDelay(AUTO_REVEAL_PERIOD);
  restartAutoTimeOut();
  enablePlayButtons(false);
  _menuButtons->disableAll();
  for (const SuperPickItemPtr& each : _items)
    if (each->State() == SuperPickItem::STATE_IS_IDLE) each->idleFreeze();
  // A touch makes the other items wait for its result, so one call picks at most one item.
  PickReveal::revealAllDraw(_items, *_pickMaths, [this] { return !_disposed; });
}

void PickScreen::revealOne() {
  enablePlayButtons(false);
  _menuButtons->disableAll();
  _revealOne.revealOne([this]() -> const PickReveal::Items& { return _items; },
                       [this]() -> const AdvPickMaths& { return *_pickMaths; });
}

// ---- the end ----

void PickScreen::collectWins() {
  if (!_pickMaths->tryForceGameEnd()) return;
  if (_pickMaths->clicked() > 0)
    lastWin();
  else
    forceGameEnd();
}

void PickScreen::showMenuScreen() {
  stopEffects();
  _pickMaths->showScreen("ShowMenu");
}

void PickScreen::forceGameEnd() {
  enablePlayButtons(false);
  disarm(_end);
  stopAutoTimeOut();
  if (_music) _music->stop();
  gameFinished();
}

void PickScreen::lastWin() {
  arm(_end, &PickScreen::gameFinished, _rules.reportDelay);
  // The result is shown: no item takes a touch any more.
  enableItems(false);
  enablePlayButtons(false);
  stopAutoTimeOut();
  dispatchLayers(PickFxMoments::gameEnd());
  if (_revealAtGameEnd) revealAtGameEnd();
  showFinalWin();
}

void PickScreen::showFinalWin() {
  PickTexts::showResult(*_pickMaths, _finalWinWindow.get(), *_winMessage, _rules.result);
  if (_rules.music.stopAtResult && _music) _music->stop();
  if (_finalWinTween) _finalWinTween->start(_finalWinChain, 0, 0);
  if (_pickMaths->finalWin().value() > 0)
    if (auto sound = loadSound("BonusWinSound")) {
      _endSound = MSoundControl::set_sound(sound, MUSIC_VOLUME, MSoundControl::DEFAULT_STREAM);
      _endSound->play();
    }
}

void PickScreen::gameFinished() {
  disarm(_end);
  removeItemListeners();
  removeItems();
  stopEffects();
  _back.naturalClipSizes();
  _fore.naturalClipSizes();
  _captions.hideAll();
  _playing = false;
  // The report runs the whole game flow, which takes this screen off the display and disposes it
  // before it returns: both the screen and its maths must outlive the call, and nothing of the
  // screen may be touched after it.
  if (Scheduler* scheduler = Scheduler::installed())
    if (auto self = weak_from_this().lock()) scheduler->keepAlive(self);
  const std::shared_ptr<AdvPickMaths> maths = _pickMaths;
  maths->reportEndOfGame();
}

}  // namespace vt
