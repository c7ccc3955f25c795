// One pick on a pick screen, through the five events its item raises, and the effect layers at
// each of them.
#include "app/log/Loging.h"
#include "games/picklayers/PickFxMoments.h"
#include "games/pickscreen/PickScreen.h"
#include "superpick/SuperPickEvent.h"

namespace vt {

namespace {
constexpr int COUNT_UP_PERIOD = 50, WIN_STEPS = 10;
}  // namespace

// Out-of-range numbers and empty slots both give null, so callers test the result before use. The
// pointer is borrowed: _items keeps the ownership.
SuperPickItem* PickScreen::item(int itemNum) const {
  if (itemNum < 0 || itemNum >= static_cast<int>(_items.size())) return nullptr;
  return _items[static_cast<std::size_t>(itemNum)].get();
}

// Each handler is bound to this screen by a plain pointer and registered with the screen as owner,
// which is what lets removeItemListeners drop all five at once. The listeners must go before the
// screen does.
void PickScreen::addListeners(const SuperPickItemPtr& item) {
  using ItemHandler = void (PickScreen::*)(const SuperPickEvent&);
  const std::pair<const std::string&, ItemHandler> handlers[] = {
      {SuperPickItem::ITEM_CLICKED, &PickScreen::itemClicked},
      {SuperPickItem::ITEM_SELECTED, &PickScreen::itemSelected},
      {SuperPickItem::ITEM_PRE_RESULT_START, &PickScreen::itemBeforeResult},
      {SuperPickItem::ITEM_WINLOSE_STARTED, &PickScreen::itemWinLoseStarted},
      {SuperPickItem::ITEM_WINLOSE_END, &PickScreen::itemResultEnd},
  };
  for (const auto& [type, handler] : handlers)
    item->addEventListener(type, [this, handler](Event& e) { (this->*handler)(e.as<SuperPickEvent>()); },
                           {this, "item"});
}

void PickScreen::removeItemListeners() {
  for (const SuperPickItemPtr& item : _items)
    if (item) item->removeListenersOf(this);
}

// Disposed items keep their slots, so item() still returns them afterwards. gameFinished removes
// the listeners first, so nothing raised during disposal reaches the handlers here.
void PickScreen::removeItems() {
  for (const SuperPickItemPtr& item : _items)
    if (item) item->dispose();
}

void PickScreen::enableItems(bool on) {
  for (const SuperPickItemPtr& each : _items) {
    if (on)
      each->enable();
    else
      each->disable();
  }
}

// A touch passes two checks, the dual-pick order and then the maths' record, before anything of it
// is shown. The menu is disabled and the auto-reveal wait restarted ahead of both, so a refused
// touch has these effects as well.
void PickScreen::itemClicked(const SuperPickEvent& event) {
  _menuButtons->disableAll();
  restartAutoTimeOut();
  if (!PickReveal::okForDualPick(*_pickMaths, event.itemNum())) {
    // Under dual pick an item of the kind not due takes touches again.
    if (SuperPickItem* refused = item(event.itemNum())) refused->enable();
    // The error names the kind touched, not the kind due: while a quantity is due, the refused
    // item is a multiplier.
    startDualPickFx(_pickMaths->pickingQuantity() ? PickFxTrigger::MULTIPLIER_PICK_ERROR
                                                  : PickFxTrigger::QUANTITY_PICK_ERROR);
    return;
  }
  const int trigger =
      _pickMaths->isMultiplierType(event.itemNum()) ? PickFxTrigger::MULTIPLIER_PICK : PickFxTrigger::QUANTITY_PICK;
  if (!setItemClicked(event.itemNum())) {
    // The store did not take the pick: nothing of it is shown, and the item takes touches again.
    if (SuperPickItem* refused = item(event.itemNum())) refused->enable();
    return;
  }
  // The code of an accepted pick goes to a hook that does nothing here.
  startDualPickFx(trigger);
  // The pick just recorded may have changed the kind due, so Collect is looked at again before the
  // item moves on.
  holdCollect();
  if (SuperPickItem* picked = item(event.itemNum())) picked->itemSelected();
}

// The value comes back before it is known whether the record was kept; on false it is dropped, and
// the item's win and message stay as they were.
bool PickScreen::setItemClicked(int itemNum) {
  const std::int32_t value = _pickMaths->itemClicked(itemNum);
  if (!_pickMaths->recordKept()) return false;
  if (SuperPickItem* picked = item(itemNum)) setItemState(*picked, value);
  return true;
}

void PickScreen::setItemState(SuperPickItem& picked, std::int32_t value) const {
  picked.setWin(value);
  picked.setItemMessage(PickTexts::itemMessage(*_pickMaths, picked.itemNum(), value));
}

void PickScreen::updateWins(SuperPickItem& picked, std::int32_t value) const {
  picked.setItemMessage(PickTexts::selectedMessage(*_pickMaths, value));
}

void PickScreen::itemSelected(const SuperPickEvent& event) {
  // Held for the call: a selection can lead on to the end of the game and the screen's disposal.
  const SuperPickItemPtr picked = item(event.itemNum()) ? _items[static_cast<std::size_t>(event.itemNum())] : nullptr;
  // Idle items are held while this one plays out its result; itemResultEnd lets them go again.
  for (const SuperPickItemPtr& other : _items)
    if (other != picked && other->State() == SuperPickItem::STATE_IS_IDLE) other->disableSelection();
  // With maxPicks 3, the third pick gives 0 and freezes the items below, the second gives 1 and
  // returns before that, and a fourth would give -1: logged, not shown, and no freeze.
  const int picksLeft = _pickMaths->maxPicks() - _pickMaths->clicked();
  if (picked) updateWins(*picked, event.win());
  showPicksLeft(picksLeft);
  if (_rules.music.stopOnSelection && _music) _music->stop();
  if (picksLeft >= 0 && picked)
    picked->showSelected();
  else
    Loging::log(game() + ": a pick beyond the last one was selected; it is not shown");
  if (_disposed) return;
  dispatchLayers(PickFxMoments::itemSelected());
  if (_rules.gun.onSelection) _props.gunFire(event.position());
  if (picksLeft != 0) return;
  for (const SuperPickItemPtr& each : _items) {
    each->disable();
    each->idleFreeze();
  }
}

void PickScreen::itemBeforeResult(const SuperPickEvent& event) {
  dispatchLayers(PickFxMoments::beforeResult());
  _props.hammerStrike(event.position());
}

void PickScreen::itemWinLoseStarted(const SuperPickEvent& event) {
  dispatchLayers(PickFxMoments::winLoseStarted(isWin(event.win())));
  if (_rules.gun.atTurnStart) _props.gunFire(event.position());
}

void PickScreen::itemResultEnd(const SuperPickEvent& event) {
  const std::int32_t value = event.win();
  dispatchLayers(PickFxMoments::winLoseEnded(isWin(value)));
  if (const auto amount = PickTexts::bonusWinAfterTurn(*_pickMaths, value); amount && _winningsWindow)
    _winningsWindow->setAmount(*amount, COUNT_UP_PERIOD, WIN_STEPS);
  SuperPickItem* picked = item(event.itemNum());
  if (picked && picked->CaptionMode() == SuperPickItem::CAPTION_USE_DEFINED)
    if (const MWindowPtr window = placeCaption(*picked, _rules.captionColour)) _captions.fadeIn(window);
  if (_rules.music.restartAfterTurn && _music) {
    _music->stop();
    _music->play(0, MUSIC_LOOPS);
  }
  // Must come before endCheck, which, once the game is over, gives up on finding an item that is
  // neither idle nor showing its result.
  for (const SuperPickItemPtr& other : _items)
    if (other.get() != picked && other->State() == SuperPickItem::STATE_IS_DISABLED) other->enableSelection();
  endCheck();
}

// Either opens the next pick or starts the end: the timer prepared by setupTimers calls lastWin
// after the result delay.
void PickScreen::endCheck() {
  if (!_pickMaths->gameOver()) {
    enablePlayButtons(true);
    // Turning the play buttons on has turned this one on too, so it goes off again once revealing
    // has begun.
    if (_revealAllStarted && _revealButton) _playButtons->disableButton(_revealButton);
    _replay.next(_items, *_pickMaths);
    return;
  }
  for (const SuperPickItemPtr& each : _items) {
    const int state = each->State();
    // The item still resolving checks again when its result ends.
    if (state != SuperPickItem::STATE_IS_IDLE && state != SuperPickItem::STATE_IS_RESULT_SHOW) return;
  }
  enableItems(false);
  enablePlayButtons(false);
  // Collect may have shown the result already: a running end timer is left as it is.
  _end.timer->start();
}

std::array<PickLayers*, 2> PickScreen::layersInOrder() {
  if (_rules.foregroundsFirst) return {&_fore, &_back};
  return {&_back, &_fore};
}

void PickScreen::dispatchLayers(const PickFxMoment& moment) {
  for (PickLayers* layers : layersInOrder()) layers->dispatch(moment);
}

}  // namespace vt
