#include "games/pick2/ZuvFixture.h"

namespace vt::test {
namespace {

// The controls this game's catalogue leaves out, switched on by adding their pictures: Collect, and
// the return to the screen that its menu button's result leads to.
class ZuvControlsTest : public ZuvFixture {
 protected:
  void pressCollect() {
    ASSERT_TRUE(screen->collectButton());
    MouseEvent click(MouseEvent::CLICK, 0, 0);
    screen->collectButton()->dispatchEvent(click);
  }
};

// Collect after a pick shows the result at once; from then on no item takes a touch, so no pick is
// booked after the game has ended.
TEST_F(ZuvControlsTest, CollectAfterAPickEndsTheGameForEveryItem) {
  assets->pictures["CollectWinBtn"] = assets->pictures["altCollectWinBtn"] = TestCatalogue::pixels(60, 60);
  buildAndStart({0, 7, 0, 3});
  touch(1);
  settlePick(1);
  pressCollect();
  sched.advance(100);
  EXPECT_TRUE(screen->finalWinWindow()->visible()) << "the result shows at once";
  touch(0);
  touch(2);
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_EQ(item(0).State(), SuperPickItem::STATE_IS_IDLE);
  sched.advance(SubAdvancedPick2::HAND_BACK_DELAY + 100);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].win, 7 * STAKE);
}

// A return to the screen in the middle of a turn lets go of the old items: the turn that was running
// raises nothing into the new game, which waits for its start delay with items of its own.
TEST_F(ZuvControlsTest, AReturnMidTurnLetsGoOfTheOldItems) {
  buildAndStart({0, 7, 0, 3});
  touch(1);
  sched.advance(900);
  const SuperPickItemPtr oldItem = screen->items()[1];
  vt::testing::scriptShuffle<std::int32_t>(*random, {3, 0, 7, 0, 2}, {3, 0, 7, 0});
  auto next = std::make_shared<SubAdvancedPick2Maths>(Money(20000), Money(STAKE));
  const int children = screen->numChildren();
  screen->returnToGame(Money(0), {}, next);
  EXPECT_NE(screen->items()[1], oldItem);
  EXPECT_EQ(oldItem->State(), SuperPickItem::STATE_IS_RESET);
  EXPECT_EQ(screen->numChildren(), children) << "the new items take the old ones' places";
  EXPECT_EQ(screen->getChildIndex(screen->items()[0]), 10) << "just above the backdrops";
  sched.advance(1500);
  EXPECT_TRUE(runningLayers(screen->foregrounds()).empty()) << "no layer answers the old turn";
  sched.advance(SubAdvancedPick2::START_DELAY);
  touch(0);
  EXPECT_EQ(next->clicked(), 1);
  EXPECT_EQ(maths->clicked(), 1) << "the old maths is left alone";
}

}  // namespace
}  // namespace vt::test
