// The playback services every start and stop of an effect slot uses: the dim layer, the stop
// operations, the clones' state and the clip sizes.
#include "games/effectslots/MainSlotsEffectSlots.h"

#include "app/game/GameSettings.h"
#include "app/util/Utility.h"
#include "effects/EffectParams.h"

namespace vt {

bool EffectSlot::symbolBound() const { return SlotFxTrigger::isSymbolBound(settings->trigger); }

// A clone has a player only if makeClones found a picture for its cell, so a symbol-bound slot
// without any assets answers false.
bool EffectSlot::hasClones() const {
  for (const EffectSlotClone& clone : clones)
    if (clone.tween) return true;
  return false;
}

MainSlotsEffectSlots::MainSlotsEffectSlots(EffectSlotHost host, const std::vector<EffectSlotSettings>& backRows,
                                           const std::vector<EffectSlotSettings>& foreRows)
    : _host(std::move(host)), _backRows(backRows), _foreRows(foreRows) {}

MainSlotsEffectSlots::~MainSlotsEffectSlots() { dispose(); }

void MainSlotsEffectSlots::dispose() {
  for (auto* slots : {&_fore, &_back}) {
    for (EffectSlot& slot : *slots) {
      if (slot.tween) slot.tween->dispose();
      for (EffectSlotClone& clone : slot.clones)
        if (clone.tween) clone.tween->dispose();
    }
  }
  // The dim owner is a raw pointer to one of the players just disposed, so it is cleared with
  // them.
  _dimBackgroundMTween = nullptr;
  _lastAfterSpinTweenStarted.reset();
}

EffectSlotRound MainSlotsEffectSlots::round() const { return _host.round ? _host.round() : EffectSlotRound{}; }

// The pointers lead into _fore and _back and become invalid when build refills those vectors, so
// use the list at once and do not store it.
std::vector<EffectSlot*> MainSlotsEffectSlots::chainedSlots() {
  std::vector<EffectSlot*> list;
  for (auto* slots : {&_fore, &_back})
    for (EffectSlot& slot : *slots)
      if (slot.chain) list.push_back(&slot);
  return list;
}

void MainSlotsEffectSlots::stopTween(const MTweenPtr& tween) {
  if (!tween) return;
  if (tween->isRunning()) tween->reset();
  // Hides the dim layer here if this tween owns it, without waiting for its finish event.
  checkStopTweenDimBackground(tween.get());
  tween->stop();
}

void MainSlotsEffectSlots::stopSlot(EffectSlot& slot) {
  stopTween(slot.tween);
  slot.startedSinceStop = false;
}

// The slot is marked as started only when there was both a player and a chain to play; stopSlot
// clears the mark.
void MainSlotsEffectSlots::start(EffectSlot& slot, const MTweenPtr& tween, const TweenStageListPtr& chain,
                                 Millis repeat, Millis delay) {
  if (!tween || !chain) return;
  tween->start(chain, repeat, delay);
  slot.startedSinceStop = true;
}

// Puts the shared dim layer directly beneath a foreground slot's picture while its player runs. An
// index outside _fore, a slot without picture or chain, or a chain lasting 0 leaves the screen
// undimmed.
void MainSlotsEffectSlots::checkDimBackground(int foreIndex, const MTweenPtr& tween) {
  if (!tween || foreIndex < 0 || foreIndex >= static_cast<int>(_fore.size())) return;
  const EffectSlot& slot = _fore[static_cast<std::size_t>(foreIndex)];
  if (!slot.settings->dimBackground || !slot.picture || !slot.chain) return;
  if (EffectParams::getEffectsDuration(*slot.chain) == 0) return;
  if (!_dimBackgroundSprite) {
    _dimBackgroundSprite = std::make_shared<Shape>();
    _dimBackgroundSprite->graphics().beginFill(DIM_BACKGROUND_COLOUR, DIM_BACKGROUND_ALPHA);
    _dimBackgroundSprite->graphics().drawRect(0, 0, GameSettings::GameSize.x, GameSettings::GameSize.y);
    _dimBackgroundSprite->graphics().endFill();
  }
  // The layer must leave its old parent before the picture's index is read. With the layer at 2
  // and the picture at 5, removal moves the picture to 4; inserting at 4 then puts the layer right
  // below it. Reading the index first would give 5 and cover the picture.
  if (Container* old = _dimBackgroundSprite->parent()) old->removeChild(_dimBackgroundSprite);
  Container* parent = slot.picture->parent();
  if (!parent) return;  // nowhere to show it: play goes on undimmed
  parent->addChildAt(_dimBackgroundSprite, parent->getChildIndex(slot.picture));
  _dimBackgroundSprite->setVisible(true);
  // The newest dimming player takes over the layer, so the end of an earlier one no longer hides
  // it.
  _dimBackgroundMTween = tween.get();
  // The listener keeps only the address, which is compared with the current owner and not
  // dereferenced.
  const MTween* owner = tween.get();
  tween->addEventListener(
      MTween::FINISH_TWEENING, [this, owner](Event&) { checkStopTweenDimBackground(owner); }, {this, "dim"});
}

void MainSlotsEffectSlots::checkStopTweenDimBackground(const MTween* tween) {
  if (!tween || tween != _dimBackgroundMTween) return;
  if (_dimBackgroundSprite) _dimBackgroundSprite->setVisible(false);
  _dimBackgroundMTween = nullptr;
}

void MainSlotsEffectSlots::stopEffects() {
  const EffectSlotRound r = round();
  // Either sign of free spins, a remaining count or the active mode, leaves every slot playing.
  if (r.freeSpins > 0 || r.freeSpinModeActive) return;
  for (EffectSlot* slot : chainedSlots()) {
    if (!slot->tween) continue;
    // A slot that follows the bet keeps playing while its condition holds: stopping it would show
    // the max-bet notice at a bet that does not need it, until the next meter refresh.
    if (betConditionHolds(slot->trigger(), r) && slot->tween->isRunning()) continue;
    stopSlot(*slot);
  }
}

// Only clips with nominal scaling are put back, to the size makePicture measured before the row
// resized them.
void MainSlotsEffectSlots::clipSizeReset() {
  for (auto* slots : {&_fore, &_back})
    for (EffectSlot& slot : *slots)
      if (slot.isClip && slot.picture && slot.settings->position.nominalScaling)
        Utility::resetClipSize(*slot.picture, slot.nominalSize, slot.picture->width(), slot.picture->height(), true);
}

void MainSlotsEffectSlots::clipResize() {
  for (auto* slots : {&_fore, &_back}) {
    for (EffectSlot& slot : *slots) {
      if (!slot.isClip || !slot.picture) continue;
      const EffectSlotPosition& pos = slot.settings->position;
      // A row with no width, no height and no nominal scaling asks for no sizing. One dimension is
      // enough to go on: 200 by 0 is still passed to setClipSize.
      if (pos.width == 0 && pos.height == 0 && !pos.nominalScaling) continue;
      Utility::setClipSize(*slot.picture, slot.nominalSize, pos.width, pos.height, pos.nominalScaling);
    }
  }
}

}  // namespace vt
