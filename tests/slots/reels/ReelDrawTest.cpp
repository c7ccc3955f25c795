#include "reels/ReelFixture.h"

namespace vt {
namespace {

using ReelDraw = ReelFixture;

// Offsets against what the three rows of the view show: rows at y 0, 120, 121 and 362 of the view,
// each the strip cell (symbol, pixel row within the cell) that was copied there.
TEST_F(ReelDraw, TheViewShowsTheStripFromTheOffsetWrappingAtTheEnd) {
  struct Case {
    double position;
    CodedCell atTop, at120, at121, atBottom;
  };
  const Case cases[] = {
      {0, {3, 0}, {3, 120}, {1, 0}, {4, 120}},
      {60, {3, 60}, {1, 59}, {1, 60}, {1, 59}},
      {60.7, {3, 60}, {1, 59}, {1, 60}, {1, 59}},  // fractions of a pixel are dropped
      {-1, {6, 120}, {3, 119}, {3, 120}, {4, 119}},
      {7 * H + 100, {6, 100}, {3, 99}, {3, 100}, {4, 99}},
      {8 * H, {3, 0}, {3, 120}, {1, 0}, {4, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    reel = makeReel();  // a new reel draws at once: nothing was drawn before
    reel->drawFromPosition(c.position, false);
    EXPECT_EQ(viewAt(0), c.atTop);
    EXPECT_EQ(viewAt(120), c.at120);
    EXPECT_EQ(viewAt(121), c.at121);
    EXPECT_EQ(viewAt(362), c.atBottom);
  }
}

// A move of half a pixel or less draws nothing, and the skipped offset still counts as drawn, so
// a creep of 0.4 px per draw never reaches the view.
TEST_F(ReelDraw, MovesOfHalfAPixelOrLessAreNotDrawn) {
  reel = makeReel();
  reel->drawFromPosition(0, false);
  reel->view()->setPixel32(0, 0, 0);
  reel->drawFromPosition(0.4, false);
  reel->drawFromPosition(0.8, false);
  EXPECT_EQ(reel->view()->getPixel32(0, 0), 0u);
  reel->drawFromPosition(1.5, false);
  EXPECT_EQ(viewAt(0), (CodedCell{3, 1}));
}

TEST_F(ReelDraw, SetReelStopShowsTheStopAtOnceWithoutAnEvent) {
  reel = makeReel();
  reel->setReelStop(6);
  EXPECT_EQ(reel->getStop(), 6);
  EXPECT_EQ(reel->currentY(), 6 * H);
  EXPECT_EQ(viewAt(0), (CodedCell{2, 0}));
  EXPECT_EQ(viewAt(242), (CodedCell{3, 0}));  // stop 0 after the last stop
  runTo(500);
  EXPECT_TRUE(events.empty());
}

TEST_F(ReelDraw, ReplacingADisplayedSymbolLastsUntilTheNextDrawAtAnotherOffset) {
  reel = makeReel();
  reel->setReelStop(0);
  reel->replaceDisplayedSymbol(8, 1);
  EXPECT_EQ(viewAt(121), (CodedCell{8, 0}));
  EXPECT_EQ(reel->getStop(), 0);
  reel->removeDisplayedSymbol(8, 2);
  EXPECT_EQ(reel->view()->getPixel32(0, 300), 0u);
  reel->drawFromPosition(H, false);
  EXPECT_EQ(viewAt(0), (CodedCell{1, 0}));
}

// A new strip set changes what the next draw shows, not the offset.
TEST_F(ReelDraw, ANewStripSetTakesEffectAtTheNextDraw) {
  reel = makeReel();
  reel->setReelStop(2);
  reel->useNewStrip(std::make_shared<ReelStrip>(StripLayout(5, std::vector<int>{7, 8, 9})));
  EXPECT_EQ(reel->currentY(), 2 * H);
  EXPECT_EQ(viewAt(0), (CodedCell{4, 0}));
  EXPECT_EQ(reel->numStops(), 3);
  reel->drawFromPosition(0, false);
  EXPECT_EQ(viewAt(0), (CodedCell{7, 0}));
  EXPECT_EQ(viewAt(242), (CodedCell{9, 0}));
}

}  // namespace
}  // namespace vt
