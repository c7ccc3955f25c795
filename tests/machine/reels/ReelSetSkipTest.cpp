#include "reels/ReelSetFixture.h"

namespace vt {
namespace {

using ReelSetSkip = ReelSetFixture;
using Times = std::vector<Millis>;

// Skips at different moments of a nominal spin (reel 0 settles 900..1200, reel 1 waits until
// 1400 and settles until 1700, reel 2 waits until 1900): the remaining reels land without waits
// or settle movement, in order, each with its stop sound and landing.
TEST_F(ReelSetSkip, ASkipLandsTheRemainingReelsAtOnceInOrder) {
  struct Case {
    const char* what;
    Millis skipAt;
    Times sounds;
    Times landings;
  };
  const Case cases[] = {
      // The waiting reel settles at once and lands at the next frame; the others in the same pass.
      {"while reel 2 waits", 1800, {900, 1400, 1800, 1833, 1833}, {1200, 1700, 1833, 1833, 1833}},
      // A reel already settling finishes its own settle, and its sound plays again.
      {"while reel 1 settles", 1500, {900, 1400, 1500, 1700, 1700, 1700}, {1200, 1700, 1700, 1700, 1700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mixer.starts.clear();
    landed.clear();
    const Millis start = sched.now();
    spin();
    runTo(start + c.skipAt);
    reels->skipSpin(false, 1600);
    runTo(start + 5000);
    EXPECT_EQ(since(start, mixer.starts), c.sounds);
    EXPECT_EQ(since(start, landed), c.landings);
    EXPECT_EQ(log.back(), "spun@" + std::to_string(start + c.landings.back()));
    EXPECT_EQ(stops(), TARGETS);
  }
}

// When a bonus is still possible the last reel waits the gap in force at its turn, which the
// screen sets again after every reel.
TEST_F(ReelSetSkip, APossibleBonusKeepsTheLastReelsWait) {
  gapAfter = [this](int reel) {
    reels->setInterSpinPeriod(reel == 3 ? 1600 : 200);
    reels->setDelayLastReelsSpin(reel == 3);
  };
  spin();
  runTo(1800);
  reels->skipSpin(true, 1600);
  runTo(2500);
  EXPECT_EQ(landed, (Times{1200, 1700, 1833, 1833}));
  EXPECT_GT(reels->reels()[4]->blurAmount(), 0);
  runTo(5000);
  EXPECT_EQ(mixer.starts, (Times{900, 1400, 1800, 1833, 3433}));
  EXPECT_EQ(landed.back(), 3433);  // the timer fires just before the frame of that instant
  EXPECT_EQ(log.back(), "spun@3433");
}

// A second skip while the last reel waits starts its settle at once.
TEST_F(ReelSetSkip, ASecondSkipEndsTheLastReelsWait) {
  spin();
  runTo(1800);
  reels->skipSpin(true, 1600);
  runTo(2000);
  reels->skipSpin(true, 1600);
  runTo(2100);
  EXPECT_EQ(landed.back(), 2033);
  EXPECT_EQ(log.back(), "spun@2033");
}

// Before reel 0 has reached full speed a skip jumps it to its target and hurries the rest.
TEST_F(ReelSetSkip, AnEarlySkipLandsEveryReelAtTheNextFrame) {
  spin();
  runTo(300);
  reels->skipSpin(false, 1600);
  runTo(1000);
  EXPECT_EQ(landed, (Times{333, 333, 333, 333, 333}));
  EXPECT_EQ(stops(), TARGETS);
}

TEST_F(ReelSetSkip, ASkipWithoutASpinDoesNothing) {
  reels->skipSpin(false, 1600);
  runTo(1000);
  EXPECT_TRUE(mixer.starts.empty());
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vt
