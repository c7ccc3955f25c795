/*
 * Reports once when the last after-spin effect is over. A wait has two triggers, the tween's
 * finish event and a check at each frame; the first to fire clears both and runs the callback.
 */
#include "games/mainslots/LiveScreenEffects.h"

#include "games/effectslots/SlotFxTrigger.h"

namespace vt {

bool LiveScreenEffects::hasDuringSpinSlot(int slot, int) const {
  const EffectSlot& effect = _slots.foreground(slot);
  return effect.settings && effect.hasClones() && effect.trigger() == SlotFxTrigger::SELECTED_SYMBOL_DURING_SPIN;
}

bool LiveScreenEffects::whenLastAfterSpinTweenEnds(std::function<void()> onEnd) {
  const MTweenPtr tween = _slots.lastAfterSpinTweenStarted();
  if (!tween || !tween->isRunning()) return false;
  // A new wait replaces the earlier one, whose callback is dropped without being called.
  endWait();
  _wait.tween = tween;
  _wait.onEnd = std::move(onEnd);
  tween->addEventListener(MTween::FINISH_TWEENING, [this](Event&) { waitOver(); }, {this, "afterSpinEnd"});
  // A running player is running at every frame until it finishes; one that is not was stopped.
  _wait.scheduler = SchedulerRef::current();
  _wait.frameWatch = _wait.scheduler->addFrameListener([this] {
    if (!_wait.tween->isRunning()) waitOver();
  });
  return true;
}

void LiveScreenEffects::endWait() {
  if (_wait.tween) _wait.tween->removeEventListener(MTween::FINISH_TWEENING, {this, "afterSpinEnd"});
  _wait.scheduler.removeFrameListener(_wait.frameWatch);
  _wait = AfterSpinWait{};
}

void LiveScreenEffects::waitOver() {
  // The callback is moved out first because endWait resets the wait, and it runs last so that it
  // can start another wait.
  auto onEnd = std::move(_wait.onEnd);
  endWait();
  if (onEnd) onEnd();
}

}  // namespace vt
