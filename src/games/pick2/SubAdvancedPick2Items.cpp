#include "app/log/Loging.h"
#include "games/picklayers/PickFxMoments.h"
#include "games/pick2/SubAdvancedPick2.h"
#include "games/pick2/SubAdvancedPick2Look.h"
#include "superpick/CreateItem.h"
#include "superpick/SuperPickEvent.h"

namespace vt {

namespace {
constexpr int WINDOW_STEP_MS = 50;
constexpr int WIN_STEPS = 10;
// A caption window stands centred on its item, moved left and down by these.
constexpr double CAPTION_SHIFT_X = -45, CAPTION_SHIFT_Y = 15;
}  // namespace

SuperPickItem* SubAdvancedPick2::item(int itemNum) const {
  if (itemNum < 0 || itemNum >= static_cast<int>(_items.size())) return nullptr;
  return _items[static_cast<std::size_t>(itemNum)].get();
}

void SubAdvancedPick2::setItems() {
  // New items always go just above the backdrops, also when a restart builds them again.
  _itemIndex = _firstItemIndex;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const int n = static_cast<int>(i);
    const PickItemSettings settings = SubAdvancedPick2Look::item(n);
    if (_items[i] && getChildIndex(_items[i]) >= 0) removeChild(_items[i]);
    _items[i] = CreateItem::NewItem(*_assets, GAMENAME, n, settings);
    insertAtIndex(_items[i]);
    _items[i]->setDisableMoveAdjust(false);
    _items[i]->setCanClickThrough(false);
    _items[i]->activate();
    addListeners(_items[i]);
  }
}

void SubAdvancedPick2::addListeners(const SuperPickItemPtr& item) {
  using Handler = void (SubAdvancedPick2::*)(const SuperPickEvent&);
  const std::pair<const std::string&, Handler> handlers[] = {
      {SuperPickItem::ITEM_CLICKED, &SubAdvancedPick2::itemClicked},
      {SuperPickItem::ITEM_SELECTED, &SubAdvancedPick2::itemSelected},
      {SuperPickItem::ITEM_PRE_RESULT_START, &SubAdvancedPick2::itemBeforeResult},
      {SuperPickItem::ITEM_WINLOSE_STARTED, &SubAdvancedPick2::itemWinLoseStarted},
      {SuperPickItem::ITEM_WINLOSE_END, &SubAdvancedPick2::itemResultEnd},
  };
  for (const auto& [type, handler] : handlers)
    item->addEventListener(type, [this, handler](Event& e) { (this->*handler)(e.as<SuperPickEvent>()); },
                           {this, "item"});
}

void SubAdvancedPick2::removeItemListeners() {
  for (const SuperPickItemPtr& item : _items)
    if (item) item->removeListenersOf(this);
}

void SubAdvancedPick2::removeItems() {
  for (const SuperPickItemPtr& item : _items)
    if (item) item->dispose();
}

void SubAdvancedPick2::itemClicked(const SuperPickEvent& event) {
  _btnMng->disableAll();
  if (_autoTimeOut) {
    _autoTimeOut->reset();
    _autoTimeOut->start();
  }
  if (!PickReveal::okForDualPick(*_advPickMaths, event.itemNum())) {
    // Under dual pick an item of the kind not due takes clicks again.
    if (SuperPickItem* refused = item(event.itemNum())) refused->enable();
    startDualPickFx(_advPickMaths->pickingQuantity() ? PickFxTrigger::MULTIPLIER_PICK_ERROR
                                                     : PickFxTrigger::QUANTITY_PICK_ERROR);
    return;
  }
  // The code of an accepted pick goes to a hook that does nothing here.
  startDualPickFx(_advPickMaths->isMultiplierType(event.itemNum()) ? PickFxTrigger::MULTIPLIER_PICK
                                                                   : PickFxTrigger::QUANTITY_PICK);
  setItemClicked(event.itemNum());
  if (SuperPickItem* picked = item(event.itemNum())) picked->itemSelected();
}

void SubAdvancedPick2::setItemClicked(int itemNum) {
  const std::int32_t value = _advPickMaths->itemClicked(itemNum);
  if (SuperPickItem* picked = item(itemNum)) setItemState(*picked, value);
}

void SubAdvancedPick2::setItemState(SuperPickItem& picked, std::int32_t value) {
  picked.setWin(value);
  picked.setItemMessage(PickTexts::itemMessage(*_advPickMaths, picked.itemNum(), value));
}

void SubAdvancedPick2::updateWins(std::int32_t value, int itemNum) {
  if (SuperPickItem* picked = item(itemNum)) picked->setItemMessage(PickTexts::selectedMessage(*_advPickMaths, value));
}

void SubAdvancedPick2::itemSelected(const SuperPickEvent& event) {
  SuperPickItem* picked = item(event.itemNum());
  for (const SuperPickItemPtr& other : _items)
    if (other.get() != picked && other->State() == SuperPickItem::STATE_IS_IDLE) other->disableSelection();
  const int picksLeft = _advPickMaths->maxPicks() - _advPickMaths->clicked();
  updateWins(event.win(), event.itemNum());
  if (picksLeft >= 0 && _picksLeftWindow) _picksLeftWindow->setNumericValue(picksLeft);
  if (_backMusicChannel) _backMusicChannel->stop();
  if (picksLeft >= 0 && picked)
    picked->showSelected();
  else
    Loging::log("SubAdvancedPick2: a pick beyond the last one was selected; it is not shown");
  dispatchLayers(PickFxMoments::itemSelected());
  _props.gunFire(event.position());
  if (picksLeft == 0)
    for (const SuperPickItemPtr& each : _items) {
      each->disable();
      each->idleFreeze();
    }
}

void SubAdvancedPick2::itemBeforeResult(const SuperPickEvent& event) {
  dispatchLayers(PickFxMoments::beforeResult());
  _props.hammerStrike(event.position());
}

void SubAdvancedPick2::itemWinLoseStarted(const SuperPickEvent& event) {
  dispatchLayers(PickFxMoments::winLoseStarted(event.win() != 0));
}

void SubAdvancedPick2::itemResultEnd(const SuperPickEvent& event) {
  const std::int32_t value = event.win();
  dispatchLayers(PickFxMoments::winLoseEnded(value != 0));
  if (const auto amount = PickTexts::bonusWinAfterTurn(*_advPickMaths, value); amount && _winMoneyWindow)
    _winMoneyWindow->setAmount(*amount, WINDOW_STEP_MS, WIN_STEPS);
  SuperPickItem* picked = item(event.itemNum());
  if (picked && picked->CaptionMode() == SuperPickItem::CAPTION_USE_DEFINED) showCaption(*picked);
  playMusic();
  for (const SuperPickItemPtr& other : _items)
    if (other.get() != picked && other->State() == SuperPickItem::STATE_IS_DISABLED) other->enableSelection();
  endCheck();
}

MWindowPtr SubAdvancedPick2::placeCaption(SuperPickItem& picked, std::uint32_t colour) {
  const int n = picked.itemNum();
  const MWindowPtr window = _captions.window(n);
  if (!window) return nullptr;
  const Point centre = PickCaptionWindows::centredOn(picked.Pos(), *window);
  PickCaptionWindows::dress(*window, {centre.x + CAPTION_SHIFT_X, centre.y + CAPTION_SHIFT_Y},
                            picked.itemMessage().value_or(MString()), colour);
  const int slot = 1 + n;
  if (getChildAt(slot) != window) {
    removeChildAt(slot);
    addChildAt(window, slot);
  }
  return window;
}

void SubAdvancedPick2::showCaption(SuperPickItem& picked) {
  if (const MWindowPtr window = placeCaption(picked, CAPTION_COLOUR)) _captions.fadeIn(window);
}

void SubAdvancedPick2::setItemShow(int itemNum) {
  if (SuperPickItem* shown = item(itemNum)) setItemState(*shown, _advPickMaths->itemShown(itemNum));
}

void SubAdvancedPick2::revealAtGameEnd() {
  PickReveal::Show show{[this](SuperPickItem& each) { setItemShow(each.itemNum()); },
                        [this](SuperPickItem& each) {
                          if (const MWindowPtr window = placeCaption(each, REVEALED_CAPTION_COLOUR))
                            PickCaptionWindows::showAtOnce(*window);
                        }};
  PickReveal::revealAtGameEnd(_items, _useB4Result4Reveals, show);
}

void SubAdvancedPick2::endCheck() {
  bool settled = true;
  for (const SuperPickItemPtr& each : _items)
    if (each->State() != SuperPickItem::STATE_IS_IDLE && each->State() != SuperPickItem::STATE_IS_RESULT_SHOW)
      settled = false;
  if (_advPickMaths->gameOver()) {
    if (!settled) return;  // the item still resolving checks again when its result ends
    for (const SuperPickItemPtr& each : _items) each->disable();
    enablePlayButtons(false);
    _endGame->start();
    return;
  }
  enablePlayButtons(true);
  if (_autoRevealAllStarted && _revealBtn) _playBtnMng->disableButton(_revealBtn);
  _replay.next(_items, *_advPickMaths);
}

void SubAdvancedPick2::dispatchLayers(const PickFxMoment& moment) {
  _fore.dispatch(moment);
  _back.dispatch(moment);
}

}  // namespace vt
