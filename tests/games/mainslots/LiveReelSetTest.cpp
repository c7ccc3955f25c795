#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/mainslots/LiveReelSet.h"
#include "machine/MainSlotsPayTable.h"
#include "machine/reels/MainSlotsReels.h"
#include "machine/reels/MachineReelAssets.h"
#include "platform/core/Scheduler.h"
#include "platform/sound/SilentSoundMixer.h"
#include "slots/wins/WinDisplayEvents.h"
#include "widgets/MSoundControl.h"

namespace vt {
namespace {

using Times = std::vector<Millis>;

// The screen's reels on this machine's real reel window, at 30 frames per second. Reel 0 reaches
// full speed at 700 ms; each reel then waits its gap and settles for 300 ms.
class LiveReelSetTest : public ::testing::Test {
 protected:
  static inline const std::vector<int> TARGETS = {3, 10, 20, 5, 7};

  LiveReelSetTest() {
    sched.setFrameRate(30);
    addMachineReelAssets(assets);
    window = std::make_shared<MainSlotsReels>(assets, *payTable);
    reels = std::make_shared<LiveReelSet>(window);
    reels->setReelStops({0, 0, 0, 0, 0});
    for (const std::string& type : {SlotReelSet::FINISHED_SPINING, SlotReelSet::WINS_DISPLAYED,
                                    SlotReelSet::WIN_DISPLAY_FINISHED})
      reels->addEventListener(type, [this, type](Event&) { heard.push_back(type + "@" + std::to_string(sched.now())); });
  }
  ~LiveReelSetTest() override {
    reels->dispose();
    MSoundControl::dispose();
  }

  void spin() {
    reels->startRolling();
    sched.advance(250);
    reels->setNewPositions(TARGETS);
  }
  std::vector<int> shownStops() const {
    std::vector<int> stops;
    for (int reel = 0; reel < SlotReelSet::NUM_REELS; ++reel) stops.push_back(reels->reelStop(reel));
    return stops;
  }
  // One winning line of symbol 1 over the first three reels' middle row.
  static WinLine middleRowWin(Money amount) {
    WinLine line;
    line.number = 0;
    line.win = amount;
    line.run = 3;
    line.winSymbol = 1;
    for (int reel = 0; reel < 5; ++reel) {
      line.symbols.push_back(1);
      if (reel < 3) line.stops.push_back({reel, 1, 1});
    }
    return line;
  }

  VirtualScheduler sched;
  SilentSoundMixer mixer{16};
  test::TestCatalogue assets;
  std::shared_ptr<PayTable> payTable = PayTable::create<MainSlotsPayTable>();
  std::shared_ptr<MainSlotsReels> window;
  std::shared_ptr<LiveReelSet> reels;
  std::vector<std::string> heard;
};

// Each landing reaches the screen as "FINISHED_BOUNCE" with its reel, before the wait for the next
// reel starts: a gap the screen sets there applies to that next reel.
TEST_F(LiveReelSetTest, LandingsArriveInOrderInTimeToSetTheNextGap) {
  struct Case {
    const char* what;
    Millis gapAfterReel1;
    Times landings;
  };
  const Case cases[] = {
      {"the window's own gaps", 200, {1200, 1700, 2200, 2700, 3200}},
      {"a longer wait before reel 2", 900, {1200, 1700, 2900, 3400, 3900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    std::vector<int> order;
    Times landings;
    // Each case starts on a whole second, where a frame falls, as the first one does.
    const Millis start = (sched.now() + 9999) / 10000 * 10000;
    sched.advance(start - sched.now());
    reels->addEventListener(
        ReelLandedEvent::FINISHED_BOUNCE,
        [&](Event& e) {
          const int reel = e.as<ReelLandedEvent>().reel();
          order.push_back(reel);
          landings.push_back(sched.now() - start);
          reels->setInterSpinPeriod(reel == 1 ? c.gapAfterReel1 : 200);
        },
        {this, "landed"});
    spin();
    EXPECT_TRUE(reels->spinning());
    sched.advance(6000);
    reels->removeEventListener(ReelLandedEvent::FINISHED_BOUNCE, {this, "landed"});
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(landings, c.landings);
    EXPECT_EQ(heard, (std::vector<std::string>{"FINISHED_SPINING@" + std::to_string(start + c.landings.back())}));
    EXPECT_FALSE(reels->spinning());
    EXPECT_EQ(shownStops(), TARGETS);
  }
}

// A skip while reel 2 waits lands it and the rest at once, each still heard by the screen.
TEST_F(LiveReelSetTest, ASkipLandsTheRestAndStillReportsEachReel) {
  std::vector<int> order;
  reels->addEventListener(ReelLandedEvent::FINISHED_BOUNCE,
                          [&](Event& e) { order.push_back(e.as<ReelLandedEvent>().reel()); });
  spin();
  sched.advance(1800 - sched.now());
  reels->skipSpin(false, 1600);
  sched.advance(100);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(reels->spinning());
  EXPECT_EQ(shownStops(), TARGETS);
}

// The presentation's part, "Wins Displayed" and "Win Display Finished" reach the screen once each,
// and the reels animate the winning cells until the normal display stops them.
TEST_F(LiveReelSetTest, ThePresentationsEventsReachTheScreen) {
  std::vector<std::string> parts;
  reels->addEventListener(PartWinDisplayedEvent::PART_WIN_DISPLAYED, [&](Event& e) {
    const auto& part = e.as<PartWinDisplayedEvent>();
    parts.push_back(std::to_string(sched.now()) + " " + std::to_string(int(part.amount().value())));
  });
  reels->showWins({middleRowWin(Money(500))}, 1000, Money(500), ScattersInfo{});
  sched.advance(1100);
  EXPECT_EQ(parts, (std::vector<std::string>{"1000 500"}));
  EXPECT_NE(window->reels()[0]->rowTween(1), nullptr);
  sched.advance(5000);
  EXPECT_EQ(parts.size(), 1u);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].substr(0, heard[0].find('@')), SlotReelSet::WINS_DISPLAYED);
  EXPECT_EQ(heard[1].substr(0, heard[1].find('@')), SlotReelSet::WIN_DISPLAY_FINISHED);
  EXPECT_EQ(reels->symbolAnimTime(1), window->winLogic()->symbolAnimTime(1));
}

// The screen's reel set sits on the display as the window itself, with its animation layer, and
// gives the window's reel corners.
TEST_F(LiveReelSetTest, ViewLayerAndCornersAreTheWindows) {
  EXPECT_EQ(reels->view(), window);
  EXPECT_EQ(reels->animationLayer(), window->animationLayer());
  for (int reel = 0; reel < SlotReelSet::NUM_REELS; ++reel)
    EXPECT_EQ(reels->reelPositionCoOrds(reel), window->getReelPositionCoOrds(reel)) << "reel " << reel;
}

}  // namespace
}  // namespace vt
