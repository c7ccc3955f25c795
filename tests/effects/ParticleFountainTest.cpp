/*
 * Checks the flight of single particles and the fountain that creates, shows and removes them. A
 * Ballistic is set up, started and then told the time through fall, which moves its particle by
 * the time passed since the call before. A ParticleFountain turns a FountainSetup into such
 * particles, puts them on the stage container during setup and moves them on display frames once
 * started. Stopping it, or reaching its duration, takes them off again. The fountain tests advance
 * a virtual scheduler, while the Ballistic tests pass in times directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/ParticleFountain.h"
#include "platform/clip/Clip.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace vt {
namespace {

BitmapPtr picture() { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4)); }

// A particle that records what its own hook is told.
class SpinningCoin : public Bitmap, public ParticleTrajectory {
 public:
  // Keeps the step length passed to the hook, so a test can check both how often it is called and
  // with what.
  void trajectory(double ms) override { seen.push_back(ms); }
  std::vector<double> seen;
};

// The steps are 100, 200 and 33 ms long, yet the points lie on one curve. After 100 ms, y = 200 -
// 60 * 0.1 + 120 * 0.1 * 0.1 / 2 = 194.6. Moving by the old speed alone would give 194, and by the
// new speed alone 195.2.
TEST(BallisticTest, FlightUnderGravityIsAParabolaWhateverTheSteps) {
  Ballistic b(picture());
  b.setup(120, 0, 100, 200, 30, -60, 0, 0);
  b.start(0);
  struct Step {
    Millis t;
    double x, y, ySpeed;
  };
  const Step steps[] = {{100, 103, 194.6, -48}, {300, 109, 187.4, -24}, {333, 109.99, 186.67334, -20.04}};
  for (const auto& s : steps) {
    b.fall(s.t);
    EXPECT_NEAR(b.x(), s.x, 1e-9) << s.t;
    EXPECT_NEAR(b.y(), s.y, 1e-9) << s.t;
    EXPECT_NEAR(b.ySpeed(), s.ySpeed, 1e-9) << s.t;
    EXPECT_EQ(b.particle()->x(), b.x());
    EXPECT_EQ(b.particle()->y(), b.y());
  }
}

TEST(BallisticTest, DragShrinksSpeedsOrStopsThem) {
  struct Case {
    double drag;
    Millis step;
    double xSpeedAfter;
  };
  // A step multiplies the speed by 1 - drag * dt in seconds. With drag 25 and 100 ms that factor
  // would be -1.5 and would throw the particle backwards, so the speed is set to 0 instead. 1000 /
  // 30 is an integer division and gives 33 ms.
  const Case cases[] = {
      {0.25, 100, 97.5},  // 2.5 % per 100 ms
      {0.25, 1000 / 30, 100 * (1 - 0.25 * 0.033)},
      {25, 100, 0},   // a step of drag x dt >= 2 stops the component
      {-1, 100, 0},   // a negative drag stops it too
  };
  for (const auto& c : cases) {
    Ballistic b(picture());
    b.setup(0, c.drag, 0, 0, 100, 0, 0, 0);
    b.start(0);
    b.fall(c.step);
    EXPECT_NEAR(b.xSpeed(), c.xSpeedAfter, 1e-9) << c.drag;
    EXPECT_EQ(b.ySpeed(), 0);
  }
}

TEST(BallisticTest, DelayHidesAndRepeatStartsOver) {
  auto coin = std::make_shared<SpinningCoin>();
  Ballistic b(coin);
  // Starts at (10, 20) with 100 units per second to the right, a delay of 100 ms and a new flight
  // after 1000 ms.
  b.setup(0, 0, 10, 20, 100, 0, 100, 1000);
  b.show(false);  // as the fountain leaves it at setup
  b.start(0);
  b.fall(100);
  EXPECT_FALSE(coin->visible()) << "shown only once the delay has strictly passed";
  b.fall(133);
  EXPECT_TRUE(coin->visible());
  EXPECT_NEAR(b.x(), 13.3, 1e-9) << "the first visible step covers one frame";
  // The hook was not called while the particle was hidden. Its first call gets 133 - 100 = 33 ms,
  // the same step that moved x from 10 to 13.3.
  EXPECT_EQ(coin->seen, std::vector<double>{33});
  b.fall(1001);
  EXPECT_FALSE(coin->visible()) << "a new flight waits for its delay again";
  EXPECT_EQ(b.x(), 10);
  b.fall(1102);
  EXPECT_TRUE(coin->visible());
  // The step runs from the last call at 1001 ms, not from the end of the delay: 101 ms at 100
  // units per second adds 10.1 to the start at 10.
  EXPECT_NEAR(b.x(), 20.1, 1e-9);
}

class FountainTest : public ::testing::Test {
 protected:
  // Advancing this clock is what drives a started fountain. Fountains are locals of the tests, so
  // they are destroyed before the clock and the stage.
  VirtualScheduler sched;
  std::shared_ptr<Container> stage = std::make_shared<Container>();
};

TEST_F(FountainTest, StreamedCopiesStartInTurnAndAllGoAtTheDuration) {
  auto setup = std::make_shared<FountainSetup>();
  setup->gravity = 2000;
  setup->duration = 6000;
  ParticleSetup coins;
  coins.factory = [] { return picture(); };
  coins.duplicate = 100;
  coins.streamTime = 3000;
  setup->particles.push_back(coins);
  ParticleFountain fountain(stage);
  fountain.setup(setup);
  ASSERT_EQ(fountain.particles().size(), 100u);
  // The stream time is shared out evenly: 3000 ms / 100 copies = 30 ms apart, so the last copy
  // starts at 2970 ms.
  for (int k = 0; k < 100; ++k) ASSERT_EQ(fountain.particles()[k].delay(), 30 * k);
  // The copies are on the stage from setup on, including those still waiting for their delay, so
  // the child count says nothing about how many are visible.
  EXPECT_EQ(stage->numChildren(), 100);
  fountain.start();
  sched.advance(5999);
  EXPECT_TRUE(fountain.running());
  EXPECT_EQ(stage->numChildren(), 100);
  sched.advance(1);
  EXPECT_FALSE(fountain.running());
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_TRUE(fountain.particles().empty());
}

TEST_F(FountainTest, AnObjectIsTheFirstCopyAndTheRestAreClones) {
  auto badge = picture();
  badge->setX(7);
  auto setup = std::make_shared<FountainSetup>();
  ParticleSetup entry;
  entry.object = badge;
  entry.duplicate = 15;
  setup->particles.push_back(entry);
  ParticleFountain fountain(stage, 0);
  fountain.setup(setup);
  ASSERT_EQ(fountain.particles().size(), 15u);
  EXPECT_EQ(fountain.particles()[0].particle(), badge);
  for (int k = 1; k < 15; ++k) {
    auto copy = std::dynamic_pointer_cast<Bitmap>(fountain.particles()[k].particle());
    ASSERT_NE(copy, nullptr);
    // Each clone has its own pixels, so changing or disposing a copy's picture leaves the badge
    // alone.
    EXPECT_NE(copy->bitmapData(), badge->bitmapData());
    EXPECT_EQ(stage->getChildIndex(copy), k) << "each lands above the one before";
  }
  fountain.start();
  fountain.stop();
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_FALSE(badge->bitmapData()->disposed()) << "the setup's own picture is still the caller's";
  // Setting up again needs the badge's pixels to have outlived the stop, since the new clones are
  // made from it.
  fountain.setup(setup);
  EXPECT_EQ(stage->numChildren(), 15) << "the same setup can be used again";
}

TEST_F(FountainTest, ASecondSetupReplacesTheParticlesAndKeepsEarlierForces) {
  auto first = std::make_shared<FountainSetup>();
  first->gravity = 500;
  first->drag = 0.25;
  ParticleSetup entry;
  entry.factory = [] { return picture(); };
  entry.duplicate = 5;
  first->particles.push_back(entry);
  ParticleFountain fountain(stage);
  fountain.setup(first);
  auto second = std::make_shared<FountainSetup>();
  second->gravity = 900;
  // The first setup holds its own copy of the entry, so changing the count here affects the second
  // setup only.
  entry.duplicate = 3;
  second->particles.push_back(entry);
  fountain.setup(second);
  EXPECT_EQ(stage->numChildren(), 3) << "the first setup's particles are gone";
  EXPECT_EQ(fountain.gravity(), 900);
  // The second setup gives no drag, so the 0.25 from the first stays, while its gravity of 900
  // replaces the 500.
  EXPECT_EQ(fountain.drag(), 0.25);
}

TEST_F(FountainTest, JitterIsBellShapedAndANegativeDelayBecomesZero) {
  // Must be in place before setup and start, so that the jitter uses these zeros. They give x = 50
  // - 10 = 40 and a delay of 10 - 100 = -90, which is raised to 0.
  ScopedRandom scripted(std::make_shared<ScriptedRandom>(std::vector<double>(8, 0.0)));
  auto setup = std::make_shared<FountainSetup>();
  ParticleSetup entry;
  entry.factory = [] { return picture(); };
  entry.position = {50, 60, 10, 0};
  entry.delay = 10;
  entry.randomDelay = 100;
  setup->particles.push_back(entry);
  ParticleFountain fountain(stage);
  fountain.setup(setup);
  fountain.start();
  EXPECT_DOUBLE_EQ(fountain.particles()[0].particle()->x(), 40) << "all four draws at 0 give -amplitude";
  EXPECT_EQ(fountain.particles()[0].delay(), 0);
}

TEST_F(FountainTest, ParticlesFlyOnTheDisplayFrames) {
  auto setup = std::make_shared<FountainSetup>();
  setup->gravity = 300;
  ParticleSetup entry;
  entry.factory = [] { return picture(); };
  entry.position = {100, 400};
  entry.speed = {60, -300};
  setup->particles.push_back(entry);
  ParticleFountain fountain(stage);
  fountain.setup(setup);
  fountain.start();
  for (Millis until : {100, 250, 500}) {
    // The list holds absolute times, so each pass advances by the difference from the present
    // time.
    sched.advance(until - sched.now());
    const Ballistic& b = fountain.particles()[0];
    const double t = (b.ySpeed() + 300) / 300;  // seconds of flight at the last frame
    EXPECT_GT(t, (until - 34) / 1000.0);
    EXPECT_LE(t, until / 1000.0 + 1e-9);
    // Position is checked against the time worked out from the speed, because the last frame may
    // lie up to 34 ms before the clock. At t = 0.5 the particle would be at (130, 287.5).
    EXPECT_NEAR(b.x(), 100 + 60 * t, 1e-6);
    EXPECT_NEAR(b.y(), 400 - 300 * t + 150 * t * t, 1e-6);
    EXPECT_TRUE(b.particle()->visible());
  }
}

// Builds a clip of four frames from a sheet of 32 by 8 pixels, which is four cells of 8 by 8 side
// by side.
ClipPtr spinningClip() {
  ClipParts parts;
  parts.descriptor.sheet = "coin.png";
  parts.descriptor.frameWidth = parts.descriptor.frameHeight = 8;
  parts.descriptor.frameCount = 4;
  parts.descriptor.frameRate = 24;
  parts.sheet = std::make_shared<BitmapData>(32, 8);
  return std::make_shared<Clip>(std::move(parts));
}

TEST_F(FountainTest, ClipParticlesAreCopiedAndPlayOnlyWhileShown) {
  auto coin = spinningClip();
  coin->setScaleX(0.5);
  auto holder = std::make_shared<Container>();
  holder->addChild(coin);
  auto copy = std::dynamic_pointer_cast<Clip>(ParticleFountain::clone(holder));
  ASSERT_NE(copy, nullptr) << "a holder stands for the clip it holds";
  EXPECT_NE(copy, coin);
  EXPECT_EQ(copy->scaleX(), 0.5);
  EXPECT_EQ(copy->totalFrames(), 4);
  EXPECT_EQ(ParticleFountain::clone(std::make_shared<Shape>()), nullptr) << "anything else is not copied";

  auto setup = std::make_shared<FountainSetup>();
  ParticleSetup entry;
  // The coin itself becomes the first particle, so the test can watch it directly. With a delay of
  // 200 ms it is still hidden and stopped at 100 ms, and shown and playing at 300 ms.
  entry.object = coin;
  entry.duplicate = 2;
  entry.delay = 200;
  setup->particles.push_back(entry);
  ParticleFountain fountain(stage);
  fountain.setup(setup);
  fountain.start();
  sched.advance(100);
  EXPECT_FALSE(coin->isPlaying());
  sched.advance(200);
  EXPECT_TRUE(coin->visible());
  EXPECT_TRUE(coin->isPlaying());
  fountain.stop();
  EXPECT_FALSE(coin->isPlaying());
  EXPECT_FALSE(coin->visible());
}

}  // namespace
}  // namespace vt
