#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/money/Money.h"
#include "app/strings/TString.h"
#include "platform/core/Clock.h"
#include "platform/display/Container.h"

namespace vt {

// What the effect slots need to know of the round when the slot screen calls them.
struct RoundFacts {
  Money spinWin;          // the current spin's win
  Money roundTotal;       // the round's total at its end (game-end and level groups)
  Money totalBet;
  int lines = 0;
  int maxLines = 0;
  bool freeSpinMode = false;   // free spins pending or being played
  bool inFreeSpin = false;     // a free spin is being played
  int freeSpinsLeft = 0;
  int lastFreeSpins = 0;       // free spins the spin awarded
  Money freeSpinsTotal;
  bool scatterWin = false;
  bool mainScatterWin = false;
  bool bonusSymbolWin = false;
  bool jackpotSymbolWin = false;
  int maxLineRunWins = 0;      // line wins running over all five reels
  bool progressiveTriggered = false;
  bool levelChanged = false;
  bool freeBonusPressed = false;
  Money freeCoins;
  int gameLevel = 0;
  TString gameLevelDesc;
};

// The slot screen's animated effect slots, seen from the round: the screen calls one group at
// each fixed moment of a round, and a group that starts slots answers how long the round waits
// for them (the longest started chain plus its delay; 0 when none started).
class ScreenEffects {
 public:
  // The during-spin slots and the symbol each follows: main scatter, bonus scatter, jackpot.
  static constexpr int DURING_SPIN_SLOTS[3] = {5, 6, 7};

  virtual ~ScreenEffects() = default;

  // Building, at the two places of the screen's display order: the backdrop slots right above
  // the background; the foreground slots, those marked below the buttons inserted from
  // `belowButtonsIndex` on, the others on top, the reel-layer ones in `reelLayer`.
  virtual void buildBackdrops(Container& screen) = 0;
  virtual void buildForeground(Container& screen, std::size_t belowButtonsIndex, Container& reelLayer) = 0;
  // The screen is built: slots that run from the start begin.
  virtual void screenBuilt() = 0;

  virtual void startSpinTweens(const RoundFacts& facts) = 0;
  // Whether a during-spin slot plays on the given reel (0-based).
  virtual bool hasDuringSpinSlot(int slot, int reel) const = 0;
  // Plays a during-spin slot's copy on one cell; `withSound` for the first cell of a landing.
  virtual void playDuringSpinCell(int slot, int reel, int row, bool withSound) = 0;
  // A reel has landed showing these symbols from the top row down; `winPossible` tells whether a
  // symbol can still complete a win. Slots that place their own copies play them here.
  virtual void reelLanded(int, const std::vector<int>&, const std::function<bool(int)>&) {}
  virtual Millis startAfterSpinStage3Tweens(const RoundFacts& facts) = 0;
  virtual Millis startAfterSpinTweens(const RoundFacts& facts) = 0;
  // During free spins: whether the last after-win effect started still plays, and a call for
  // when it ends (false when none plays, then nothing is called).
  virtual bool whenLastAfterSpinTweenEnds(std::function<void()> onEnd) = 0;
  virtual void forgetLastAfterSpinTween() = 0;
  virtual void startFreeSpinsAwardTweens(const RoundFacts& facts) = 0;
  virtual Millis startAfterGameTweens(const RoundFacts& facts) = 0;
  virtual Millis startLevelChangeTweens(const RoundFacts& facts) = 0;
  virtual void stopNonRepeatingTweens(const RoundFacts& facts) = 0;
  virtual void startRepeatingTweens() = 0;
  // The bet changed: the slot that follows the size of the bet starts or stops.
  virtual void betChanged(const RoundFacts& facts) = 0;
  // Stops the per-cell copies of the symbol-bound slots; the copies of a sticky symbol on the
  // screen stay, shown or hidden as `stickyShown` says.
  virtual void stopSymbolCopies(bool stickyShown) = 0;
  // After a round's report: animated clips back to their authored size; at idle: sized again.
  virtual void clipSizeReset() {}
  virtual void clipResize() {}
  // Who hears of a slot that changes the music's level.
  virtual void onMusicLevel(std::function<void(double)>) {}
  // Leaving the screen or ending a round: outside free spins every slot stops.
  virtual void stopEffects(bool inFreeSpins) = 0;
  virtual void dispose() = 0;
};

// A screen without effect slots: nothing plays and nothing is waited for. The during-spin slots
// answer present so that the reel gaps still follow a building scatter run.
class NoEffectSlots final : public ScreenEffects {
 public:
  void buildBackdrops(Container&) override {}
  void buildForeground(Container&, std::size_t, Container&) override {}
  void screenBuilt() override {}
  void startSpinTweens(const RoundFacts&) override {}
  bool hasDuringSpinSlot(int, int) const override { return true; }
  void playDuringSpinCell(int, int, int, bool) override {}
  Millis startAfterSpinStage3Tweens(const RoundFacts&) override { return 0; }
  Millis startAfterSpinTweens(const RoundFacts&) override { return 0; }
  bool whenLastAfterSpinTweenEnds(std::function<void()>) override { return false; }
  void forgetLastAfterSpinTween() override {}
  void startFreeSpinsAwardTweens(const RoundFacts&) override {}
  Millis startAfterGameTweens(const RoundFacts&) override { return 0; }
  Millis startLevelChangeTweens(const RoundFacts&) override { return 0; }
  void stopNonRepeatingTweens(const RoundFacts&) override {}
  void startRepeatingTweens() override {}
  void betChanged(const RoundFacts&) override {}
  void stopSymbolCopies(bool) override {}
  void stopEffects(bool) override {}
  void dispose() override {}
};

// Builds the effect slots of a screen from its catalogue.
using EffectSlotsFactory = std::function<std::unique_ptr<ScreenEffects>()>;

}  // namespace vt
