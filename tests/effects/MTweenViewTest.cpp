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

// A strip of four 100x50 cells in a row, shown one cell at a time: 100 ms each, a new pass every 400 ms.
TEST_F(MTweenView, SpriteStripsShowTheirCellsInTurn) {
  sched.setFrameRate(1000);
  item->graphics().drawRect(0, 0, 400, 50);
  Millis begin = 0;
  tween->addEventListener(MTween::STARTED_TWEENING, [&](Event&) { begin = sched.now(); });
  tween->start(list({stage({{"effect", "spriteAnim "}, {"startView", Rectangle{0, 0, 100, 50}}, {"spriteFrames", 4.0},
                            {"spriteDuration", 400.0}, {"duration", 800.0}})}));
  sched.advance(1);
  for (const auto& [at, cellX] : {std::pair{50, 0}, std::pair{150, 100}, std::pair{250, 200}, std::pair{399, 300},
                                  std::pair{450, 0}, std::pair{720, 300}}) {
    sched.advance(begin + at - sched.now());
    EXPECT_EQ(item->scrollRect()->x, cellX) << at;
    EXPECT_EQ(item->scrollRect()->width, 100);
  }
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
