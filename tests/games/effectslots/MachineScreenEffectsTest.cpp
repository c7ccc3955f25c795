// The machine's effect slots behind the slot screen's interface: the screen's facts reach the
// right slots, and the screen's own cell tests mark the cells.
#include "EffectSlotsFixture.h"
#include "games/effectslots/MachineScreenEffects.h"

namespace vt::effectslots_test {
namespace {

class MachineScreenEffectsTest : public EffectSlotsFixture {
 protected:
  MachineScreenEffectsTest() {
    effects = std::make_unique<MachineScreenEffects>(shared);
    effects->buildBackdrops(*screen);
    screen->addChild(reelSet);
    screen->addChild(spinButton);
    effects->buildForeground(*screen, static_cast<std::size_t>(screen->getChildIndex(spinButton)), *animationLayer);
    effects->screenBuilt();
  }
  ~MachineScreenEffectsTest() override { effects->dispose(); }

  std::shared_ptr<SlotAssets> shared = std::make_shared<SlotAssets>(assets);
  std::unique_ptr<MachineScreenEffects> effects;
};

TEST_F(MachineScreenEffectsTest, TheRoundFactsPickTheSlotsAndTheirWaits) {
  struct Case {
    const char* name;
    std::function<void(RoundFacts&)> facts;
    Millis stage3, afterSpin, afterGame, levelChange;
  } cases[] = {
      {"a quiet spin", [](RoundFacts&) {}, 0, 0, 0, 0},
      {"a win", [](RoundFacts& f) { f.spinWin = f.roundTotal = Money(100); }, 0, 2001, 0, 0},
      {"five of a kind and a huge total",
       [](RoundFacts& f) {
         f.spinWin = f.roundTotal = Money(1000);
         f.maxLineRunWins = 1;
       },
       3251, 2001, 6001, 0},
      {"a bonus-symbol win", [](RoundFacts& f) { f.spinWin = Money(100), f.bonusSymbolWin = true; }, 0, 5001, 0, 0},
      {"a level rise", [](RoundFacts& f) { f.levelChanged = true, f.gameLevel = 4; }, 0, 0, 0, 5001},
      {"the free-bonus press", [](RoundFacts& f) { f.freeBonusPressed = true; }, 0, 0, 3001, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundFacts facts;
    facts.totalBet = Money(100);
    facts.lines = facts.maxLines = 9;
    c.facts(facts);
    effects->startSpinTweens(facts);
    EXPECT_EQ(effects->startAfterSpinStage3Tweens(facts), c.stage3);
    EXPECT_EQ(effects->startAfterSpinTweens(facts), c.afterSpin);
    EXPECT_EQ(effects->startAfterGameTweens(facts), c.afterGame);
    EXPECT_EQ(effects->startLevelChangeTweens(facts), c.levelChange);
    effects->stopSymbolCopies();
    effects->stopNonRepeatingTweens(facts);
    effects->stopEffects(false);
  }
}

TEST_F(MachineScreenEffectsTest, TheScreensCellTestsMarkCellsWithOneSoundPerLanding) {
  EXPECT_TRUE(effects->hasDuringSpinSlot(6, 2));
  EXPECT_FALSE(effects->hasDuringSpinSlot(8, 2));
  effects->playDuringSpinCell(6, 2, 0, true);
  effects->playDuringSpinCell(6, 2, 2, false);
  advance(50);
  const auto& clones = effects->slots().foreground(6).clones;
  EXPECT_TRUE(clones[2].tween->isRunning());
  EXPECT_TRUE(clones[12].tween->isRunning());
  EXPECT_FALSE(clones[7].tween->isRunning());
  EXPECT_EQ(mixer.starts[shared->getSound("MainSlots", "ForeSound6").get()], 1);
}

TEST_F(MachineScreenEffectsTest, AFreeSpinWaitsForTheLastAfterSpinChainToEnd) {
  RoundFacts facts;
  facts.totalBet = Money(100);
  facts.freeSpinMode = facts.inFreeSpin = true;
  facts.freeSpinsLeft = 2;
  facts.spinWin = Money(100);
  effects->startAfterSpinTweens(facts);
  int ended = 0;
  EXPECT_TRUE(effects->whenLastAfterSpinTweenEnds([&ended] { ++ended; }));
  advance(1000);
  EXPECT_EQ(ended, 0);
  advance(1500);
  EXPECT_EQ(ended, 1);
  effects->forgetLastAfterSpinTween();
  EXPECT_FALSE(effects->whenLastAfterSpinTweenEnds([&ended] { ++ended; }));
}

}  // namespace
}  // namespace vt::effectslots_test
