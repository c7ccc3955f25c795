// The pointer over a pick item: the idle effect pauses, and the mouse-over picture plays instead.
#include "effects/EffectParams.h"
#include "superpick/SuperPickItem.h"

namespace vt {

namespace {

// The mouse-over chain repeats this long after its own length.
constexpr Millis MOUSE_OVER_GAP = 200;

}  // namespace

void SuperPickItem::pointerEntered() {
  listenEnter(false);
  if (_idle.tween) {
    if (_idle.tween->isRunning())
      _idle.tween->pause();
    else
      _idle.tween->stop();
  }
  if (_mouseOver.exists()) {
    takePosition(_idle);
    if (_idle.exists()) {
      _mouseOver.picture->setX(_idle.picture->x());
      _mouseOver.picture->setY(_idle.picture->y());
      _idle.picture->setVisible(false);
    }
    if (_mouseOver.chainIdle()) {
      const auto length = static_cast<Millis>(EffectParams::getEffectsDuration(*_mouseOver.chain));
      _mouseOver.tween->start(_mouseOver.chain, length + MOUSE_OVER_GAP);
    }
    _mouseOver.picture->setVisible(true);
    playSound(_mouseSound);
  }
  listenLeave(true);
}

void SuperPickItem::pointerLeft() {
  listenLeave(false);
  if (_mouseOver.tween && _mouseOver.tween->isRunning()) {
    _mouseOver.tween->addEventListener(MTween::FINISH_TWEENING, [this](Event&) { pointerLeaveFinished(); },
                                       {this, "leaveWait"});
    return;
  }
  pointerLeaveFinished();
}

void SuperPickItem::pointerLeaveFinished() {
  if (_mouseOver.tween) {
    _mouseOver.tween->removeEventListener(MTween::FINISH_TWEENING, {this, "leaveWait"});
    _mouseOver.tween->stop();
  }
  // A pick may have begun while the mouse-over chain finished: the idle look stays away then.
  if (_itemState != STATE_IS_IDLE && _itemState != STATE_IS_DISABLED) return;
  listenEnter(true);
  if (_mouseOver.exists()) _mouseOver.picture->setVisible(false);
  if (!_idle.tween) {
    idleShow();
    return;
  }
  if (_idle.tween->isRunning())
    _idle.tween->resume();
  else
    _idle.tween->restart();
}

}  // namespace vt
