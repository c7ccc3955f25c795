// The gamble's play: the start, each card's turn, Collect, the result display and the report.
#include "games/pick3/SubAdvancedPick3.h"
#include "games/pick3/SubAdvancedPick3Tables.h"
#include "games/picklayers/PickFxMoments.h"
#include "games/picklayers/PickTexts.h"
#include "platform/core/Scheduler.h"
#include "superpick/SuperPickEvent.h"
#include "widgets/MSoundControl.h"

namespace vt {

namespace {

using Tables = SubAdvancedPick3Tables;

constexpr int COUNT_UP_PERIOD = 50, BONUS_WIN_STEPS = 10;
constexpr double END_SOUND_LEVEL = 0.25;

}  // namespace

// ---- start ----

void SubAdvancedPick3::init() {
  if (_initDone || _disposed) return;
  _initDone = true;
  enableCards(false);
  updateDisplay();
  _startUpTimer->addEventListener(Timer::TIMER,
                                  [this](Event&) {
                                    if (_pickMaths->autoStart())
                                      replayGame();
                                    else
                                      startGame();
                                  },
                                  {this, "start"});
  _startUpTimer->start();
}

void SubAdvancedPick3::replayGame() {
  startGame();
  _replay.start(*_pickMaths);
  _replay.next(_items, *_pickMaths);
}

void SubAdvancedPick3::startGame() {
  _startUpTimer->removeEventListener(Timer::TIMER, {this, "start"});
  _startUpTimer->reset();
  enableAllUI();
  setupTimers();
}

void SubAdvancedPick3::enableAllUI() {
  _playing = true;
  enableCards(true);
  enablePlayButtons();
  _menuButtons->enableAll();
  if (_menuDisabled) _menuButtons->disableAll();
}

void SubAdvancedPick3::setupTimers() {
  setEndTimer(RESULT_DELAY, &SubAdvancedPick3::lastWin);
  startAutoTimeOut();
}

void SubAdvancedPick3::setEndTimer(Millis delay, void (SubAdvancedPick3::*handler)()) {
  _endHandler = handler;
  _endTimer->setDelay(delay);
}

void SubAdvancedPick3::enableCards(bool on) {
  for (const SuperPickItemPtr& item : _items) {
    if (on)
      item->enable();
    else
      item->disable();
  }
}

void SubAdvancedPick3::enablePlayButtons() {
  _playButtons->enableAll();
  holdCollect();
}

// Once a quantity is taken a multiplier is due: Collect waits for it. It comes back with the play
// group when the multiplier card's turn ends.
void SubAdvancedPick3::holdCollect() {
  if (!_holdCollect || !_collectButton || !_pickMaths->dualPickEnabled()) return;
  if (!_pickMaths->pickingQuantity()) _playButtons->disableButton(_collectButton);
}

// ---- a pick ----

void SubAdvancedPick3::itemClicked(const SuperPickEvent& event) {
  _menuButtons->disableAll();
  restartAutoTimeOut();
  SuperPickItem& item = *_items.at(static_cast<std::size_t>(event.itemNum()));
  if (!PickReveal::okForDualPick(*_pickMaths, event.itemNum())) {
    // A card of the kind not due takes touches again.
    item.enable();
    startDualPickFx(_pickMaths->pickingQuantity() ? PickFxTrigger::MULTIPLIER_PICK_ERROR
                                                  : PickFxTrigger::QUANTITY_PICK_ERROR);
    return;
  }
  const std::int32_t value = _pickMaths->itemClicked(event.itemNum());
  setItemState(item, value);
  holdCollect();
  item.itemSelected();
}

void SubAdvancedPick3::itemSelected(const SuperPickEvent& event) {
  SuperPickItemPtr item = _items.at(static_cast<std::size_t>(event.itemNum()));
  for (const SuperPickItemPtr& other : _items) {
    if (other != item && other->State() == SuperPickItem::STATE_IS_IDLE) other->disableSelection();
  }
  const int left = _pickMaths->maxPicks() - _pickMaths->clicked();
  showPicksLeft(left);
  updateWins(*item);
  if (_musicSwitches.stopOnSelection && _music) _music->stop();
  if (left >= 0) item->showSelected();
  if (_disposed) return;
  _backDrops->dispatch(PickFxMoments::itemSelected());
  _foreGrounds->dispatch(PickFxMoments::itemSelected());
  if (_gunSwitches.onSelection) _props.gunFire(event.position());
  if (left != 0) return;
  for (const SuperPickItemPtr& card : _items) {
    card->disable();
    card->idleFreeze();
  }
}

void SubAdvancedPick3::itemBeforeResult(const SuperPickEvent& event) {
  _backDrops->dispatch(PickFxMoments::beforeResult());
  _foreGrounds->dispatch(PickFxMoments::beforeResult());
  _props.hammerStrike(event.position());
}

void SubAdvancedPick3::itemWinLoseStarted(const SuperPickEvent& event) {
  const PickFxMoment& moment = PickFxMoments::winLoseStarted(event.win() > 0);
  _backDrops->dispatch(moment);
  _foreGrounds->dispatch(moment);
  if (_gunSwitches.atTurnStart) _props.gunFire(event.position());
}

void SubAdvancedPick3::itemResultEnd(const SuperPickEvent& event) {
  const PickFxMoment& moment = PickFxMoments::winLoseEnded(event.win() > 0);
  _backDrops->dispatch(moment);
  _foreGrounds->dispatch(moment);
  if (const auto amount = PickTexts::bonusWinAfterTurn(*_pickMaths, event.win()); amount && _winningsWindow)
    _winningsWindow->setAmount(*amount, COUNT_UP_PERIOD, BONUS_WIN_STEPS);
  SuperPickItem& turned = *_items.at(static_cast<std::size_t>(event.itemNum()));
  if (turned.CaptionMode() == SuperPickItem::CAPTION_USE_DEFINED)
    if (const MWindowPtr window = placeCaption(turned, CAPTION_COLOUR)) _captions.fadeIn(window);
  if (_musicSwitches.restartAfterTurn && _music) {
    _music->stop();
    _music->play(0, MSound::LOOP_FOREVER);
  }
  for (const SuperPickItemPtr& card : _items) {
    if (card->State() == SuperPickItem::STATE_IS_DISABLED) card->enableSelection();
  }
  if (!_pickMaths->gameOver()) {
    enablePlayButtons();
    if (_revealAllStarted && _revealButton) _playButtons->disableButton(_revealButton);
    _replay.next(_items, *_pickMaths);
    return;
  }
  for (const SuperPickItemPtr& card : _items) {
    const int state = card->State();
    if (state != SuperPickItem::STATE_IS_IDLE && state != SuperPickItem::STATE_IS_RESULT_SHOW) return;
  }
  enableCards(false);
  _playButtons->disableAll();
  // Collect may have shown the result already: a running end timer is left as it is.
  _endTimer->start();
}

// ---- the end ----

void SubAdvancedPick3::collectWins() {
  if (!_pickMaths->tryForceGameEnd()) return;
  if (_pickMaths->clicked() > 0) {
    lastWin();
    return;
  }
  forceGameEnd();
}

void SubAdvancedPick3::forceGameEnd() {
  _playButtons->disableAll();
  _endTimer->reset();
  _endHandler = nullptr;
  stopAutoTimeOut();
  if (_music) _music->stop();
  gameFinished();
}

void SubAdvancedPick3::lastWin() {
  setEndTimer(REPORT_DELAY, &SubAdvancedPick3::gameFinished);
  _endTimer->reset();
  _endTimer->start();
  // The result is shown: no card takes a touch any more.
  enableCards(false);
  _playButtons->disableAll();
  stopAutoTimeOut();
  _backDrops->dispatch(PickFxMoments::gameEnd());
  _foreGrounds->dispatch(PickFxMoments::gameEnd());
  if (_revealAtGameEnd) revealAtGameEnd();
  showResultText();
  if (_musicSwitches.stopAtResult && _music) _music->stop();
  if (_finalWinTween) _finalWinTween->start(_finalWinChain);
  if (_pickMaths->finalWin().value() > 0) {
    if (auto sound = loadSound("BonusWinSound")) {
      _endSound = MSoundControl::set_sound(sound, END_SOUND_LEVEL);
      _endSound->play();
    }
  }
}

void SubAdvancedPick3::gameFinished() {
  // The report leads the application to drop this screen before the call returns: the screen stays
  // alive to the end of the tick, and nothing of it runs after the report.
  if (auto self = weak_from_this().lock()) Scheduler::current().keepAlive(self);
  _endTimer->reset();
  _endHandler = nullptr;
  removeItemListeners();
  removeItems();
  stopEffects();
  _backDrops->naturalClipSizes();
  _foreGrounds->naturalClipSizes();
  _captions.hideAll();
  if (_music) _music->stop();
  if (_endSound) _endSound->stop();
  _playing = false;
  _pickMaths->reportEndOfGame();
}

void SubAdvancedPick3::returnToGame(Money finalWin, const std::any& resultTable, std::shared_ptr<GameMaths> maths) {
  GameBase::returnToGame(finalWin, resultTable, maths);
  auto pickMaths = std::dynamic_pointer_cast<AdvPickMaths>(maths);
  if (!pickMaths) return;
  _pickMaths = std::move(pickMaths);
  _backDrops->rowClipSizes();
  _foreGrounds->rowClipSizes();
  _winMessage->setPlainText("");
  _winMessage->setVisible(false);
  showPicksLeft(_pickMaths->maxPicks());
  if (_winningsWindow) _winningsWindow->setAmount(_pickMaths->stake(), COUNT_UP_PERIOD, BONUS_WIN_STEPS);
  setItems();
  enableCards(false);
  if (_music) _music->play(0, MSound::LOOP_FOREVER);
  updateDisplay();
  _startUpTimer->addEventListener(Timer::TIMER, [this](Event&) { startGame(); }, {this, "start"});
  _startUpTimer->start();
}

}  // namespace vt
