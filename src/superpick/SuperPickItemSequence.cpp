// The reveal sequence of a pick item: selected, before-result, win or lose, caption.
#include <string>

#include "app/log/Loging.h"
#include "effects/EffectParams.h"
#include "platform/core/Scheduler.h"
#include "superpick/SuperPickItem.h"

namespace vt {

// Ends any wait for an earlier chain and takes the item's position from the selected picture, so
// the following steps build on where that picture ended.
void SuperPickItem::beforeResultStep() {
  if (_itemState == STATE_IS_RESET) return;
  stopWaiting();
  takePosition(_selected);
  // With the flag off, the sequence goes straight to the win or lose step, and the before-result
  // picture appears only through showBeforeResultItem.
  if (!EnableBeforeResultDuringSequence) {
    resultStep();
    return;
  }
  _itemState = STATE_IS_BEFORE_RESULT;
  beforeResultPresentation(true);
}

// Works only while the sequence skips this step itself, so the two paths never both present it;
// passing false keeps resultStep from following.
void SuperPickItem::showBeforeResultItem() {
  if (EnableBeforeResultDuringSequence || _itemState == STATE_IS_RESET) return;
  beforeResultPresentation(false);
}

void SuperPickItem::beforeResultPresentation(bool inSequence) {
  // Holds the item for the whole call, since a listener to the raised event may drop its last
  // other owner and _disposed is read afterwards.
  auto self = weak_from_this().lock();
  if (_beforeResult.exists()) playSound(_beforeResultSound);
  if (_beforeResult.exists() && (_beforeResult.hasChain() || !_selected.exists())) {
    moveByIdleOffset(_beforeResult);
    if (_beforeResult.hasChain())
      EffectParams::updatePositions(*_beforeResult.chain, _idleOffsetPos, std::nullopt, true);
    takePosition(_beforeResult);
  }
  raise(ITEM_PRE_RESULT_START);
  if (_disposed) return;
  if (_beforeResult.chainIdle()) {
    // The wait is set before the chain starts, so an end reported during start is not missed.
    if (inSequence) waitForChain(_beforeResult, &SuperPickItem::resultStep);
    _beforeResult.tween->start(_beforeResult.chain);
    return;
  }
  if (_beforeResult.exists()) _beforeResult.picture->setVisible(true);
  if (inSequence) resultStep();
}

void SuperPickItem::resultStep() {
  if (_itemState == STATE_IS_RESET) return;
  auto self = weak_from_this().lock();
  stopWaiting();
  if (_beforeResult.exists()) {
    takePosition(_beforeResult);
    _beforeResult.picture->setVisible(false);
  }
  _winLoseTimer->reset();
  _winLoseTimer->start();
  // Lets resultDelayEnded act once for this result; a further call finds the flag cleared and
  // returns.
  _resultDelayPending = true;
  // A value of 5 is a win; 0 and negative values lose.
  const bool won = _isWin > 0;
  _itemState = won ? STATE_IS_WIN : STATE_IS_LOSE;
  const Layer& layer = won ? _win : _lose;
  moveByIdleOffset(layer);
  if (layer.chainIdle()) {
    EffectParams::updatePositions(*layer.chain, _idleOffsetPos, std::nullopt, true);
    // The captured layer refers to the member _win or _lose, not to a local, so it outlives this
    // call. The listener removes itself first, so winLoseStarted runs once per result.
    layer.tween->addEventListener(MTween::STARTED_TWEENING,
                                  [this, &layer](Event&) {
                                    layer.tween->removeEventListener(MTween::STARTED_TWEENING, {this, "resultStarted"});
                                    takePosition(layer);
                                    winLoseStarted();
                                  },
                                  {this, "resultStarted"});
    waitForChain(layer, &SuperPickItem::captionStep);
    layer.tween->start(layer.chain);
    return;
  }
  if (layer.exists()) {
    layer.picture->setVisible(true);
    takePosition(layer);
  }
  winLoseStarted();
  // A listener to the started event may have disposed the item, so no caption is added then.
  if (_disposed) return;
  captionStep();
}

void SuperPickItem::winLoseStarted() {
  Loging::log("time:" + std::to_string(Scheduler::current().now()) +
              " at WIN / LOSE start  x = " + MString::argumentText(_pos.x) + " , y = " + MString::argumentText(_pos.y));
  raise(ITEM_WINLOSE_STARTED);
}

void SuperPickItem::resultDelayEnded() {
  if (_itemState == STATE_IS_RESET || !_resultDelayPending) return;
  _resultDelayPending = false;
  _itemState = STATE_IS_RESULT_SHOW;
  playSound(_isWin > 0 ? _winSound : _loseSound);
}

// The event serves only as a non-null mark: showResultMessage tests the pointer and raises the end
// event itself.
void SuperPickItem::captionStep() {
  Event step(ITEM_WINLOSE_END);
  showResultMessage(&step);
}

void SuperPickItem::showResultMessage(const Event* event) {
  if (_itemState == STATE_IS_RESET) return;
  _itemState = STATE_IS_RESULT_SHOW;
  stopWaiting();
  const bool won = _isWin > 0;
  takePosition(won ? _win : _lose);
  // A message set beforehand wins over the made one. The made text is stored too, so a later call
  // shows it again while the message is unchanged.
  if (!_itemMessage) _itemMessage = won ? MSTable::translate(WIN_TEXT, _isWin) : MSTable::translate(BAD_LUCK_TEXT);
  showCaption(*_itemMessage);
  if (event) raise(ITEM_WINLOSE_END);
}

}  // namespace vt
