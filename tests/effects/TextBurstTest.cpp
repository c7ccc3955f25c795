/*
 * Checks a text that grows out of its centre for 750 ms and then leaves its parent. Some tests set
 * the virtual clock and run one step by hand, to compare scale and alpha at an exact time. Others
 * let the scheduler or the host run the frames, to see who keeps the burst alive and when it is
 * let go.
 */
#include <gtest/gtest.h>

#include "effects/TextBurst.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace vt {
namespace {

class TextBurstTest : public ::testing::Test {
 protected:
  // Moves the clock without running frames, then runs one step by hand.
  void stepAt(TextBurst& burst, Millis t) {
    sched.virtualClock().set(t);
    burst.doBurst();
  }

  VirtualScheduler sched;
  std::shared_ptr<Container> item = std::make_shared<Container>();
};

TEST_F(TextBurstTest, GrowsLinearlyToTwiceItsSizeAndEnds) {
  struct Case {
    bool fade;
    Millis t;
    double scale, alpha;
  };
  // The scale is 2 * t / 750, so 375 ms gives 1 and 600 ms gives 1.6. With fade the alpha is t /
  // 750, here 0.5 and 0.8; without it the alpha is 1 from the first step.
  const Case cases[] = {{false, 0, 0, 1}, {false, 375, 1, 1}, {true, 375, 1, 0.5}, {true, 600, 1.6, 0.8}};
  for (const auto& c : cases) {
    sched.virtualClock().set(0);
    auto burst = TextBurst::start(item, MString("$5.00"), 300, 200, 0xFFFFFF, 20, c.fade);
    const auto holder = burst->holder();
    EXPECT_EQ(holder->alpha(), 0) << "invisible before the first step";
    EXPECT_EQ(holder->scaleX(), 0);
    stepAt(*burst, c.t);
    EXPECT_DOUBLE_EQ(holder->scaleX(), c.scale) << c.t;
    EXPECT_DOUBLE_EQ(holder->scaleY(), c.scale);
    EXPECT_DOUBLE_EQ(holder->alpha(), c.alpha);
    EXPECT_TRUE(burst->running());
    // The burst is still running and the cases share one item, so it must go before the next
    // starts.
    burst->removeBurst();
  }
}

TEST_F(TextBurstTest, CentredOnItsPointAndRemovedAt750) {
  sched.virtualClock().set(0);
  auto burst = TextBurst::start(item, MString("BIG WIN"), 300, 200, 0xFFFF00, 20, false);
  const auto holder = burst->holder();
  EXPECT_EQ(holder->x(), 300);
  EXPECT_EQ(holder->y(), 200);
  const auto& text = holder->getChildAt(0);
  // The text sits half its size up and left of the holder's origin, so scaling the holder keeps
  // the centre on (300, 200).
  EXPECT_NEAR(text->x() + text->width() / 2, 0, 1e-9);
  EXPECT_NEAR(text->y() + text->height() / 2, 0, 1e-9);
  EXPECT_EQ(item->numChildren(), 1);
  stepAt(*burst, 750);
  EXPECT_DOUBLE_EQ(holder->scaleX(), 2);
  EXPECT_FALSE(burst->running());
  EXPECT_EQ(item->numChildren(), 0);
  burst->removeBurst();  // an ended burst is left alone
  EXPECT_EQ(item->numChildren(), 0);
}

TEST_F(TextBurstTest, RunsOnTheFramesWithoutTheCallerHoldingIt) {
  std::weak_ptr<TextBurst> weak = TextBurst::start(item, MString("7"), 10, 10, 0xFFFFFF, 20, true);
  sched.advance(400);
  ASSERT_FALSE(weak.expired()) << "the burst keeps itself while it runs";
  // At 400 ms the scale is about 1.07; the lower bound leaves room for the last frame falling a
  // little earlier.
  EXPECT_GT(weak.lock()->holder()->scaleX(), 0.9);
  sched.advance(400);
  EXPECT_EQ(item->numChildren(), 0);
  sched.advance(100);
  EXPECT_TRUE(weak.expired());
}

TEST(TextBurstOnTheStageTest, ARunningBurstGoesWithTheSchedulersEndAndNeverHoldsTheStage) {
  std::weak_ptr<TextBurst> burst;
  std::weak_ptr<DisplayObject> stage;
  {
    HeadlessHost host;
    stage = host.stage().shared_from_this();
    burst = TextBurst::start(std::static_pointer_cast<Container>(stage.lock()), MString("WIN"), 480, 288, 0xFFFFFF,
                             20, false);
    host.scheduler().tick();
    ASSERT_FALSE(burst.expired());
    EXPECT_EQ(stage.use_count(), 1) << "only the host holds the stage";
    host.shutDown();
    EXPECT_TRUE(burst.expired()) << "dropped with the scheduler's frame listeners";
    EXPECT_FALSE(stage.expired()) << "the stage goes last, with the host";
  }
  EXPECT_TRUE(stage.expired());
}

}  // namespace
}  // namespace vt
