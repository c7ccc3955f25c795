#include "MTweenFixture.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

using MTweenView = MTweenFixture;

// "pan , move ": the item stands at the pan location while its window travels over the picture.
TEST_F(MTweenView, PanMovesTheWindowWhileTheItemStandsStill) {
  sched.setFrameRate(1000);
  auto stages = EffectParams::Get(std::make_shared<EffectSettings>(EffectSettings{
      {"effect", "panUp_S "}, {"startX", 300.0}, {"startY", 200.0}, {"sizeX", 100.0}, {"sizeY", 50.0},
      {"strength", 40.0}, {"duration", 400.0}, {"easing", "linear"}}));
  tween->start(stages);
  sched.advance(1);
  ASSERT_TRUE(item->scrollRect());
  EXPECT_EQ(item->scrollRect()->width, 100);
  EXPECT_EQ(item->scrollRect()->height, 40);
  sched.advance(200);
  EXPECT_EQ(item->x(), 300);
  EXPECT_EQ(item->y(), 200);
  EXPECT_NEAR(item->scrollRect()->y, -20, 0.5);
  sched.advance(300);
  EXPECT_EQ(item->scrollRect()->y, 0);
  EXPECT_EQ(item->x(), 300);
}

TEST_F(MTweenView, AViewWithoutSizeIsAFailure) {
  LogCapture capture;
  tween->start(list({stage({{"effect", "pan "}, {"duration", 100.0}, {"startView", Rectangle{0, 0, 0, 10}}})}));
  sched.advance(100);
  EXPECT_TRUE(capture.contains("the startView parameter cannot have width or height set to zero"));
  EXPECT_EQ(count(MTween::STARTED_TWEENING), 0);
}

}  // namespace
}  // namespace vt
