#include <algorithm>

#include "effects/MEquations.h"
#include "reels/ReelFixture.h"

namespace vt {
namespace {

using ReelMotion = ReelFixture;

// A settle starts 100 px short of the stop, springs past it by about a tenth of that some 58 %
// into the settle, and comes to rest exactly on the stop, with one event at each end.
TEST_F(ReelMotion, ASettleSpringsPastTheStopAndEndsExactlyOnIt) {
  reel = makeReel();
  reel->setReelStop(0);
  double highest = 0;
  Millis highestAt = 0;
  std::vector<double> path;
  sched.addFrameListener([&] {
    path.push_back(reel->currentY());
    if (reel->currentY() > highest) highest = reel->currentY(), highestAt = sched.now();
  });
  reel->bounceToStop(5, "easeOutBack", 100, 300);
  EXPECT_EQ(reel->currentY(), 5 * H - 100);
  runTo(600);
  EXPECT_NEAR(highest - 5 * H, 10, 1.5);
  EXPECT_NEAR(double(highestAt), 174, 34);
  EXPECT_EQ(reel->currentY(), 5 * H);
  EXPECT_EQ(reel->getStop(), 5);
  EXPECT_EQ(viewAt(0), (CodedCell{9, 0}));
  EXPECT_EQ(reel->frameAction(), Reel::FrameAction::None);
  EXPECT_EQ(events, (std::vector<std::string>{"STARTED_BOUNCE@0", "FINISHED_BOUNCE@300"}));
  EXPECT_TRUE(std::is_sorted(path.begin(), path.begin() + 5));  // moving up towards the stop
}

TEST_F(ReelMotion, ASecondSettleRequestDuringASettleChangesNothing) {
  reel = makeReel();
  reel->setReelStop(0);
  reel->bounceToStop(5, "easeOutBack", 100, 300);
  runTo(150);
  reel->bounceToStop(2, "easeOutBack", 100, 0);
  runTo(600);
  EXPECT_EQ(reel->getStop(), 5);
  EXPECT_EQ(events, (std::vector<std::string>{"STARTED_BOUNCE@0", "FINISHED_BOUNCE@300"}));
}

// A settle of no time lands at the reel's next frame, without a move between.
TEST_F(ReelMotion, ASettleOfNoTimeLandsAtTheNextFrame) {
  reel = makeReel();
  reel->setReelStop(0);
  runTo(40);
  reel->bounceToStop(7, "easeOutBack", 100, 0);
  runTo(60);
  EXPECT_EQ(reel->getStop(), 6);  // 100 px short of stop 7
  runTo(67);
  EXPECT_EQ(reel->currentY(), 7 * H);
  EXPECT_EQ(events.back(), "FINISHED_BOUNCE@66");
}

// Rolling lowers the offset by the profile's step every frame, wrapping below stop 0.
TEST_F(ReelMotion, RollingMovesTheSymbolsDownByTheProfilesStep) {
  reel = makeReel();
  reel->setReelStop(1);
  spin.setUpSpin(641, 700, "easeInBack");
  reel->startRolling();
  double expected = H;
  sched.addFrameListener([&] {
    expected -= spin.distance();
    if (expected < 0) expected += 8 * H;
    EXPECT_NEAR(reel->currentY(), expected, 1e-9);
  });
  sched.addFrameListener([&] { spin.update(); });  // after the reel: the step of the next frame
  runTo(1500);
  EXPECT_EQ(reel->frameAction(), Reel::FrameAction::Roll);
  EXPECT_TRUE(events.empty());
}

// The last-reel blur follows the step while rolling and goes when the settle starts.
TEST_F(ReelMotion, TheLastReelBlurFollowsTheStepUntilItsSettle) {
  reel = makeReel(std::nan(""), std::nan(""), true);
  ASSERT_NE(reel->mask(), nullptr);  // a clip rectangle keeps the blur inside the reel
  reel->setReelStop(0);
  spin.setUpSpin(641, 700, "easeInBack");
  reel->startRolling();
  sched.addFrameListener([&] { spin.update(); });
  runTo(800);
  EXPECT_EQ(reel->blurAmount(), 0);
  reel->setLastReelsBlurSpeed(64);
  runTo(900);
  EXPECT_NEAR(reel->blurAmount(), spin.distance() * 0.64, 1e-9);
  EXPECT_GT(reel->blurAmount(), 10);
  reel->bounceToStop(3, "easeOutBack", 100, 300);
  EXPECT_EQ(reel->blurAmount(), 0);
  EXPECT_TRUE(reel->reelContainer()->filterList().empty());
  reel->startRolling();  // a new roll starts unblurred
  runTo(1000);
  EXPECT_EQ(reel->blurAmount(), 0);
}

// Only a reel made blur-capable has the clip rectangle; setReelStop ends a roll at once.
TEST_F(ReelMotion, SetReelStopEndsARollAtOnce) {
  reel = makeReel();
  EXPECT_EQ(reel->mask(), nullptr);
  spin.setUpSpin(641, 700, "easeInBack");
  reel->startRolling();
  sched.addFrameListener([&] { spin.update(); });
  runTo(900);
  reel->setReelStop(4);
  runTo(1200);
  EXPECT_EQ(reel->currentY(), 4 * H);
  EXPECT_EQ(reel->frameAction(), Reel::FrameAction::None);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace vt
