#pragma once
#include <memory>

#include "games/effectslots/EffectSlotSet.h"
#include "games/mainslots/ScreenEffects.h"

namespace vt {

// The slot screen's effects of this machine: the 100 effect slots of the slot tables, seen through
// the screen's interface. It turns the round facts the screen hands over into the slots' view of
// the round, and the screen's display order into the slots' layers.
class MachineScreenEffects final : public ScreenEffects {
 public:
  // The reel set's reels: x of each reel and y of the top row inside the reel set.
  static constexpr double REEL_X[5] = {7, 144, 278, 414, 550};
  static constexpr double REEL_Y = 7;

  explicit MachineScreenEffects(std::shared_ptr<IAssetAccess> assets);

  void buildBackdrops(Container& screen) override;
  void buildForeground(Container& screen, std::size_t belowButtonsIndex, Container& reelLayer) override;
  void screenBuilt() override {}
  void startSpinTweens(const RoundFacts& facts) override;
  bool hasDuringSpinSlot(int slot, int reel) const override;
  void playDuringSpinCell(int slot, int reel, int row, bool withSound) override;
  Millis startAfterSpinStage3Tweens(const RoundFacts& facts) override;
  Millis startAfterSpinTweens(const RoundFacts& facts) override;
  bool whenLastAfterSpinTweenEnds(std::function<void()> onEnd) override;
  void forgetLastAfterSpinTween() override { _slots->clearLastAfterSpinTween(); }
  void startFreeSpinsAwardTweens(const RoundFacts& facts) override;
  Millis startAfterGameTweens(const RoundFacts& facts) override;
  Millis startLevelChangeTweens(const RoundFacts& facts) override;
  void stopNonRepeatingTweens(const RoundFacts& facts) override;
  void startRepeatingTweens() override { _slots->startRepeatingTweens(); }
  void betChanged(const RoundFacts& facts) override;
  void stopSymbolCopies() override { _slots->setSymbolSpecificFxState(false, true); }
  void stopEffects(bool inFreeSpins) override;
  void dispose() override { _slots->dispose(); }

  // The slots' view of the round for the facts the screen gave.
  static EffectSlotRound roundOf(const RoundFacts& facts);
  const EffectSlotSet& slots() const { return *_slots; }

 private:
  void use(const RoundFacts& facts) { _round = roundOf(facts); }

  std::shared_ptr<IAssetAccess> _assets;
  Container* _screen = nullptr;
  Container* _reelLayer = nullptr;
  int _belowButtonsIndex = -1;
  EffectSlotRound _round;
  std::unique_ptr<EffectSlotSet> _slots;
};

}  // namespace vt
