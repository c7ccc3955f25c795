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
  auto* player = tween.get();
  player->addEventListener(MTween::FINISH_TWEENING, [player, onEnd = std::move(onEnd)](Event&) {
    player->removeEventListener(MTween::FINISH_TWEENING, {player, "afterSpinEnd"});
    onEnd();
  }, {player, "afterSpinEnd"});
  return true;
}

}  // namespace vt
