#include "app/game/GameSettings.h"
#include "games/pick2/ZuvFixture.h"

namespace vt::test {
namespace {

// Sets the design size for the test's lifetime.
struct DesignSize {
  explicit DesignSize(GameSettings::Size size) : saved(GameSettings::GameSize) { GameSettings::GameSize = size; }
  ~DesignSize() { GameSettings::GameSize = saved; }
  GameSettings::Size saved;
};

class ZuvRevealModesTest : public ZuvFixture {
 public:
  // Picks the items in order, each after the one before has shown its result.
  void pickInTurn(std::initializer_list<int> picks) {
    for (int n : picks) {
      touch(n);
      settlePick(n);
    }
  }
  std::string caption(int n) const { return screen->captionWindows().at(static_cast<std::size_t>(n))->text().toString(); }
};

// When the result shows, the item not taken gets its value from the maths and shows it in its caption
// window at once (its captions are the screen's, so the item itself keeps its picture), with or without its before-result picture first; the win is still the picks' sum.
TEST_F(ZuvRevealModesTest, TheItemNotTakenIsRevealedWhenTheResultShows) {
  for (bool beforeResult : {false, true}) {
    SCOPED_TRACE(beforeResult);
    reported.clear();
    ended.clear();
    buildAndStart({0, 3, 2, 7});
    screen->setRevealAtGameEnd(true, beforeResult);
    pickInTurn({0, 1, 2});
    EXPECT_EQ(item(3).State(), SuperPickItem::STATE_IS_IDLE) << "nothing is revealed before the result";
    sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + 50);
    EXPECT_EQ(item(3).getWinValue(), 7);
    EXPECT_EQ(item(3).itemMessage()->toString(), "X7");
    const MWindowPtr& window = screen->captionWindows().at(3);
    EXPECT_TRUE(window->visible());
    EXPECT_DOUBLE_EQ(window->alpha(), 1.0);
    EXPECT_EQ(caption(3), "X7 ");
    EXPECT_EQ(maths->clicked(), 3) << "a revealed item is not a pick";
    sched.advance(SubAdvancedPick2::HAND_BACK_DELAY);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].win, STAKE * 5);
    EXPECT_EQ(reported[0].result, "TwoWins");
    screen->dispose();
    screen.reset();
  }
}

TEST_F(ZuvRevealModesTest, WithTheSwitchOffTheItemNotTakenStaysHidden) {
  buildAndStart({0, 3, 2, 7});
  pickInTurn({0, 1, 2});
  sched.advance(SubAdvancedPick2::END_WINDOW_DELAY + 50);
  EXPECT_EQ(item(3).State(), SuperPickItem::STATE_IS_IDLE);
  EXPECT_FALSE(screen->captionWindows().at(3)->visible());
}

// Reveal-one draws every 250 ms and takes only an idle item standing on the screen.
TEST_F(ZuvRevealModesTest, RevealOneRetriesUntilItDrawsAnIdleItemOnScreen) {
  DesignSize design{{960, 576}};
  buildAndStart({0, 3, 2, 7});
  item(1).setX(2000);
  random->pushIndex(1, 4);  // off the screen: drawn again at the next tick
  random->pushIndex(2, 4);
  screen->revealOne();
  EXPECT_FALSE(screen->playButtonsEnabled());
  sched.advance(PickReveal::REVEAL_ONE_PERIOD);
  EXPECT_EQ(maths->clicked(), 0);
  sched.advance(PickReveal::REVEAL_ONE_PERIOD);
  EXPECT_EQ(maths->clicked(), 1);
  EXPECT_EQ(item(2).State(), SuperPickItem::STATE_IS_SELECTED);
  settlePick(2);
  EXPECT_EQ(maths->clicked(), 1) << "the ticks stop once an item is taken";
}

}  // namespace
}  // namespace vt::test
