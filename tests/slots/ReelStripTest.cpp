#include <gtest/gtest.h>

#include "platform/core/FatalError.h"
#include "platform/core/Random.h"
#include "slots/ReelPositions.h"
#include "slots/ReelStrip.h"

namespace vt {
namespace {

const StripLayout LAYOUT = {{0, 1, 2}, {3, 4}, {5, 6, 7, 8}, {9}, {1, 2, 3, 4, 5, 6}};

TEST(ReelStripTest, ReadsSymbolsAndKeepsItsOwnCopy) {
  StripLayout layout = LAYOUT;
  ReelStrip strip(layout);
  layout[0][0] = 99;
  EXPECT_EQ(strip.stop2Symbol({0, 0, 2}), 0);
  EXPECT_EQ(strip.stop2Symbol({2, 3, 0}), 8);
  EXPECT_EQ(strip.getReelLength(4), 6);
  EXPECT_EQ(strip.allSymbols(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6}));

  auto copy = strip.clone();
  copy->setSymbolAtStop(42, 1, 2);
  EXPECT_EQ(copy->stop2Symbol({2, 1, 0}), 42);
  EXPECT_EQ(strip.stop2Symbol({2, 1, 0}), 6);
}

TEST(ReelStripTest, BadReelsAndStopsFail) {
  ReelStrip strip(LAYOUT);
  EXPECT_THROW(strip.getReelLength(5), FatalError);
  EXPECT_THROW(strip.stop2Symbol({1, 2, 0}), FatalError);
  EXPECT_THROW(strip.setSymbolAtStop(1, -1, 0), FatalError);
}

class ReelPositionsTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{});
  ScopedRandom scoped{random};
  ReelStripPtr strip = std::make_shared<ReelStrip>(StripLayout{
      std::vector<int>(42, 1), std::vector<int>(40, 1), std::vector<int>(38, 1), std::vector<int>(34, 1),
      std::vector<int>(30, 1)});

  std::vector<int> stopsOf(const IReelPositions& positions) {
    std::vector<int> stops;
    for (int reel = 0; reel < positions.numReels(); ++reel) stops.push_back(positions[reel]);
    return stops;
  }
};

TEST_F(ReelPositionsTest, DrawsFloorOfRandomTimesLengthForEveryFreeReel) {
  for (const double r : {0.0, 0.5, 0.9999999, 0.25, 0.999}) random->push(r);
  ReelPositions positions(5, strip);
  EXPECT_EQ(stopsOf(positions), (std::vector<int>{0, 20, 37, 8, 29}));
  EXPECT_EQ(positions.toString(), "0, 20, 37, 8, 29, ");

  positions.setHeldReels({false, true, false, true, false});
  for (const double r : {0.1, 0.2, 0.3}) random->push(r);
  positions.nextReelPositions();
  EXPECT_EQ(stopsOf(positions), (std::vector<int>{4, 20, 7, 8, 9}));
  EXPECT_EQ(random->remaining(), 0u);

  positions.changeReelStrip(strip);  // clears the holds
  for (int i = 0; i < 5; ++i) random->push(0);
  positions.nextReelPositions();
  EXPECT_EQ(stopsOf(positions), (std::vector<int>(5, 0)));
}

TEST_F(ReelPositionsTest, MapsCellsModuloTheCurrentSet) {
  for (const double r : {0.0, 0.0, 0.0, 0.0, 29.5 / 30}) random->push(r);
  ReelPositions positions(5, strip);
  struct Case {
    ReelAndRow cell;
    int stop;
  };
  for (const auto& [cell, stop] : {Case{{4, 0}, 29}, Case{{4, 1}, 0}, Case{{4, 2}, 1}, Case{{0, 2}, 2}}) {
    EXPECT_EQ(positions.position2Stop(cell), (ReelAndStop{cell.reel, stop, cell.row})) << cell.reel << "/" << cell.row;
  }
  // A stale stop beyond a shorter set's reel is reduced by that reel's length.
  random->push(40.5 / 42);
  for (int i = 0; i < 4; ++i) random->push(0);
  positions.nextReelPositions();
  auto shorter = std::make_shared<ReelStrip>(StripLayout{std::vector<int>(38, 1), std::vector<int>(38, 1),
                                                         std::vector<int>(38, 1), std::vector<int>(38, 1),
                                                         std::vector<int>(38, 1)});
  positions.changeReelStrip(shorter);
  EXPECT_EQ(positions[0], 40);
  EXPECT_EQ(positions.position2Stop({0, 0}).stop, 2);
}

TEST_F(ReelPositionsTest, DrawsAndMapsWithTheLengthsOfTheSetInUse) {
  for (int i = 0; i < 5; ++i) random->push(0);
  ReelPositions positions(5, strip);
  positions.setHeldReels({true});
  auto shorter = std::make_shared<ReelStrip>(StripLayout{std::vector<int>(10, 1), std::vector<int>(9, 1),
                                                         std::vector<int>(8, 1), std::vector<int>(7, 1),
                                                         std::vector<int>(6, 1)});
  positions.changeReelStrip(shorter);  // also frees reel 0
  for (int i = 0; i < 5; ++i) random->push(0.99);
  positions.nextReelPositions();
  EXPECT_EQ(stopsOf(positions), (std::vector<int>{9, 8, 7, 6, 5}));
  int stops[5 * 3] = {};
  positions.visibleStops(5, 3, 3, stops);
  EXPECT_EQ(std::vector<int>(stops, stops + 3), (std::vector<int>{9, 0, 1}));
  EXPECT_EQ(std::vector<int>(stops + 12, stops + 15), (std::vector<int>{5, 0, 1}));

  // Holds set and then lifted: every reel draws again.
  positions.setHeldReels({true, true, true, true, true});
  positions.nextReelPositions();
  positions.setHeldReels({});
  for (int i = 0; i < 5; ++i) random->push(0);
  positions.nextReelPositions();
  EXPECT_EQ(stopsOf(positions), (std::vector<int>(5, 0)));
  EXPECT_EQ(random->remaining(), 0u);
}

TEST_F(ReelPositionsTest, RefusesMachinesWithoutReelsOrStops) {
  EXPECT_THROW(ReelPositions(0, strip), FatalError);
  auto empty = std::make_shared<ReelStrip>(StripLayout{{}, {1}, {1}, {1}, {1}});
  EXPECT_THROW(ReelPositions(5, empty), FatalError);
}

}  // namespace
}  // namespace vt
