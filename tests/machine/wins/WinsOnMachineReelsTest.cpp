/*
 * Plays a hand-made winning line through SequentialWinDisplay and lays a PickABonus over the same
 * MainSlotsReels, to see that both find the right cells. The fixture builds the reel set with all
 * stops at 0 and a virtual scheduler supplies the time, so a test moves the presentation on by
 * advancing the clock and then reads tweens, dim boxes and line pictures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "machine/MainSlotsLines.h"
#include "machine/MainSlotsPayTable.h"
#include "machine/reels/MainSlotsReels.h"
#include "platform/core/Scheduler.h"
#include "platform/display/MouseEvent.h"
#include "platform/sound/SilentSoundMixer.h"
#include "reels/MachineReelAssets.h"
#include "slots/ReelSetView.h"
#include "slots/pick/BonusPickerEvent.h"
#include "slots/pick/PickABonus.h"
#include "slots/wins/SequentialWinDisplay.h"
#include "slots/wins/WinReel.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

// The live presentation and the pick overlay on this machine's own reel set.
class WinsOnMachineReelsTest : public ::testing::Test {
 protected:
  WinsOnMachineReelsTest() {
    sched.setFrameRate(30);
    addMachineReelAssets(assets);
    reels = std::make_shared<MainSlotsReels>(assets, *payTable, std::nan(""), 0x525252, std::nan(""));
    reels->setReelStops(std::vector<int>{0, 0, 0, 0, 0});
    // The aliasing pointer points at the reel set's win lines but shares ownership of the whole
    // reel set, so the lines can't outlive their owner.
    display = std::make_unique<SequentialWinDisplay>(WinReel::of(reels->reels()), std::vector<bool>(30, true),
                                                     std::shared_ptr<IWinLines>(reels, &reels->winLines()),
                                                     nullptr, reels->symbolInfo(), true, 2, false, false, false);
  }
  // The display is disposed here because the reels and scheduler still exist: members are
  // destroyed after this body.
  ~WinsOnMachineReelsTest() override {
    display->dispose();
    MSoundControl::dispose();
  }
  // The middle row's winning run of three on pay line 0.
  WinLine middleRun() const {
    WinLine line;
    line.number = 0;
    line.win = Money(150);
    line.run = 3;
    line.winSymbol = 4;
    for (int r = 0; r < 5; ++r) {
      // With every stop at 0 the middle row shows strip position 1.
      line.symbols.push_back(reels->reels()[std::size_t(r)]->reelStrip()->reels()[std::size_t(r)][1]);
      if (r < 3) line.stops.push_back({r, 1, 1});
    }
    line.winLineWilds.assign(3, NO_SYMBOL);
    return line;
  }

  VirtualScheduler sched;
  SilentSoundMixer mixer;
  test::TestCatalogue assets;
  std::shared_ptr<PayTable> payTable = PayTable::create<MainSlotsPayTable>();
  std::shared_ptr<MainSlotsReels> reels;
  std::unique_ptr<SequentialWinDisplay> display;
};

TEST_F(WinsOnMachineReelsTest, LineStepAnimatesTheRunOnTheReelsAndTheEndClearsEverything) {
  display->startWinDisplay({middleRun()}, 0, Money(150), nullptr);
  EXPECT_TRUE(reels->winLines().linePictures()[0]->visible());
  // All lines show for the first 1000 ms; then the line's own step animates reels 0 to 2 and dims
  // all five.
  sched.advance(1000);
  for (int r = 0; r < 5; ++r) {
    const ReelPtr& reel = reels->reels()[std::size_t(r)];
    EXPECT_EQ(reel->rowTween(1) != nullptr, r < 3) << r;
    EXPECT_TRUE(reel->dimBox(0)->visible()) << r;
  }
  sched.advance(1500);  // symbol 4 shows for 1500 ms
  for (const ReelPtr& reel : reels->reels()) {
    EXPECT_EQ(reel->rowTween(1), nullptr);
    // A missing box and a detached one both count as cleared.
    EXPECT_FALSE(reel->dimBox(0) && reel->dimBox(0)->parent());
  }
  for (const auto& picture : reels->winLines().linePictures()) EXPECT_FALSE(picture->visible());
}

TEST_F(WinsOnMachineReelsTest, PickOverlayCellsStandOnTheReelSetsCells) {
  Container screen;
  auto reelSet = std::static_pointer_cast<DisplayObject>(reels);
  screen.addChild(reelSet);
  reels->setX(142);
  reels->setY(57);
  auto view = std::make_shared<ReelSetView>(reels);
  PickABonus overlay(view, {{1, 0}, {0, 4}}, 3, {5, 6}, {7}, nullptr, nullptr, 30000, 1000);
  // A cell is given as row, then reel: {1, 0} lies one 121-pixel cell down on reel 0, at (149,
  // 185).
  EXPECT_EQ(overlay.cellPosition(0).x, 142 + 7);
  EXPECT_EQ(overlay.cellPosition(0).y, 57 + 7 + 121);
  EXPECT_EQ(overlay.cellPosition(1).x, 142 + 550);
  EXPECT_EQ(overlay.cellPosition(1).y, 57 + 7);
  EXPECT_EQ(view->getSymbolImage(3)->bitmapData()->width(), 121);
  overlay.dispose();
}

}  // namespace
}  // namespace vt
