#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "journey/JourneyFixture.h"
#include "journey/SupportGame.h"
#include "platform/core/FatalError.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"

namespace vt {
namespace {

using JourneyMapTest = JourneyFixture;

TEST_F(JourneyMapTest, RouteAndPlacementFollowTheLevelsPoint) {
  struct Case {
    int level;
    int shownLevel;
    Point from;
    std::optional<Point> control;
    Point to;
  };
  const Case cases[] = {
      {1, 1, {167, 237}, std::nullopt, {111, 261}},
      {17, 17, {858, 199}, Point{510, -10}, {198, 177}},
      {20, 20, {55, 209}, std::nullopt, {55, 209}},  // the last city has a route of no length
      {16, 16, {777, 178}, std::nullopt, {858, 199}},
      {0, 1, {167, 237}, std::nullopt, {111, 261}},   // outside the map's levels: kept to its ends
      {25, 20, {55, 209}, std::nullopt, {55, 209}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto map = SupportGame::gameLevelDisplay(c.level, *screen, *catalogue, 1000);
    EXPECT_EQ(map->level(), c.shownLevel);
    EXPECT_EQ(map->route().from, c.from);
    EXPECT_EQ(map->route().control, c.control);
    EXPECT_EQ(map->route().to, c.to);
    // A 40x60 pin stands 6 px right of the point, its bottom 10 px below; 60x60 sparkles 15 px
    // left, their bottom 25 px below.
    EXPECT_DOUBLE_EQ(map->arrowClip()->x(), c.from.x - 20 + 6);
    EXPECT_DOUBLE_EQ(map->arrowClip()->y(), c.from.y - 60 + 10);
    EXPECT_DOUBLE_EQ(map->particles()->x(), c.from.x - 30 - 15);
    EXPECT_DOUBLE_EQ(map->particles()->y(), c.from.y - 60 + 25);
    EXPECT_EQ(catalogue->fetches("SupportGame:levelOverlay" + std::to_string(c.shownLevel)), 1);
    catalogue->asked.clear();
    map->disposeOverlay();
  }
  EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(JourneyMapTest, PiecesGoUnderTheScreensContentOrOnTop) {
  auto page = std::make_shared<Container>();
  screen->addChild(page);
  auto below = SupportGame::gameLevelDisplay(3, *screen, *catalogue);
  const std::vector<DisplayObjectPtr> belowOrder = {below, below->lineCanvas(), below->overlayGraphic(),
                                                    below->arrowClip(), below->particles(), page};
  ASSERT_EQ(screen->numChildren(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->getChildAt(i), belowOrder[i]) << i;
  // The catalogue holds one instance of each clip: the next map takes them over once this one went.
  below->disposeOverlay();
  ASSERT_EQ(screen->numChildren(), 1);

  auto above = SupportGame::gameLevelDisplay(4, *screen, *catalogue, JourneyMap::NO_TIME_OUT, true);
  const std::vector<DisplayObjectPtr> aboveOrder = {page, above, above->lineCanvas(), above->overlayGraphic(),
                                                    above->arrowClip(), above->particles()};
  ASSERT_EQ(screen->numChildren(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->getChildAt(i), aboveOrder[i]) << i;
  EXPECT_TRUE(above->mouseEnabled()) << "the world map takes the touches over the screen";
  above->disposeOverlay();
}

TEST_F(JourneyMapTest, WorldMapFadesInOverNineFramesWhileTheRestShowsAtOnce) {
  auto map = SupportGame::gameLevelDisplay(5, *screen, *catalogue);
  EXPECT_DOUBLE_EQ(map->alpha(), 0.1);
  EXPECT_DOUBLE_EQ(map->overlayGraphic()->alpha(), 1);
  for (int frame = 1; frame <= 8; ++frame) {
    nextFrame();
    EXPECT_NEAR(map->alpha(), 0.1 * (frame + 1), 1e-9) << frame;
    EXPECT_TRUE(map->fading());
  }
  nextFrame();
  EXPECT_EQ(map->alpha(), 1.0);
  EXPECT_FALSE(map->fading());
  map->disposeOverlay();
}

TEST_F(JourneyMapTest, GlowFlickersBetweenItsBoundsInCyclesOf34Ticks) {
  auto map = SupportGame::gameLevelDisplay(8, *screen, *catalogue);
  std::vector<double> seen;
  for (int tick = 0; tick < 68; ++tick) {
    sched.advance(JourneyMap::FLICKER_MS);
    seen.push_back(map->glowAlpha());
    ASSERT_EQ(map->lineCanvas()->alpha(), map->glowAlpha());
    const auto& filters = map->lineCanvas()->filters();
    ASSERT_EQ(filters.size(), 1u);
    const auto& glow = std::get<GlowFilter>(filters.front());
    EXPECT_EQ(glow.alpha, map->glowAlpha());
    EXPECT_EQ(glow.color, 0x68FFB1u);
  }
  EXPECT_NEAR(seen[0], 0.97, 1e-12);
  EXPECT_NEAR(seen[16], 0.49, 1e-12) << "down to 0.49 in 17 ticks";
  EXPECT_NEAR(seen[17], 0.52, 1e-12);
  EXPECT_NEAR(seen[33], 1.0, 1e-12) << "and back to 1 in 17 more";
  EXPECT_NEAR(seen[67], 1.0, 1e-12);
  for (double alpha : seen) {
    EXPECT_GE(alpha, 0.49 - 1e-9);
    EXPECT_LE(alpha, 1.0 + 1e-9);
  }
  map->disposeOverlay();
}

TEST_F(JourneyMapTest, TimeOutRemovesTheMapOnceAndStopsItsTimers) {
  auto page = std::make_shared<Container>();
  screen->addChild(page);
  std::weak_ptr<JourneyMap> watch = SupportGame::gameLevelDisplay(9, *screen, *catalogue, 4000, true);
  sched.advance(3999);
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(screen->numChildren(), 6);
  sched.advance(1);
  EXPECT_EQ(screen->numChildren(), 1);
  EXPECT_EQ(screen->getChildAt(0), page);
  EXPECT_TRUE(watch.expired()) << "the screen held the map; removed, it is freed at the end of the tick";
  sched.advance(10000);  // nothing of the map runs any more (the sanitizer builds watch this)
  EXPECT_EQ(screen->numChildren(), 1);
}

TEST_F(JourneyMapTest, AMapWithoutTimeOutGoesWithItsScreen) {
  {
    auto map = SupportGame::gameLevelDisplay(12, *screen, *catalogue);
    sched.advance(500);
    EXPECT_FALSE(map->removed());
  }
  // A screen torn down drops its children; the map and its timers go with them.
  std::weak_ptr<DisplayObject> world = screen->getChildAt(0);
  screen->removeChildren();
  sched.settle();
  EXPECT_TRUE(world.expired());
  sched.advance(2000);

  // A map still referenced elsewhere notices that its screen let go of it and stops.
  auto held = SupportGame::gameLevelDisplay(12, *screen, *catalogue);
  screen->removeChildren();
  sched.advance(JourneyMap::FLICKER_MS);
  EXPECT_TRUE(held->removed());
  EXPECT_FALSE(held->fading());
}

TEST_F(JourneyMapTest, AMissingClipOrPictureIsFatalAndAddsNothing) {
  for (const char* name : {"arrowClip", "backgroundMap", "levelOverlay2"}) {
    SCOPED_TRACE(name);
    test::TestCatalogue partial{"", test::TestCatalogue::Missing::Nothing};
    addJourneyAssets(partial);
    partial.forget(std::string("SupportGame:") + name);
    EXPECT_THROW(SupportGame::gameLevelDisplay(2, *screen, partial), FatalError);
    EXPECT_TRUE(logs.contains(std::string("Asked about unknown asset SupportGame:") + name));
    EXPECT_EQ(screen->numChildren(), 0);
  }
}

}  // namespace
}  // namespace vt
