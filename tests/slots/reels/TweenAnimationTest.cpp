#include "effects/EffectParams.h"
#include "reels/ReelFixture.h"
#include "slots/reels/TweenAnimation.h"

namespace vt {
namespace {

class TweenAnimationTest : public ReelFixture {
 protected:
  // A cell animation for a reel whose top row shows stop `top`.
  TweenAnimationPtr make(int top = 2) {
    auto made = std::make_shared<TweenAnimation>(info, 1, Rectangle{0, 0, H, H}, top, 8, 3);
    holder->addChild(made);
    return made;
  }
  std::shared_ptr<Container> holder = std::make_shared<Container>();
};

// A 750 ms chain repeats to fill the win: twice in 1500 ms; once (in the repeating form) in
// 1000 ms; once in 900 ms.
TEST_F(TweenAnimationTest, TheChainRepeatsToFillTheWin) {
  struct Case {
    double win;
    int passes;
  };
  for (const Case& c : {Case{1500, 2}, Case{1000, 1}, Case{900, 1}}) {
    auto animation = make();
    animation->showTween(3, 0, strip, c.win);
    int count = 0;
    animation->player()->addEventListener(MTween::FINISH_TWEENING, [&count](Event&) { ++count; });
    runTo(sched.now() + 700);
    EXPECT_TRUE(animation->player()->isRunning()) << c.win;
    runTo(sched.now() + 2300);
    EXPECT_EQ(count, c.passes) << c.win;
    EXPECT_FALSE(animation->player()->isRunning()) << c.win;
    animation->stopTween();
  }
}

// The picture is a new one-cell image of the symbol's strip cell, placed at its row.
TEST_F(TweenAnimationTest, ThePictureIsTheSymbolsCellAtItsRow) {
  auto animation = make(7);
  animation->showTween(1, 4, strip, 1500);  // no chain for symbol 4: nothing happens
  EXPECT_EQ(animation->numChildren(), 0);
  animation->showTween(1, 1, strip, 1500);  // stop 1 after the wrap: row 2
  EXPECT_EQ(animation->row(), 2);
  auto* picture = dynamic_cast<Bitmap*>(animation->picture().get());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->y(), 2 * H);
  EXPECT_EQ(picture->bitmapData()->width(), H);
  EXPECT_EQ(picture->bitmapData()->height(), H);
  EXPECT_EQ(decodeCell(picture->bitmapData()->getPixel32(5, 60)), (CodedCell{1, 60}));
  EXPECT_EQ(animation->workingChain()->front()->number("startY"), 2 * H);
}

// Cells share the symbol's chain: each works on its own copy, and the shared one stays as it was.
TEST_F(TweenAnimationTest, TwoCellsOfOneSymbolEachShiftTheirOwnCopy) {
  const TweenStageList before = [this] {
    TweenStageList copy;
    for (const auto& stage : *info->getTweenParams(0)) copy.push_back(std::make_shared<TweenStageParams>(*stage));
    return copy;
  }();
  auto top = make();
  auto bottom = make();
  top->showTween(2, 0, strip, 1500);
  bottom->showTween(4, 0, strip, 1500);
  runTo(400);
  EXPECT_EQ(top->workingChain()->front()->number("startY"), 0);
  EXPECT_EQ(bottom->workingChain()->front()->number("startY"), 2 * H);
  const TweenStageList& shared = *info->getTweenParams(0);
  ASSERT_EQ(shared.size(), before.size());
  for (std::size_t i = 0; i < shared.size(); ++i) EXPECT_EQ(*shared[i], *before[i]);
}

// Stopping frees the cell image it made, never the strip; stopping again, or before starting, is
// harmless.
TEST_F(TweenAnimationTest, StoppingFreesOnlyItsOwnCell) {
  auto idle = make();
  idle->stopTween();
  auto animation = make();
  animation->showTween(3, 0, strip, 1500);
  const BitmapDataPtr cell = static_cast<Bitmap&>(*animation->picture()).bitmapData();
  runTo(300);
  animation->stopTween();
  animation->stopTween();
  EXPECT_TRUE(cell->disposed());
  EXPECT_FALSE(strip->disposed());
  EXPECT_EQ(animation->numChildren(), 0);
  EXPECT_EQ(animation->player(), nullptr);
}

}  // namespace
}  // namespace vt
