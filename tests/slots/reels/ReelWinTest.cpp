#include "reels/ReelFixture.h"
#include "widgets/Animation.h"

namespace vt {
namespace {

constexpr double WIN_TINT = 0x525252;

class ReelWin : public ReelFixture {
 protected:
  ReelWin() {
    reel = makeReel(WIN_TINT);
    reel->setReelStop(2);  // rows show stops 2, 3, 4
  }
  int animations() const {
    int count = 0;
    for (int row = 0; row < 3; ++row) count += reel->rowTween(row) != nullptr;
    return count;
  }
  bool dimShown(int row) const {
    const ShapePtr& box = reel->dimBox(row);
    return box->parent() == reel.get() && box->visible();
  }
};

TEST_F(ReelWin, AnimatingTheSameStopTwiceStartsOneAnimationUntilTheShowingEnds) {
  reel->animateSymbol(3, 0, 1500);
  reel->animateSymbol(3, 0, 1500);
  EXPECT_EQ(animations(), 1);
  ASSERT_NE(reel->rowTween(1), nullptr);
  EXPECT_EQ(reel->getChildIndex(reel->rowTween(1)), reel->numChildren() - 1);  // on top
  reel->stopShowingWin();
  EXPECT_EQ(animations(), 0);
  reel->animateSymbol(3, 0, 1500);
  EXPECT_EQ(animations(), 1);
  // A new roll empties the list of animated stops without ending the showing.
  reel->startRolling();
  reel->animateSymbol(3, 0, 1500);
  EXPECT_EQ(animations(), 1);
  EXPECT_NE(reel->rowTween(1), nullptr);
}

// 15 ms after a masked request, the row of the latest one loses its static symbol; an earlier
// row of the same pass keeps it.
TEST_F(ReelWin, TheMaskHidesOnlyTheLatestRowsStaticSymbol) {
  reel->animateSymbol(2, 0, 1500);
  reel->animateSymbol(4, 1, 1500);
  EXPECT_EQ(reel->reelContainer()->mask(), nullptr);
  sched.advance(14);
  EXPECT_EQ(reel->reelContainer()->mask(), nullptr);
  sched.advance(2);
  ASSERT_NE(reel->symbolMask(), nullptr);
  EXPECT_EQ(reel->reelContainer()->mask(), reel->symbolMask());
  EXPECT_TRUE(reel->symbolMask()->rowShown(0));
  EXPECT_TRUE(reel->symbolMask()->rowShown(1));
  EXPECT_FALSE(reel->symbolMask()->rowShown(2));
  reel->stopShowingWin();
  EXPECT_EQ(reel->reelContainer()->mask(), nullptr);
  EXPECT_EQ(reel->symbolMask(), nullptr);
}

TEST_F(ReelWin, AnUnmaskedRequestLeavesTheStaticSymbolShowing) {
  reel->animateSymbol(2, 0, 1500, false);
  sched.advance(50);
  EXPECT_EQ(reel->reelContainer()->mask(), nullptr);
  reel->maskSymbol();  // the mask goes on with all rows present
  EXPECT_EQ(reel->reelContainer()->mask(), reel->symbolMask());
  EXPECT_TRUE(reel->symbolMask()->rowShown(0));
}

// Dim boxes: dimReel puts them on the reel, animateSymbol hides its row's box, and the end of the
// showing makes them visible again (or hidden when all is done).
TEST_F(ReelWin, DimBoxesFollowTheShowing) {
  ASSERT_TRUE(reel->reelDimmerExists());
  EXPECT_EQ(reel->dimBox(0)->blendMode(), BlendMode::Multiply);
  reel->dimReel(true);
  EXPECT_TRUE(dimShown(0) && dimShown(1) && dimShown(2));
  reel->animateSymbol(3, 0, 1500);
  EXPECT_FALSE(dimShown(1));
  EXPECT_TRUE(dimShown(0));
  reel->animateSymbol(4, 2, 1500);  // no chain: no animation, the box stays
  EXPECT_TRUE(dimShown(2));
  reel->stopShowingWin();
  EXPECT_TRUE(dimShown(1));
  reel->stopShowingWin(true);
  EXPECT_FALSE(dimShown(0) || dimShown(1) || dimShown(2));
  reel->dimReel(false);
  EXPECT_EQ(reel->dimBox(0)->parent(), nullptr);
}

TEST_F(ReelWin, ASettledJumpKeepsTheShowingAndAHeldReelKeepsEverything) {
  reel->dimReel(true);
  reel->animateSymbol(3, 0, 1500);
  reel->setReelStop(5);
  EXPECT_EQ(animations(), 1);
  EXPECT_TRUE(dimShown(0));
  reel->startRolling(true);
  EXPECT_TRUE(dimShown(0));
  EXPECT_EQ(reel->frameAction(), Reel::FrameAction::None);
  reel->startRolling();
  EXPECT_EQ(reel->dimBox(0)->parent(), nullptr);
}

TEST_F(ReelWin, AReelWithoutTintsHasNoBoxes) {
  reel = makeReel();
  EXPECT_FALSE(reel->reelDimmerExists());
  const int children = reel->numChildren();
  reel->dimReel(true);
  reel->tintReel(true);
  EXPECT_EQ(reel->numChildren(), children);
}

TEST_F(ReelWin, TheHoldTintGoesOnTopEachTimeItIsShown) {
  reel = makeReel(WIN_TINT, 0x0000FF);
  reel->setReelStop(2);
  reel->tintReel(true);
  reel->dimReel(true);
  reel->tintReel(true);
  EXPECT_EQ(reel->getChildIndex(reel->holdBox()), reel->numChildren() - 1);
  reel->tintReel(false);
  EXPECT_EQ(reel->holdBox()->parent(), nullptr);
}

// A cell just after the strip's wrap point lands in the right row.
TEST_F(ReelWin, ACellAfterTheWrapPointIsAnimatedInItsRow) {
  reel->setReelStop(7);  // rows show stops 7, 0, 1
  reel->animateSymbol(1, 0, 1500);
  ASSERT_NE(reel->rowTween(2), nullptr);
  EXPECT_EQ(reel->rowTween(2)->row(), 2);
  reel->animateSymbol(5, 0, 1500);  // not on screen: nothing to animate
  EXPECT_EQ(animations(), 1);
}

// A symbol with a frame sheet and no chain plays the sheet in its row; one host serves the reel.
TEST_F(ReelWin, ASymbolWithOnlyAFrameSheetPlaysItInItsRow) {
  assets.pictures["Test:anim2"] = makeCodedStrip(3);
  reel->dimReel(true);
  reel->animateSymbol(3, 2, 1500);
  reel->animateSymbol(4, 2, 1500);
  ASSERT_NE(reel->frameSheetHost(), nullptr);
  EXPECT_EQ(animations(), 0);
  const auto& players = reel->frameSheetHost()->players();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0]->y(), H);
  EXPECT_EQ(players[1]->y(), 2 * H);
  EXPECT_FALSE(dimShown(1) || dimShown(2));
  sched.advance(20);
  EXPECT_EQ(reel->reelContainer()->mask(), reel->symbolMask());
  reel->stopShowingWin();
  EXPECT_EQ(reel->frameSheetHost(), nullptr);
  EXPECT_TRUE(dimShown(1));
}

}  // namespace
}  // namespace vt
