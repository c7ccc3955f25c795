#include <gtest/gtest.h>

#include <algorithm>

#include "effects/MEquations.h"
#include "platform/core/Scheduler.h"
#include "slots/reels/ReelBounce.h"
#include "slots/reels/ReelEaseSpin.h"

namespace vt {
namespace {

class ReelProfile : public ::testing::Test {
 protected:
  // Moves the clock without running frames, then updates the profile once.
  void step(ReelEaseSpin& spin, Millis ms) {
    sched.virtualClock().advance(ms);
    spin.update();
  }
  static double eased(double t) { return MEquations::easeInBack(t, 0, 448, 700); }

  VirtualScheduler sched;
};

// The machine's five reels: distance = speed x spin-up, and the quarter of it that switches a
// reel with pre-blurred cells to its blurred strip.
TEST_F(ReelProfile, DistanceAndQuarterMarkPerReel) {
  struct Case {
    int speed, duration, end, quarter;
  };
  for (const Case& c : {Case{641, 700, 448, 112}, Case{561, 850, 476, 119}, Case{481, 1000, 481, 120},
                        Case{401, 1150, 461, 115}, Case{321, 1300, 417, 104}}) {
    ReelEaseSpin spin;
    spin.setUpSpin(c.speed, c.duration, "linear");
    EXPECT_EQ(spin.endDistance(), c.end);
    // Linear travel crosses the quarter mark between the two instants around it (in frames of
    // 10 ms, below the 100 ms limit).
    const Millis quarterTime = Millis(double(c.quarter) / c.end * c.duration);
    for (Millis t = 0; t < quarterTime - 1; t += 10) step(spin, std::min<Millis>(10, quarterTime - 1 - t));
    EXPECT_FALSE(spin.reachedHalfWay()) << c.speed;
    step(spin, 3);
    EXPECT_TRUE(spin.reachedHalfWay()) << c.speed;
  }
}

// A long frame advances the profile by 100 ms only, and the lost time is not made up.
TEST_F(ReelProfile, ALongFrameCountsAHundredMilliseconds) {
  ReelEaseSpin spin;
  spin.setUpSpin(641, 700, "easeInBack");
  step(spin, 250);
  EXPECT_DOUBLE_EQ(spin.distance(), eased(100));
  step(spin, 33);
  EXPECT_DOUBLE_EQ(spin.distance(), eased(133) - eased(100));
  EXPECT_LT(eased(100), 0);  // the symbols first creep upwards
}

// Full speed comes when the profile's clock reaches the spin-up time; from then on the reel turns
// by the largest step measured, every frame.
TEST_F(ReelProfile, AfterTheSpinUpTheStepIsTheLargestMeasured) {
  ReelEaseSpin spin;
  spin.setUpSpin(641, 700, "easeInBack");
  for (int i = 0; i < 13; ++i) step(spin, 50);
  EXPECT_FALSE(spin.isMaxSpeed());
  const double largest = eased(650) - eased(600);
  EXPECT_DOUBLE_EQ(spin.distance(), largest);
  step(spin, 50);
  EXPECT_TRUE(spin.isMaxSpeed());
  EXPECT_DOUBLE_EQ(spin.distance(), largest);
  step(spin, 10);
  EXPECT_DOUBLE_EQ(spin.distance(), largest);
}

// The top speed is kept across spins: one spin-up that measured a larger step (here a 100 ms
// frame at its end) makes every later spin of the profile turn that fast.
TEST_F(ReelProfile, ALargerStepOnceMeasuredIsKeptForLaterSpins) {
  ReelEaseSpin spin;
  spin.setUpSpin(641, 700, "easeInBack");
  for (int i = 0; i < 6; ++i) step(spin, 100);  // 600 ms
  step(spin, 99);
  const double stalled = spin.distance();
  spin.setUpSpin(641, 700, "easeInBack");
  for (int i = 0; i < 30; ++i) step(spin, 33);
  EXPECT_TRUE(spin.isMaxSpeed());
  EXPECT_DOUBLE_EQ(spin.distance(), stalled);
  EXPECT_GT(stalled, eased(693) - eased(660));
}

// A settle ends on its full offset at or after its time, whatever the frames were.
TEST_F(ReelProfile, ASettleCoversExactlyItsOffset) {
  for (Millis frame : {Millis(33), Millis(250)}) {
    ReelBounce bounce(4, "easeOutBack", 100, 300);
    double travelled = 0;
    int updates = 0;
    while (!bounce.finished() && updates < 100) {
      sched.virtualClock().advance(frame);
      bounce.update();
      travelled += bounce.distance();
      ++updates;
    }
    EXPECT_NEAR(travelled, 100, 1e-9) << frame;
    EXPECT_EQ(updates, frame == 33 ? 10 : 3) << frame;  // long frames count 100 ms each
  }
  ReelBounce instant(4, "easeOutBack", 100, 0);
  instant.update();
  EXPECT_TRUE(instant.finished());
  EXPECT_DOUBLE_EQ(instant.distance(), 100);
}

}  // namespace
}  // namespace vt
