#include "machine/MainSlotsLines.h"
#include "machine/reels/MainSlotsSymbolInfo.h"
#include "platform/display/Stage.h"
#include "reels/ReelSetFixture.h"

namespace vt {
namespace {

using ReelSetLayout = ReelSetFixture;

// Bottom to top: the frame, the pay-line layer, the five reels at their corners, the animation layer.
TEST_F(ReelSetLayout, TheWindowStacksFrameLinesReelsAndAnimationLayer) {
  ASSERT_EQ(reels->numChildren(), 8);
  EXPECT_EQ(reels->getChildIndex(reels->lineLayer()), 1);
  const double corners[] = {7, 144, 278, 414, 550};
  for (int i = 0; i < 5; ++i) {
    const ReelPtr& reel = reels->reels()[std::size_t(i)];
    EXPECT_EQ(reels->getChildIndex(reel), 2 + i);
    EXPECT_EQ(reel->x(), corners[i]);
    EXPECT_EQ(reel->y(), 7);
  }
  EXPECT_EQ(reels->getChildIndex(reels->animationLayer()), 7);
  EXPECT_EQ(reels->animationLayer()->numChildren(), 1);
  EXPECT_EQ(reels->getSymbolSize(), (Rectangle{0, 0, 121, 121}));
  EXPECT_EQ(reels->numberOfReels(), 5);
  // Every reel shares the set's symbol information, which the overlays take from the first reel.
  const IReelSetView& view = *reels;
  EXPECT_NE(dynamic_cast<MainSlotsSymbolInfo*>(view.firstReelSymbolInfo().get()), nullptr);
  for (const ReelPtr& reel : reels->reels()) EXPECT_EQ(reel->symbolInfo(), reels->symbolInfo());
  EXPECT_EQ(view.reelSetDisplay(), reels.get());
  // Only the last reel can blur, so only it has a clip rectangle.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reels->reels()[std::size_t(i)]->mask() != nullptr, i == 4) << i;
}

TEST_F(ReelSetLayout, WithoutAFrameTheLinesGoAtTheBottom) {
  assets.pictures.erase("MainSlots:Frame");
  auto bare = std::make_shared<MainSlotsReels>(assets, *payTable);
  EXPECT_EQ(bare->numChildren(), 7);
  EXPECT_EQ(bare->getChildIndex(bare->lineLayer()), 0);
  bare->moveLineZ("Top");
  EXPECT_EQ(bare->getChildIndex(bare->lineLayer()), 6);
}

// "Top" lifts the pay lines over the window; "Bottom" and "Default" put them back under the reels.
TEST_F(ReelSetLayout, LineZRequestsMoveThePayLineLayer) {
  for (const auto& [request, index] : {std::pair{"Top", 7}, {"Bottom", 1}, {"Top", 7}, {"Default", 1}}) {
    reels->moveLineZ(request);
    EXPECT_EQ(reels->getChildIndex(reels->lineLayer()), index) << request;
  }
  EXPECT_EQ(reels->getChildIndex(reels->reels()[0]), 2);
  reels->moveReelOverlayZ("Top");  // no overlay in this catalogue: nothing moves
  EXPECT_EQ(reels->getChildIndex(reels->animationLayer()), 7);
}

TEST_F(ReelSetLayout, ReelCornersAreGivenOnTheDisplayRoot) {
  Stage stage;
  auto screen = std::make_shared<Container>();
  stage.addChild(screen);
  screen->addChild(reels);
  reels->setX(142);
  reels->setY(57);
  EXPECT_EQ(reels->getReelPositionCoOrds(0), (Point{149, 64}));
  EXPECT_EQ(reels->getReelPositionCoOrds(4), (Point{692, 64}));
}

// The reels draw their cells from the strip picture: symbol N at y = N x 121.
TEST_F(ReelSetLayout, SymbolImagesAndReelsAreCutFromTheStrip) {
  BitmapPtr image = reels->getSymbolImage(4);
  EXPECT_EQ(image->bitmapData()->height(), 121);
  EXPECT_EQ(decodeCell(image->bitmapData()->getPixel32(60, 37)), (CodedCell{4, 37}));
  reels->setReelStops(std::vector<int>{2, 0, 0, 0, 0});
  const int symbol = payTable->currentReels()->reels()[0][2];
  EXPECT_EQ(decodeCell(reels->reels()[0]->view()->getPixel32(0, 0)), (CodedCell{symbol, 0}));
}

TEST_F(ReelSetLayout, TheOlderRuntimeCheckRunsOnceWhenFirstShown) {
  Stage stage;
  auto count = [this] {
    return std::count(assets.asked.begin(), assets.asked.end(), "has media MainSlots:slot-animation20");
  };
  const auto before = count();
  stage.addChild(reels);
  EXPECT_EQ(count(), before + 1);
  stage.removeChild(reels);
  stage.addChild(reels);
  EXPECT_EQ(count(), before + 1);
}

// Starting a spin hides the pay lines that a bet change was showing.
TEST_F(ReelSetLayout, AStartingSpinHidesThePayLines) {
  reels->showLines(5);
  EXPECT_TRUE(reels->winLines().linePictures()[4]->visible());
  reels->startRolling();
  for (const auto& line : reels->winLines().linePictures()) EXPECT_FALSE(line->visible());
}

TEST_F(ReelSetLayout, NormalDisplayEndsEveryReelsShowing) {
  reels->setReelStops(std::vector<int>{0, 0, 0, 0, 0});
  for (const ReelPtr& reel : reels->reels()) reel->animateSymbol(1, 0, 1500);
  reels->normalDisplay();
  for (const ReelPtr& reel : reels->reels()) {
    for (int row = 0; row < 3; ++row) EXPECT_EQ(reel->rowTween(row), nullptr);
    EXPECT_TRUE(reel->dimBox(1)->visible());  // this machine leaves the dim boxes visible
  }
}

}  // namespace
}  // namespace vt
