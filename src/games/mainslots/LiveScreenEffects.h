#pragma once
#include <functional>
#include <memory>

#include "games/effectslots/EffectSlotHost.h"
#include "games/effectslots/MainSlotsEffectSlots.h"
#include "games/mainslots/ScreenEffects.h"
#include "platform/core/SchedulerRef.h"

namespace vt {

// The screen's effect slots: the hundred slots of this machine's tables, called at the round's
// moments. The round they test is read from the screen at each dispatch.
class LiveScreenEffects final : public ScreenEffects {
 public:
  explicit LiveScreenEffects(EffectSlotHost host) : _slots(std::move(host)) {}
  ~LiveScreenEffects() override { endWait(); }

  void buildBackdrops(Container&) override { _slots.buildBackdrops(); }
  void buildForeground(Container&, std::size_t, Container&) override { _slots.buildForeground(); }
  void screenBuilt() override {}
  void startSpinTweens(const RoundFacts&) override { _slots.startSpinTweens(); }
  bool hasDuringSpinSlot(int slot, int) const override;
  void playDuringSpinCell(int, int, int, bool) override {}
  void reelLanded(int reel, const std::vector<int>& rowSymbols, const std::function<bool(int)>& winPossible) override {
    _slots.reelFinished(reel, rowSymbols, winPossible);
  }
  Millis startAfterSpinStage3Tweens(const RoundFacts&) override { return _slots.startAfterSpinStage3Tweens(); }
  Millis startAfterSpinTweens(const RoundFacts&) override { return _slots.startAfterSpinTweens(); }
  bool whenLastAfterSpinTweenEnds(std::function<void()> onEnd) override;
  void forgetLastAfterSpinTween() override {
    endWait();
    _slots.clearLastAfterSpinTween();
  }
  void startFreeSpinsAwardTweens(const RoundFacts&) override { _slots.startFreeSpinAwardTweens(); }
  Millis startAfterGameTweens(const RoundFacts&) override {
    return _slots.startAfterGameTweens(MainSlotsEffectSlots::AfterGame::EndOfGame);
  }
  Millis startLevelChangeTweens(const RoundFacts&) override {
    return _slots.startAfterGameTweens(MainSlotsEffectSlots::AfterGame::LevelChange);
  }
  void stopNonRepeatingTweens(const RoundFacts&) override { _slots.stopAnySpecialFx(); }
  void startRepeatingTweens() override { _slots.startRepeatingTweens(); }
  void betChanged(const RoundFacts&) override { _slots.updateBetTweens(); }
  void stopSymbolCopies(bool stickyShown) override { _slots.setSymbolSpecificFxState(stickyShown); }
  void clipSizeReset() override { _slots.clipSizeReset(); }
  void clipResize() override { _slots.clipResize(); }
  void onMusicLevel(std::function<void(double)> call) override { _slots.onBackgroundMusicLevel = std::move(call); }
  void stopEffects(bool) override { _slots.stopEffects(); }
  void dispose() override {
    endWait();
    _slots.dispose();
  }
  const MainSlotsEffectSlots& slots() const { return _slots; }

 private:
  // The wait on the last after-spin effect: it ends when the effect finishes or when it is no
  // longer running at a display frame (stopped or disposed, which raise no event).
  struct AfterSpinWait {
    MTweenPtr tween;
    std::function<void()> onEnd;
    SchedulerRef scheduler;
    Scheduler::Handle frameWatch = 0;
  };
  void endWait();
  void waitOver();

  MainSlotsEffectSlots _slots;
  AfterSpinWait _wait;
};

}  // namespace vt
