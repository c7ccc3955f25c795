#include "reels/ReelSetFixture.h"

namespace vt {
namespace {

using ReelSetSpin = ReelSetFixture;
using Times = std::vector<Millis>;

// Reel 0 is at full speed at 700 ms; each reel then waits 200 ms, settles for 300 ms with the stop
// sound at its start, and the next one follows: the reels land 500 ms apart.
TEST_F(ReelSetSpin, ReelsLandInOrderFiveHundredMillisecondsApart) {
  spin();
  EXPECT_TRUE(reels->isSpining());
  runTo(4000);
  EXPECT_EQ(mixer.starts, (Times{900, 1400, 1900, 2400, 2900}));
  EXPECT_EQ(landed, (Times{1200, 1700, 2200, 2700, 3200}));
  EXPECT_EQ(log.back(), "spun@3200");
  EXPECT_EQ(log.size(), 6u);  // each reel lands once, then the set is done
  EXPECT_EQ(stops(), TARGETS);
  EXPECT_FALSE(reels->isSpining());
}

// The main screen's anticipation: 700 ms after reels 0 to 2, and 1600 ms after reel 3 with the
// last reel turning blurred while it waits.
TEST_F(ReelSetSpin, GapsSetAfterEachLandingApplyToTheNextReel) {
  gapAfter = [this](int reel) {
    reels->setInterSpinPeriod(reel < 3 ? 700 : 1600);
    reels->setDelayLastReelsSpin(reel == 3);
  };
  spin();
  const Reel& last = *reels->reels()[4];
  runTo(4000);
  EXPECT_EQ(last.blurAmount(), 0);
  runTo(5000);
  EXPECT_GT(last.blurAmount(), 10);
  runTo(7000);
  EXPECT_EQ(mixer.starts, (Times{900, 1900, 2900, 3900, 5800}));
  EXPECT_EQ(landed, (Times{1200, 2200, 3200, 4200, 6100}));
  EXPECT_EQ(last.blurAmount(), 0);
  EXPECT_EQ(stops(), TARGETS);
}

// Targets that come after every reel has spun up: all profiles are at full speed, and reel 0's
// settle begins one gap after they arrive.
TEST_F(ReelSetSpin, LateTargetsStartTheChainWhenTheyCome) {
  spin(1390);
  runTo(5000);
  EXPECT_EQ(mixer.starts, (Times{1600, 2100, 2600, 3100, 3600}));
  EXPECT_EQ(log.back(), "spun@3900");
}

// With no gap every settle begins in the pass in which the reel before lands.
TEST_F(ReelSetSpin, NoGapSettlesEachReelAsTheOneBeforeLands) {
  gapAfter = [this](int) { reels->setInterSpinPeriod(0); };
  listenOn(0);
  reels->startRolling();
  reels->setInterSpinPeriod(0);
  reels->setNewPositions(TARGETS);
  runTo(3000);
  EXPECT_EQ(mixer.starts, (Times{700, 1000, 1300, 1600, 1900}));
  EXPECT_EQ(landed, (Times{1000, 1300, 1600, 1900, 2200}));
}

// Held reels neither move nor settle: no sound and no landing for them.
TEST_F(ReelSetSpin, HeldReelsArePassedOver) {
  struct Case {
    std::vector<bool> held;
    Times sounds;
    Times landings;
    Millis spunAt;
  };
  const Case cases[] = {
      {{true, true, true, true, true}, {}, {}, 700},
      {{false, false, false, false, true}, {900, 1400, 1900, 2400}, {1200, 1700, 2200, 2700}, 2700},
      {{false, true, false, false, false}, {900, 1400, 1900, 2400}, {1200}, 2700},
  };
  for (const Case& c : cases) {
    mixer.starts.clear();
    landed.clear();
    reels->setReelStops(std::vector<int>{1, 1, 1, 1, 1});
    reels->setHeldReels(c.held);
    const Millis start = sched.now();
    spin();
    runTo(start + 4000);
    EXPECT_EQ(since(start, mixer.starts), c.sounds);
    // The fixture's stand-in screen listens on the next reel only: after a held reel it hears no more.
    EXPECT_EQ(since(start, landed), c.landings);
    EXPECT_EQ(log.back(), "spun@" + std::to_string(start + c.spunAt));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stops()[std::size_t(i)], c.held[std::size_t(i)] ? 1 : TARGETS[std::size_t(i)]);
  }
}

TEST_F(ReelSetSpin, SettingStopsPlaysNoSoundAndSendsNoEvent) {
  reels->setReelStops(std::vector<int>{4, 5, 6, 7, 8});
  runTo(1000);
  EXPECT_EQ(stops(), (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_TRUE(mixer.starts.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(reels->isSpining());
}

// Jumping to stops in the middle of a spin ends it: nothing lands late.
TEST_F(ReelSetSpin, SettingStopsDuringASpinEndsIt) {
  spin();
  runTo(1000);
  reels->setReelStops(std::vector<int>{4, 5, 6, 7, 8});
  runTo(5000);
  EXPECT_EQ(mixer.starts, (Times{900}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(stops(), (std::vector<int>{4, 5, 6, 7, 8}));
}

TEST_F(ReelSetSpin, ASecondSpinRunsLikeTheFirst) {
  spin();
  runTo(4000);
  landed.clear();
  mixer.starts.clear();
  spin();
  runTo(8000);
  EXPECT_EQ(mixer.starts, (Times{4900, 5400, 5900, 6400, 6900}));
  EXPECT_EQ(landed, (Times{5200, 5700, 6200, 6700, 7200}));
}

}  // namespace
}  // namespace vt
