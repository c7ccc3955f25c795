/*
 * Adapts the slot screen's effect calls to one EffectSlotSet. The constructor gives that set
 * callbacks that read the stored round, button index and reel layer at the moment they are called,
 * so the slots see whatever was stored last. Methods that receive round facts therefore store the
 * converted round first and forward the call second. The foreground build likewise stores its
 * index and layer before it lets the set build.
 */
#include "games/effectslots/MachineScreenEffects.h"

#include "games/mainslots/MainSlotsLayout.h"

namespace vt {

MachineScreenEffects::MachineScreenEffects(std::shared_ptr<IAssetAccess> assets) : _assets(std::move(assets)) {
  EffectSlotHost host;
  host.assets = _assets.get();
  for (std::size_t i = 0; i < host.fonts.size(); ++i) host.fonts[i] = MainSlotsLayout::gameFont(static_cast<int>(i));
  // The callbacks capture this and outlive the constructor, so the object must stay at its address
  // as long as _slots lives. Until buildForeground runs they answer -1 and null.
  host.spinButtonIndex = [this] { return _belowButtonsIndex; };
  host.animationLayer = [this] { return _reelLayer; };
  host.reelSetPosition = [this] {
    const DisplayObject* reelSet = _reelLayer ? _reelLayer->parent() : nullptr;
    return reelSet ? Point{reelSet->x(), reelSet->y()} : Point{};
  };
  // Adds the reel's place inside the reel set to the reel set's own position: with the reel set at
  // (100, 50), reel 2 gives (378, 57). The index goes straight into REEL_X, so it must be 0 to 4.
  host.reelPosition = [this](int reel) {
    const DisplayObject* reelSet = _reelLayer ? _reelLayer->parent() : nullptr;
    const Point at = reelSet ? Point{reelSet->x(), reelSet->y()} : Point{};
    return Point{at.x + REEL_X[reel], at.y + REEL_Y};
  };
  host.round = [this] { return _round; };
  _slots = std::make_unique<EffectSlotSet>(std::move(host));
}

EffectSlotRound MachineScreenEffects::roundOf(const RoundFacts& f) {
  EffectSlotRound r;
  r.hasSpinResult = true;
  r.win = f.spinWin;
  r.totalGameWin = f.roundTotal;
  r.totalBet = f.totalBet;
  r.lines = f.lines;
  r.maxLines = f.maxLines;
  r.freeSpinModeActive = f.freeSpinMode;
  r.inFreeSpin = f.inFreeSpin;
  r.freeSpins = f.freeSpinsLeft;
  r.lastFreeSpins = f.lastFreeSpins;
  r.interimWinAmount = f.freeSpinsTotal;
  // The facts say whether a kind of win happened; any amount above 0 stands for it.
  const Money won(1);
  if (f.scatterWin) r.totalScatterWin = won;
  if (f.mainScatterWin) r.bonusScatterWins[0] = won;
  if (f.bonusSymbolWin) r.bonusScatterWins[1] = won;
  if (f.jackpotSymbolWin) r.bonusScatterWins[5] = won;
  r.numberOfMaxLineRunWins = f.maxLineRunWins;
  // Any such win counts as a run over the full number of reels, taken from the round's own
  // numReels; without one the run is 0.
  r.maxRun = f.maxLineRunWins > 0 ? r.numReels : 0;
  r.progressiveTriggered = f.progressiveTriggered;
  r.gameLevelChangedDuringFS = f.levelChanged;
  r.freeBonusButtonVisible = r.freeBonusButtonPressed = f.freeBonusPressed;
  r.currentFreeCoins = f.freeCoins;
  // Both levels get the same value, so comparing them shows no level rise; the flag set from
  // levelChanged carries that.
  r.gameLevel = r.lastGameLevel = f.gameLevel;
  r.gameLevelDesc = f.gameLevelDesc;
  return r;
}

void MachineScreenEffects::buildBackdrops(Container& screen) {
  _screen = &screen;
  _slots->setScreen(&screen);
  _slots->buildBackdrops();
}

void MachineScreenEffects::buildForeground(Container& screen, std::size_t belowButtonsIndex, Container& reelLayer) {
  _slots->setScreen(&screen);
  _belowButtonsIndex = static_cast<int>(belowButtonsIndex);
  _reelLayer = &reelLayer;
  _slots->buildForeground();
}

void MachineScreenEffects::startSpinTweens(const RoundFacts& facts) {
  use(facts);
  _slots->startSpinTweens();
}

bool MachineScreenEffects::hasDuringSpinSlot(int slot, int reel) const { return _slots->hasSymbolSlot(slot, reel); }

void MachineScreenEffects::playDuringSpinCell(int slot, int reel, int row, bool withSound) {
  _slots->playSymbolCell(slot, reel, row, withSound);
}

Millis MachineScreenEffects::startAfterSpinStage3Tweens(const RoundFacts& facts) {
  use(facts);
  return _slots->startAfterSpinStage3Tweens();
}

Millis MachineScreenEffects::startAfterSpinTweens(const RoundFacts& facts) {
  use(facts);
  return _slots->startAfterSpinTweens();
}

// Returns false when no player is running, and onEnd is then not called, so the caller has to go
// on by itself.
bool MachineScreenEffects::whenLastAfterSpinTweenEnds(std::function<void()> onEnd) {
  const MTweenPtr& tween = _slots->lastAfterSpinTweenStarted();
  if (!tween || !tween->isRunning()) return false;
  // The listener is held by the tween, so it captures the tween weakly to avoid keeping it alive
  // through itself. Removal needs the same key pair as the registration.
  tween->addEventListener(
      MTween::FINISH_TWEENING,
      [this, weak = std::weak_ptr<MTween>(tween), onEnd = std::move(onEnd)](Event&) {
        if (auto t = weak.lock()) t->removeEventListener(MTween::FINISH_TWEENING, {this, "last after-spin"});
        onEnd();
      },
      {this, "last after-spin"});
  return true;
}

void MachineScreenEffects::startFreeSpinsAwardTweens(const RoundFacts& facts) {
  use(facts);
  _slots->startFreeSpinAwardTweens();
}

Millis MachineScreenEffects::startAfterGameTweens(const RoundFacts& facts) {
  use(facts);
  return _slots->startAfterGameTweens(EffectSlotSet::AfterGame::EndOfGame);
}

Millis MachineScreenEffects::startLevelChangeTweens(const RoundFacts& facts) {
  use(facts);
  return _slots->startAfterGameTweens(EffectSlotSet::AfterGame::LevelChange);
}

void MachineScreenEffects::stopNonRepeatingTweens(const RoundFacts& facts) {
  use(facts);
  _slots->stopNonRepeatingTweens();
}

void MachineScreenEffects::betChanged(const RoundFacts& facts) {
  use(facts);
  _slots->updateBetTweens();
}

void MachineScreenEffects::stopEffects(bool inFreeSpins) {
  _round.freeSpinModeActive = inFreeSpins;
  // No facts come with this call, so the stored round is patched. A leftover count of, say, 3
  // would still read as free spins going on.
  if (!inFreeSpins) _round.freeSpins = 0;
  _slots->stopEffects();
}

}  // namespace vt
