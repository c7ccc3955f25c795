// The dispatch: at each moment of a round every slot's trigger is tested against the round, its
// player started or stopped, and the round told how long to wait.
#include <algorithm>
#include <cmath>

#include "effects/EffectParams.h"
#include "games/effectslots/MainSlotsEffectSlots.h"
#include "platform/core/Random.h"

namespace vt {
namespace {

using T = SlotFxTrigger;

constexpr auto isOneOf = &SlotFxTrigger::isOneOf;

// llround rounds halves away from zero, so 1499.5 becomes 1500, where a plain cast would drop the
// fraction.
Millis toMillis(double ms) { return static_cast<Millis>(std::llround(ms)); }

}  // namespace

// The chain's duration plus the start delay: a chain of 1200 ms with a delay of 300 gives 1500.
// The repeat setting is not added. Both the chain and the settings are dereferenced unchecked, so
// the slot must have them.
Millis MainSlotsEffectSlots::chainWait(const EffectSlot& slot) const {
  return toMillis(EffectParams::getEffectsDuration(*slot.chain)) + slot.settings->delay;
}

// The two bet tests split at BIG_BET_TRIGGER and a bet equal to it counts as big, so big and small
// never hold together. Any trigger other than the three listed answers false, which lets
// startSpinTween pass every slot's trigger through here.
bool MainSlotsEffectSlots::betConditionHolds(int trigger, const EffectSlotRound& r) const {
  switch (trigger) {
    case T::BIG_TOTAL_BET: return r.totalBet.value() >= BIG_BET_TRIGGER;
    case T::SMALL_TOTAL_BET: return r.totalBet.value() < BIG_BET_TRIGGER;
    case T::MAX_LINES: return r.lines >= r.maxLines;
    default: return false;
  }
}

// Game-start slots play with a repeat of 0 whatever their row says. The others go to
// startRepeatingTween, which starts only the two periodic triggers and does nothing for the rest.
void MainSlotsEffectSlots::gameStartTween(EffectSlot& slot) {
  if (slot.trigger() != T::GAMESTART) {
    startRepeatingTween(slot);
    return;
  }
  // A backdrop slot passes -1 in place of its index, here and at the other starts.
  checkDimBackground(slot.backdrop ? -1 : slot.index, slot.tween);
  start(slot, slot.tween, slot.chain, 0, slot.settings->delay);
}

void MainSlotsEffectSlots::startRepeatingTween(EffectSlot& slot) {
  const EffectSlotSettings& row = *slot.settings;
  if (row.trigger == T::FIXED_PERIOD) {
    start(slot, slot.tween, slot.chain, row.repeat, row.delay);
  } else if (row.trigger == T::RANDOM_PERIOD) {
    // The repeat setting serves as a mean interval and is scaled by two separate draws. With a
    // repeat of 10000 and a delay of 2000, draws of 0.25 and 0.5 give a repeat of 10000 * 0.75 =
    // 7500 and a first delay of 2000 + 10000 * 1.0 = 12000.
    const double interval = static_cast<double>(row.repeat);
    const double repeat = interval * (0.5 + Random::shared().next());
    const double delay = static_cast<double>(row.delay) + interval * (0.5 + Random::shared().next());
    start(slot, slot.tween, slot.chain, toMillis(repeat), toMillis(delay));
  }
}

void MainSlotsEffectSlots::startRepeatingTweens() {
  for (EffectSlot* slot : chainedSlots()) startRepeatingTween(*slot);
}

void MainSlotsEffectSlots::startSpinTweens() {
  const EffectSlotRound r = round();
  for (EffectSlot* slot : chainedSlots()) startSpinTween(*slot, r);
  for (auto* slots : {&_fore, &_back}) {
    for (EffectSlot& slot : *slots) {
      // NaN means that no symbol has been noted. afterSpinCells tests for it, so without this
      // reset the cells noted in the previous spin would be used again after this one.
      slot.delayedSymbol = std::nan("");
      slot.delayedCells.clear();
    }
  }
}

// A new spin stops each slot whose condition no longer holds and then starts the spin slots. SPIN
// and EACH_FREE_SPIN are not among the holding triggers, so such a slot is stopped first and then
// started afresh.
void MainSlotsEffectSlots::startSpinTween(EffectSlot& slot, const EffectSlotRound& r) {
  if (!slot.tween) return;
  const int t = slot.trigger();
  const bool holds = (isOneOf(t, {T::FREE_SPINS, T::FREE_SPINS_RETRIGGER, T::FS_WIN_MULTIPLIER_CHANGE}) &&
                      r.freeSpinModeActive) ||
                     betConditionHolds(t, r) || (t == T::START_NORMAL_STICKY && r.stickyEnabled);
  if (!holds) stopSlot(slot);
  // The two triggers exclude each other through freeSpinModeActive, and a free spin with sticky
  // mode on starts neither.
  const bool starts = (t == T::SPIN && !r.freeSpinModeActive) ||
                      (t == T::EACH_FREE_SPIN && r.freeSpinModeActive && !r.stickyEnabled);
  if (!starts) return;
  checkDimBackground(slot.backdrop ? -1 : slot.index, slot.tween);
  start(slot, slot.tween, slot.chain, slot.settings->repeat, slot.settings->delay);
}

// Starts the slot, then fills its value window, and answers the wait. An empty winValue makes
// showValue fall back to the win of the spin. The slot must have a player, since it is
// dereferenced here; the callers test for it.
Millis MainSlotsEffectSlots::startAndWait(EffectSlot& slot, std::optional<Money> winValue) {
  checkDimBackground(slot.backdrop ? -1 : slot.index, slot.tween);
  start(slot, slot.tween, slot.chain, slot.settings->repeat, slot.settings->delay);
  const Millis wait = chainWait(slot);
  tryShowValue(slot, *slot.tween, winValue);
  return wait;
}

bool MainSlotsEffectSlots::stage3Fires(int trigger, const EffectSlotRound& r) const {
  const bool won = r.win.value() > 0;
  const bool fullRun = r.maxRun == r.numReels;
  switch (trigger) {
    // MAX_LINE_RUN fires on any full run, alongside one of the two narrower triggers. With 5
    // reels, a longest run of 5 and 2 such wins, MAX_LINE_RUN and MAX_LINE_RUN_N fire and
    // MAX_LINE_RUN_1 does not.
    case T::MAX_LINE_RUN: return fullRun;
    case T::MAX_LINE_RUN_1: return fullRun && r.numberOfMaxLineRunWins == 1;
    case T::MAX_LINE_RUN_N: return fullRun && r.numberOfMaxLineRunWins > 1;
    case T::PROGRESSIVE_TRIGGERED: return r.progressiveTriggered;
    case T::BEFORE_ANY_WIN: return won;
    case T::BEFORE_ANY_NORMAL_WIN: return won && !r.freeSpinModeActive;
    case T::BEFORE_FREE_SPIN_WIN: return won && r.freeSpinModeActive && !r.stickyEnabled;
    default: return false;
  }
}

Millis MainSlotsEffectSlots::startAfterSpinStage3Tweens() {
  const EffectSlotRound r = round();
  // The slots play side by side, so the round waits for the longest and not for the sum: waits of
  // 800 and 1500 give 1500.
  Millis longest = 0;
  for (EffectSlot* slot : chainedSlots()) {
    const int t = slot->trigger();
    if (!slot->tween || !stage3Fires(t, r)) continue;
    checkDimBackground(slot->backdrop ? -1 : slot->index, slot->tween);
    start(*slot, slot->tween, slot->chain, slot->settings->repeat, slot->settings->delay);
    // Slots that announce a win are started but do not hold up the round; only the line-run and
    // progressive slots add to the wait.
    const bool noWait = isOneOf(t, {T::BEFORE_ANY_WIN, T::BEFORE_ANY_NORMAL_WIN, T::BEFORE_FREE_SPIN_WIN});
    if (!noWait) longest = std::max(longest, chainWait(*slot));
    if (t == T::BEFORE_FREE_SPIN_WIN && onBackgroundMusicLevel) onBackgroundMusicLevel(LOW_VOLUME);
    tryShowValue(*slot, *slot->tween);
  }
  return longest;
}

bool MainSlotsEffectSlots::afterSpinFires(int trigger, const EffectSlotRound& r) {
  const double win = r.win.value();
  const bool freeSpinsLeft = r.freeSpins > 0;
  // Ids 1 to 4 share one trigger, while ids 0 and 5 are tested by triggers of their own, so both
  // win lists must reach index 5.
  const auto bonusWin = [&r](std::size_t id) { return r.bonusScatterWins[id].value() != 0 || r.bonusLineWins[id].value() != 0; };
  switch (trigger) {
    case T::ANY_WIN: return win > 0;
    case T::BIG_WIN: return !r.freeSpinModeActive && r.win >= BIGWIN_MULT_AMOUNT * r.totalBet;
    // The number is drawn only after a spin without a win, because && stops at the first false
    // test. Each slot with this trigger makes its own draw.
    case T::RANDOM_LOSE: return win == 0 && Random::shared().next() < RANDOM_LOSE_CHANCE;
    case T::FREE_SPIN_WIN: return win > 0 && freeSpinsLeft && r.inFreeSpin;
    case T::SCATTER_WIN: return r.totalScatterWin.value() > 0;
    case T::COLLECT_WIN: return r.collectables > 0 && !freeSpinsLeft;
    case T::COLLECTABLES: return r.newCollectables;
    case T::START_FS_SCATTER_MULT: return r.freeSpinsScatterMultiplier > 1 && freeSpinsLeft && !r.inFreeSpin;
    case T::REELHOLD_WILD: return r.areWildHolds && freeSpinsLeft;
    case T::REELHOLD_SCATTER: return r.areScatterHolds && freeSpinsLeft;
    case T::SCATTER_SYMBOL_WIN: return r.bonusScatterWins[0].value() > 0;
    case T::BONUS_SYMBOL_WIN: return bonusWin(1) || bonusWin(2) || bonusWin(3) || bonusWin(4);
    case T::JACKPOT_SYMBOL_WIN: return r.bonusScatterWins[5].value() > 0 || r.bonusLineWins[5].value() > 0;
    case T::FREE_SPINS_END: return r.freeSpinModeActive && !freeSpinsLeft;
    // Covers only the change found outside a running free spin; startAfterSpinStage2Tweens handles
    // the one found during a free spin, so one change does not start the slot at both moments.
    case T::FS_WIN_MULTIPLIER_CHANGE:
      return r.freeSpinsWinMultiplierChanged && !r.stickyEnabled && !r.inFreeSpin && r.freeSpinModeActive;
    case T::START_NORMAL_STICKY: return r.stickyStart;
    case T::END_STICKY: return r.stickySpinsEnded;
    case T::ANY_NORMAL_WIN: return win > 0 && !r.freeSpinModeActive;
    case T::AFTER_EACH_FREE_SPIN: return r.freeSpinModeActive && r.inFreeSpin;
    default: return false;
  }
}

Millis MainSlotsEffectSlots::startAfterSpinTweens() {
  const EffectSlotRound r = round();
  const bool duringFreeSpin = r.freeSpinModeActive && r.inFreeSpin;
  Millis longest = 0;
  for (EffectSlot* slot : chainedSlots()) {
    const int t = slot->trigger();
    // The player is tested first, so a slot without one never reaches the random draw in
    // afterSpinFires.
    if (!slot->tween || !afterSpinFires(t, r)) continue;
    checkDimBackground(slot->backdrop ? -1 : slot->index, slot->tween);
    start(*slot, slot->tween, slot->chain, slot->settings->repeat, slot->settings->delay);
    const Millis wait = t == T::FS_WIN_MULTIPLIER_CHANGE ? 0 : chainWait(*slot);
    // The next free spin waits for the player started last.
    if (duringFreeSpin) _lastAfterSpinTweenStarted = slot->tween;
    longest = std::max(longest, wait);
    tryShowValue(*slot, *slot->tween);
  }
  return longest;
}

// Starts the multiplier slots and the symbol reveals. Only the reveals add to the answered wait; a
// multiplier slot plays without holding up the round.
Millis MainSlotsEffectSlots::startAfterSpinStage2Tweens() {
  const EffectSlotRound r = round();
  Millis longest = 0;
  for (EffectSlot* slot : chainedSlots()) {
    const int t = slot->trigger();
    if (!slot->tween) continue;
    if (t == T::FS_WIN_MULTIPLIER_CHANGE && r.freeSpinsWinMultiplierChanged) {
      // In free spin mode but between spins, the change belongs to afterSpinFires and is passed
      // over here.
      if (r.freeSpinModeActive && !r.inFreeSpin) continue;
      if (onBackgroundMusicLevel) onBackgroundMusicLevel(LOW_VOLUME);
      checkDimBackground(slot->backdrop ? -1 : slot->index, slot->tween);
      start(*slot, slot->tween, slot->chain, slot->settings->repeat, slot->settings->delay);
      tryShowValue(*slot, *slot->tween);
    } else if (((t == T::HIDDEN_SYM_REVEAL && r.hiddenEnabled && !r.stickyEnabled) ||
                (t == T::STICKY_SYM_REVEAL && r.hiddenEnabled && r.stickyEnabled)) &&
               canStartStage2SpinFx(slot->settings->symbolFx, t)) {
      longest = std::max(longest, startAndWait(*slot));
    }
  }
  return longest;
}

// The comparisons use the win of the whole game, not of the last spin. Several triggers can fire
// for one total: WIN_AFTER_GAME_END holds for every positive amount, next to whichever of the
// larger ones also holds.
bool MainSlotsEffectSlots::afterGameFires(int trigger, const EffectSlotRound& r) const {
  const Money bet = r.totalBet;
  const Money big = r.capped(BIGWIN_MULT_AMOUNT * bet);
  const Money huge = r.capped(HUGEWIN_MULT_AMOUNT * bet);
  const Money total = r.totalGameWin;
  switch (trigger) {
    // The huge limit is excluded, so big and huge never fire together. Should capping bring both
    // limits to the same amount, a total at that amount counts as huge.
    case T::BIG_WIN_AFTER_GAME_END: return total >= big && total < huge;
    case T::HUGE_WIN_AFTER_GAME_END: return total >= huge;
    // A multiplier of 0 switches this trigger off; without the first test the limit would be 0 and
    // a game without a win would reach it.
    case T::MEGA_WIN_AFTER_GAME_END: return MEGAWIN_MULT_AMOUNT > 0 && total >= MEGAWIN_MULT_AMOUNT * bet;
    case T::WIN_AFTER_GAME_END: return total.value() > 0;
    case T::FREE_BONUS: return r.freeBonusButtonVisible && r.freeBonusButtonPressed;
    case T::LEVEL_CHANGE: return r.gameLevel != r.lastGameLevel || r.gameLevelChangedDuringFS;
    case T::FREE_SPINS_END: return r.freeSpinsJustEnded;
    default: return false;
  }
}

// The level change is asked for separately from the win and bonus slots, so the caller can play
// the two groups at different moments. The answer is the longest wait in the chosen group, or 0
// when nothing fires.
Millis MainSlotsEffectSlots::startAfterGameTweens(AfterGame list) {
  const EffectSlotRound r = round();
  Millis longest = 0;
  for (EffectSlot* slot : chainedSlots()) {
    const int t = slot->trigger();
    const bool listed = list == AfterGame::LevelChange
                            ? t == T::LEVEL_CHANGE
                            : isOneOf(t, {T::BIG_WIN_AFTER_GAME_END, T::WIN_AFTER_GAME_END, T::HUGE_WIN_AFTER_GAME_END,
                                          T::MEGA_WIN_AFTER_GAME_END, T::FREE_BONUS});
    if (!listed || !slot->tween || !afterGameFires(t, r)) continue;
    // The total of the game is handed over because the value window would otherwise show only the
    // win of the last spin.
    longest = std::max(longest, startAndWait(*slot, r.totalGameWin));
  }
  return longest;
}

// Stops a slot once the mode it belongs to is over. The end-of-round triggers stop
// unconditionally, and a trigger in none of these groups is left playing.
void MainSlotsEffectSlots::stopNonRepeatingTween(EffectSlot& slot, const EffectSlotRound& r) {
  if (!slot.tween) return;
  const int t = slot.trigger();
  const bool fsOver = !r.freeSpinModeActive;
  const bool always = isOneOf(t, {T::BIG_WIN_AFTER_GAME_END, T::WIN_AFTER_GAME_END, T::HUGE_WIN_AFTER_GAME_END,
                                  T::MEGA_WIN_AFTER_GAME_END, T::FREE_BONUS, T::LEVEL_CHANGE});
  const bool stops =
      always ||
      (isOneOf(t, {T::FREE_SPINS, T::FREE_SPINS_RETRIGGER, T::EACH_FREE_SPIN, T::AFTER_EACH_FREE_SPIN,
                   T::FS_WIN_MULTIPLIER_CHANGE}) &&
       fsOver) ||
      (t == T::START_NORMAL_STICKY && (!r.stickyEnabled || r.lastSpinWasStickyEnd)) ||
      (isOneOf(t, {T::END_STICKY, T::STICKY_SYM_REVEAL}) && !r.stickyEnabled);
  if (!stops) return;
  // The end-of-round pictures are cleared whether their chains still play or have just ended:
  // a chain without a closing reset would otherwise leave its last look on the screen.
  const bool clears = slot.tween->isRunning() || (always && slot.startedSinceStop);
  // A win slot whose chain has ended is not running but still has startedSinceStop set, so it is
  // cleared once. The flag is then false, and a second call leaves it alone.
  if (!clears) return;
  checkStopTweenDimBackground(slot.tween.get());
  slot.tween->reset();
  slot.tween->stop();
  slot.startedSinceStop = false;
}

void MainSlotsEffectSlots::stopAnySpecialFx() {
  // The forced reset also stops the clones of symbols that are still sticky, which an unforced
  // call would only hide.
  setSymbolSpecificFxState(false, true);
  stopNonRepeatingTweens();
}

void MainSlotsEffectSlots::stopNonRepeatingTweens() {
  const EffectSlotRound r = round();
  for (EffectSlot* slot : chainedSlots()) stopNonRepeatingTween(*slot, r);
}

void MainSlotsEffectSlots::startFreeSpinAwardTweens() {
  const EffectSlotRound r = round();
  // Nothing is announced without free spins left, while one is being played, or in sticky mode.
  if (r.freeSpins <= 0 || r.inFreeSpin || r.stickyEnabled) return;
  for (EffectSlot* slot : chainedSlots()) {
    if (slot->trigger() != T::FREE_SPINS || !slot->tween) continue;
    const auto type = slot->settings->valueShowType;
    const bool awardText = type && isOneOf(*type, {ValueShowType::SHOW_WIN_VALUE, ValueShowType::SHOW_FREESPINS_AWARDED,
                                                   ValueShowType::SHOW_FREESPINS_AWARDED_BONUSWIN});
    // When the game opens in free spins, slots that would announce an award or a win are passed
    // over; the other FREE_SPINS slots, with or without a window, still start.
    if (r.startInFreespins && awardText) continue;
    checkDimBackground(slot->backdrop ? -1 : slot->index, slot->tween);
    start(*slot, slot->tween, slot->chain, 0, slot->settings->delay);
    tryShowValue(*slot, *slot->tween);
  }
}

// Brings the bet and line slots into step with the current bet. Only the foreground list is
// searched.
void MainSlotsEffectSlots::updateBetTweens() {
  const EffectSlotRound r = round();
  for (EffectSlot& slot : _fore) {
    // A slot without settings has no trigger to read, so GAMESTART stands in; it is not in the
    // list below and the slot is skipped.
    const int t = slot.settings ? slot.trigger() : T::GAMESTART;
    if (!slot.tween || !isOneOf(t, {T::BIG_TOTAL_BET, T::SMALL_TOTAL_BET, T::MAX_LINES})) continue;
    if (betConditionHolds(t, r)) {
      // A slot already playing is left alone, so moving from one big bet to another does not
      // restart it.
      if (slot.tween->isRunning()) continue;
      checkDimBackground(slot.index, slot.tween);
      start(slot, slot.tween, slot.chain, 0, 0);
    } else {
      stopSlot(slot);
    }
  }
}

}  // namespace vt
