#include "games/effectslots/EffectSlotsFixture.h"
#include "games/mainslots/LiveScreenEffects.h"

namespace vt::effectslots_test {
namespace {

// The screen's effect slots over this machine's tables, built in the screen's display order.
class LiveScreenEffectsTest : public EffectSlotsFixture {
 protected:
  std::unique_ptr<LiveScreenEffects> makeEffects() {
    auto effects = std::make_unique<LiveScreenEffects>(makeHost());
    effects->buildBackdrops(*screen);
    screen->addChild(reelSet);
    screen->addChild(spinButton);
    effects->buildForeground(*screen, 0, *animationLayer);
    return effects;
  }
  void winningFreeSpinWithSpinsLeft() {
    state = {};
    state.totalBet = Money(100);
    state.win = Money(500);
    state.freeSpinModeActive = state.inFreeSpin = true;
    state.freeSpins = 3;
  }
};

// A free spin waits for the last after-spin effect it started; the wait ends once whether that
// effect finishes, is stopped or is disposed, and not at all once the round has forgotten it.
TEST_F(LiveScreenEffectsTest, TheFreeSpinWaitEndsWhenTheEffectFinishesOrIsStopped) {
  struct Case {
    const char* what;
    std::function<void(LiveScreenEffects&, MTween&)> meanwhile;
    Millis advanceMs;
    int calls;
  } cases[] = {
      {"finishes", [](LiveScreenEffects&, MTween&) {}, 2100, 1},
      {"is stopped", [](LiveScreenEffects&, MTween& tween) { tween.stop(); }, 40, 1},
      {"is disposed", [](LiveScreenEffects&, MTween& tween) { tween.dispose(); }, 40, 1},
      {"is forgotten", [](LiveScreenEffects& effects, MTween&) { effects.forgetLastAfterSpinTween(); }, 3000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    winningFreeSpinWithSpinsLeft();
    auto effects = makeEffects();
    EXPECT_EQ(effects->startAfterSpinTweens({}), 2001);
    advance(100);
    int calls = 0;
    ASSERT_TRUE(effects->whenLastAfterSpinTweenEnds([&] { ++calls; }));
    advance(500);
    EXPECT_EQ(calls, 0) << "the effect still plays";
    c.meanwhile(*effects, *effects->slots().foreground(21).tween);  // the last one started
    advance(c.advanceMs);
    EXPECT_EQ(calls, c.calls);
    advance(3000);
    EXPECT_EQ(calls, c.calls) << "the wait ends once";
    effects->dispose();
  }
}

TEST_F(LiveScreenEffectsTest, NothingIsWaitedForWhenNoAfterSpinEffectPlays) {
  winningFreeSpinWithSpinsLeft();
  auto effects = makeEffects();
  EXPECT_FALSE(effects->whenLastAfterSpinTweenEnds([] { ADD_FAILURE() << "nothing started"; }));
  effects->startAfterSpinTweens({});
  advance(2500);
  EXPECT_FALSE(effects->whenLastAfterSpinTweenEnds([] { ADD_FAILURE() << "the effect has ended"; }));
  effects->dispose();
}

}  // namespace
}  // namespace vt::effectslots_test
