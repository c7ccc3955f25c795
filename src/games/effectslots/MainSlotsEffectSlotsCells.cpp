// The clones of the symbol-bound slots at work: marked cell by cell as each reel lands, started on
// the cells of their symbol after the spin, and stopped when the spin is reported (the clones of a
// sticky symbol only show or hide while the symbol stays on the screen).
#include <algorithm>
#include <cmath>
#include <utility>

#include "effects/EffectParams.h"
#include "games/effectslots/MainSlotsEffectSlots.h"

namespace vt {
namespace {

using T = SlotFxTrigger;

constexpr auto isOneOf = &SlotFxTrigger::isOneOf;

ListenerKey cellSoundKey(const void* owner) { return {owner, "cellSound"}; }

// The reels a slot follows, min to max - 1: all of them, or its one reel (counted from 1).
std::pair<int, int> reelSpan(const SymbolFxSet& fx) {
  if (!fx.reelNumber) return {0, EffectSlot::REELS};
  return {*fx.reelNumber - 1, *fx.reelNumber};
}

}  // namespace

std::vector<int> MainSlotsEffectSlots::symbolCells(int symbol, const SymbolFxSet& fx, bool allSymbols) const {
  if (!_host.symbolCells) return {};
  const auto [min, max] = reelSpan(fx);
  return _host.symbolCells(symbol, min, max, allSymbols);
}

bool MainSlotsEffectSlots::marksReel(const EffectSlot& slot, int reel) const {
  const int t = slot.settings ? slot.trigger() : T::GAMESTART;
  if (!slot.chain || !slot.hasClones() || !isOneOf(t, {T::SELECTED_SYMBOL_DURING_SPIN, T::SYMBOL_DURING_SPIN_DELAYED}))
    return false;
  const SymbolFxSet& fx = slot.settings->symbolFx;
  return !fx.reelNumber || *fx.reelNumber == reel + 1;
}

bool MainSlotsEffectSlots::hasSymbolSlot(int slot, int reel) const {
  if (slot < 0 || slot >= static_cast<int>(_fore.size())) return false;
  const EffectSlot& s = _fore[static_cast<std::size_t>(slot)];
  return marksReel(s, reel) && s.trigger() == T::SELECTED_SYMBOL_DURING_SPIN;
}

void MainSlotsEffectSlots::playSymbolCell(int slot, int reel, int row, bool withSound) {
  if (!hasSymbolSlot(slot, reel) || row < 0 || row > 2) return;
  playClone(_fore[static_cast<std::size_t>(slot)], reel, row, withSound);
}

void MainSlotsEffectSlots::playClone(EffectSlot& slot, int reel, int row, bool withSound) {
  const int cell = reel + row * EffectSlot::REELS;
  EffectSlotClone& clone = slot.clones[static_cast<std::size_t>(cell)];
  if (!clone.tween) return;
  placeClone(slot, cell, reel, row);
  if (withSound && !clone.tween->isRunning()) SlotSounds::playSoundOnce(slot.sound);
  start(slot, clone.tween, clone.chain, 0, 0);
  tryShowValue(slot, *clone.tween);
}

void MainSlotsEffectSlots::reelFinished(int reel, const std::vector<int>& rowSymbols,
                                        const std::function<bool(int)>& winPossible) {
  for (auto* slots : {&_fore, &_back}) {
    for (EffectSlot& slot : *slots) {
      if (!marksReel(slot, reel)) continue;
      const int symbolNumber = slot.settings->symbolFx.symbolNumber;
      bool firstCell = true;
      for (int row = 0; row < static_cast<int>(rowSymbols.size()); ++row) {
        const int symbol = rowSymbols[static_cast<std::size_t>(row)];
        if (symbol != symbolNumber) continue;
        if (slot.trigger() == T::SYMBOL_DURING_SPIN_DELAYED) {
          noteDelayedSymbol(slot, symbol);
          break;
        }
        if (winPossible && !winPossible(symbol)) continue;
        if (!slot.clones[static_cast<std::size_t>(reel + row * EffectSlot::REELS)].tween) continue;
        playClone(slot, reel, row, firstCell);
        firstCell = false;
      }
    }
  }
}

// The whole screen is known once the stops are drawn, so the note covers every cell of the slot's
// reels, not only the reel that has just landed.
void MainSlotsEffectSlots::noteDelayedSymbol(EffectSlot& slot, int symbol) {
  slot.delayedSymbol = symbol;
  slot.delayedCells = symbolCells(symbol, slot.settings->symbolFx, false);
}

std::vector<int> MainSlotsEffectSlots::afterSpinCells(const EffectSlot& slot, const EffectSlotRound& r) const {
  const SymbolFxSet& fx = slot.settings->symbolFx;
  if (slot.trigger() == T::SYMBOL_DURING_SPIN_DELAYED && !std::isnan(slot.delayedSymbol)) return slot.delayedCells;
  if (slot.trigger() == T::ANY_HIDDEN_SYMBOLS_AFTER_SPIN && r.hiddenEnabled) {
    if (!_host.hiddenCells) return {};
    const auto [min, max] = reelSpan(fx);
    return _host.hiddenCells(min, max);
  }
  return symbolCells(fx.symbolNumber, fx, false);
}

Millis MainSlotsEffectSlots::doPerSymbolAfterSpinFx() {
  const EffectSlotRound r = round();
  Millis longest = 0;
  for (auto* slots : {&_fore, &_back}) {
    for (EffectSlot& slot : *slots) {
      const int t = slot.settings ? slot.trigger() : T::GAMESTART;
      if (!slot.chain || !slot.hasClones() ||
          !isOneOf(t, {T::SELECTED_SYMBOL_AFTER_SPIN, T::SYMBOL_DURING_SPIN_DELAYED, T::ANY_HIDDEN_SYMBOLS_AFTER_SPIN}))
        continue;
      longest = std::max(longest, startCells(slot, afterSpinCells(slot, r)));
    }
  }
  return longest;
}

// Starts the clone of each cell over its cell with the slot's repeat and delay; answers the wait.
Millis MainSlotsEffectSlots::startCells(EffectSlot& slot, const std::vector<int>& cells) {
  const EffectSlotSettings& row = *slot.settings;
  // The delayed marks of a sticky symbol stay with it through the next spins: nothing waits on them.
  const bool waits = !(row.trigger == T::SYMBOL_DURING_SPIN_DELAYED && stickySymOn(row.symbolFx.symbolNumber));
  Millis wait = 0;
  EffectSlotClone* first = nullptr;
  for (const int cell : cells) {
    if (cell < 0 || cell >= EffectSlot::CELLS) continue;
    EffectSlotClone& clone = slot.clones[static_cast<std::size_t>(cell)];
    if (!clone.tween) continue;
    placeClone(slot, cell, cell % EffectSlot::REELS, cell / EffectSlot::REELS);
    start(slot, clone.tween, clone.chain, row.repeat, row.delay);
    tryShowValue(slot, *clone.tween);
    if (waits) wait = std::max(wait, chainWait(slot));
    if (!first) first = &clone;
  }
  if (!first) return wait;
  if (row.delay == 0)
    SlotSounds::playSoundOnce(slot.sound);
  else
    soundOnChainStart(slot, *first);
  return wait;
}

// A delayed start plays the slot's sound once, when the first cell's chain begins. Clones have
// no sound of their own, so the sound goes with a one-time listener, taken off every other cell
// first (a start stopped during its delay must not sound at a later start).
void MainSlotsEffectSlots::soundOnChainStart(EffectSlot& slot, EffectSlotClone& clone) {
  for (EffectSlotClone& other : slot.clones)
    if (other.tween) other.tween->removeEventListener(MTween::STARTED_TWEENING, cellSoundKey(this));
  MTween* tween = clone.tween.get();
  clone.tween->addEventListener(
      MTween::STARTED_TWEENING,
      [this, tween, sound = slot.sound](Event&) {
        tween->removeEventListener(MTween::STARTED_TWEENING, cellSoundKey(this));
        SlotSounds::playSoundOnce(sound);
      },
      cellSoundKey(this));
}

bool MainSlotsEffectSlots::canStartStage2SpinFx(const SymbolFxSet& symFxSet, int trigger) const {
  if (!isOneOf(trigger, {T::HIDDEN_SYM_REVEAL, T::STICKY_SYM_REVEAL}) || !symFxSet.reelNumber) return true;
  const auto shown = static_cast<int>(symbolCells(symFxSet.symbolNumber, symFxSet, true).size());
  return shown >= 1 && shown >= symFxSet.minNumOnReel;
}

void MainSlotsEffectSlots::setSymbolSpecificFxState(bool isVisible, bool forceReset) {
  const bool stickySpinsEnded = round().stickySpinsEnded;
  for (auto* slots : {&_fore, &_back}) {
    for (EffectSlot& slot : *slots) {
      if (!slot.chain || !slot.symbolBound()) continue;
      const bool sticky = !stickySpinsEnded && stickySymOn(slot.settings->symbolFx.symbolNumber);
      for (EffectSlotClone& clone : slot.clones) {
        if (!clone.tween) continue;
        if (!sticky || forceReset) {
          if (clone.tween->isRunning()) clone.tween->reset();
          clone.tween->stop();
        } else if (clone.tween->isRunning()) {
          clone.picture->setVisible(isVisible);
        }
      }
    }
  }
}

}  // namespace vt
