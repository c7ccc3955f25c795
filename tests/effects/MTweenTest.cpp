/*
 * Checks a tween player by stepping a scheduler by hand and then reading the item's position and
 * visibility, the counted events and the captured log. Each test builds a list of stages, starts a
 * player on it and advances in milliseconds, so the results don't depend on real time. A stage's
 * clock starts on its first frame, not at the call to start, which is why the checks leave about
 * 34 ms of slack for one frame. Tests that need several runs make their own players and attach
 * their own listeners, while still sharing the fixture's item.
 */
#include "MTweenFixture.h"

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

using MTweenPlayer = MTweenFixture;

// Builds a stage that moves the item along y = 0 from x = 0 to toX. The start is fixed at 0, so a
// second such stage does not go on from where the first one ended.
TweenStagePtr moveStage(double duration, double toX = 100) {
  return MTweenFixture::stage({{"effect", "moveLinear "}, {"startX", 0.0}, {"startY", 0.0}, {"endX", toX},
                               {"endY", 0.0}, {"duration", duration}});
}

TEST_F(MTweenPlayer, PlaysStagesOnTheClockAndRaisesItsEvents) {
  tween->start(list({moveStage(400), moveStage(200, 0)}));
  EXPECT_TRUE(tween->isRunning());
  sched.advance(34);  // first frame: the stage is set up and starts its clock
  EXPECT_EQ(count(MTween::STARTED_TWEENING), 1);
  sched.advance(200);
  // By now the stage has played 200 to 234 of its 400 ms. One frame of 34 ms is worth 8.5 units of
  // x, so a tolerance of 9 covers it.
  EXPECT_NEAR(item->x(), 50, 9);
  sched.advance(200);  // the first stage has ended at 100
  EXPECT_EQ(count(MTween::FINISH_TWEEN_STAGE), 1);
  // The second stage runs from 0 to 0, so an x of 100 can only be the first stage's end value, and
  // the 0 checked below is the second stage's.
  EXPECT_DOUBLE_EQ(item->x(), 100);
  sched.advance(300);
  EXPECT_EQ(count(MTween::FINISH_TWEENING), 1);
  EXPECT_DOUBLE_EQ(item->x(), 0);
  EXPECT_FALSE(tween->isRunning());
  EXPECT_EQ(count(MTween::STARTED_TWEENING), 1);
  // Taken after the list has ended: a player that kept doing frame work would raise this count
  // during the next 500 ms.
  const int frames = count(MTween::TWEENING);
  sched.advance(500);
  EXPECT_EQ(count(MTween::TWEENING), frames);
  // A start on a running player is ignored; the first list plays on.
  tween->start(list({moveStage(400)}));
  tween->start(list({moveStage(400, -500)}));
  sched.advance(600);
  EXPECT_DOUBLE_EQ(item->x(), 100);
}

// One list length played in 500 ms cycles: 400 ms fits into a cycle, 600 ms does not.
struct RepeatCase {
  double listMs;
  // A cycle that is cut short still raises FINISH_TWEENING, so both cases expect three.
  int finishes;
  double endX;  // where the third cycle leaves the item
};

TEST_F(MTweenPlayer, RepeatsCyclesAndCutsUnfinishedOnesShort) {
  for (const RepeatCase& c : {RepeatCase{400, 3, 100}, RepeatCase{600, 3, 0}}) {
    SCOPED_TRACE(c.listMs);
    events.clear();
    // This is the place the player saves at the start and puts the item back to when a cycle is
    // cut short.
    item->setX(0);
    auto player = std::make_shared<MTween>(item);
    std::vector<Millis> starts;
    player->addEventListener(MTween::STARTED_TWEENING, [&](Event&) { starts.push_back(sched.now()); });
    player->addEventListener(MTween::FINISH_TWEENING, [&](Event&) { ++events[MTween::FINISH_TWEENING]; });
    const Millis begin = sched.now();
    // Three cycles of 500 ms with no start delay. They are over by about 1534 ms, inside the 1600
    // ms advanced below.
    player->start(list({moveStage(c.listMs)}), 500, 0, 3);
    sched.advance(1600);
    ASSERT_EQ(starts.size(), 3u);
    // The window is 500 to 568 ms after begin, since a cycle's start is seen on a frame and not at
    // the exact multiple of 500.
    EXPECT_NEAR(starts[1] - begin, 500 + 34, 34);
    EXPECT_NEAR(starts[2] - begin, 1000 + 34, 34);
    EXPECT_EQ(events[MTween::FINISH_TWEENING], c.finishes);
    EXPECT_FALSE(player->isRunning());
    EXPECT_DOUBLE_EQ(item->x(), c.endX);  // cut short: back at the saved place
    sched.advance(2000);
    EXPECT_EQ(starts.size(), 3u);
  }
}

TEST_F(MTweenPlayer, StartDelayPauseAndResume) {
  // The third argument delays the start by 250 ms. At 240 ms the player does not yet count as
  // running; at 300 ms the first frame has come.
  tween->start(list({moveStage(1000)}), 1000, 250);
  sched.advance(240);
  EXPECT_FALSE(tween->isRunning());
  EXPECT_EQ(count(MTween::STARTED_TWEENING), 0);
  sched.advance(60);
  EXPECT_TRUE(tween->isRunning());
  EXPECT_EQ(count(MTween::STARTED_TWEENING), 1);
  // Both players move the same item, so the first must be stopped before the second one's
  // positions mean anything.
  tween->stop();

  auto once = std::make_shared<MTween>(item);
  int finished = 0;
  once->addEventListener(MTween::FINISH_TWEENING, [&](Event&) { ++finished; });
  once->resume();  // without a pause: nothing
  once->start(list({moveStage(1000)}));
  sched.advance(400);
  once->pause();
  const double x = item->x();
  sched.advance(5000);
  EXPECT_DOUBLE_EQ(item->x(), x);
  // A paused player still counts as running, so isRunning alone does not tell whether the item is
  // moving.
  EXPECT_TRUE(once->isRunning());
  once->resume();
  // The paused 5000 ms do not count. 400 + 550 = 950 ms is short of the 1000 ms stage, and the
  // next 120 ms bring it to 1070, past the end even with a late first frame.
  sched.advance(550);
  EXPECT_EQ(finished, 0);
  sched.advance(120);
  EXPECT_EQ(finished, 1);
}

TEST_F(MTweenPlayer, ResetRestoresTheItemAndStopRaisesNothing) {
  item->setX(7);
  auto hiding = stage({{"effect", "moveLinear "}, {"startX", 0.0}, {"endX", 100.0}, {"startY", 0.0}, {"endY", 0.0},
                       {"duration", 1000.0}, {"hideAtEnd", true}});
  tween->start(list({hiding}));
  sched.advance(500);
  // Reset in mid-stage puts x back to the saved 7 and raises the finish event, but the item ends
  // up hidden, as the stage's hideAtEnd asks. The stop that follows must not raise a second
  // finish.
  tween->reset();
  EXPECT_EQ(count(MTween::FINISH_TWEENING), 1);
  EXPECT_DOUBLE_EQ(item->x(), 7);
  EXPECT_FALSE(item->visible());
  EXPECT_FALSE(tween->isRunning());
  tween->stop();
  sched.advance(1000);
  EXPECT_EQ(count(MTween::FINISH_TWEENING), 1);
}

TEST_F(MTweenPlayer, DelayStagesWaitOnATimerAndZeroStagesEndAtOnce) {
  tween->start(list({stage({{"effect", "delay "}, {"duration", 300.0}}), stage({{"effect", "none "}, {"duration", 0.0}})}));
  sched.advance(34);
  // The delay stage raises TWEENING on its first frame and then waits. The count still being 1
  // after another 280 ms shows that no frame work is done meanwhile.
  EXPECT_EQ(count(MTween::TWEENING), 1);
  sched.advance(280);
  EXPECT_EQ(count(MTween::TWEENING), 1);
  EXPECT_EQ(count(MTween::FINISH_TWEEN_STAGE), 0);
  // The 300 ms wait begins on a frame within the first 34 ms, so it is over by 334 ms, before the
  // 354 ms reached here.
  sched.advance(40);
  EXPECT_EQ(count(MTween::FINISH_TWEEN_STAGE), 1);
  sched.advance(40);
  EXPECT_EQ(count(MTween::FINISH_TWEENING), 1);
  // The zero-length stage adds no TWEENING event of its own.
  EXPECT_EQ(count(MTween::TWEENING), 1);
}

TEST_F(MTweenPlayer, EveryStageShowsTheItemUnlessItSaysInvisible) {
  item->setVisible(false);
  tween->start(list({stage({{"effect", "none "}, {"duration", 100.0}}), stage({{"effect", "invisible "}, {"duration", 100.0}})}));
  sched.advance(34);
  EXPECT_TRUE(item->visible());
  sched.advance(150);
  EXPECT_FALSE(item->visible());
  tween->restart();  // restores the visibility saved at the start
  EXPECT_FALSE(item->visible());
}

// Keys a stage leaves out keep the value of the stage before; a key present without a value clears it.
TEST_F(MTweenPlayer, WorkingValuesCarryOverBetweenStages) {
  auto eased = stage({{"effect", "none "}, {"duration", 50.0}, {"tFunction", "easeOutBack"}, {"spriteStartFrame", 3.0}});
  // An empty value does not act alike on both keys: an empty tFunction goes back to "linear",
  // while an empty spriteStartFrame leaves the 3 in place.
  auto keeps = stage({{"effect", "none "}, {"duration", 50.0}, {"spriteStartFrame", StageValue{}}});
  auto clears = stage({{"effect", "none "}, {"duration", 50.0}, {"tFunction", StageValue{}}});
  std::vector<std::string> easings;
  std::vector<double> startFrames;
  tween->addEventListener(MTween::FINISH_TWEEN_STAGE, [&](Event&) {
    easings.push_back(tween->workingValues().easing());
    startFrames.push_back(tween->workingValues().spriteStartFrame);
  });
  tween->start(list({eased, keeps, clears, stage({{"effect", "none "}, {"duration", 10.0}})}));
  sched.advance(1000);
  // Four stages give three entries, because the end of the last stage raises FINISH_TWEENING and
  // not FINISH_TWEEN_STAGE.
  EXPECT_EQ(easings, (std::vector<std::string>{"easeOutBack", "easeOutBack", "linear"}));
  EXPECT_EQ(startFrames, (std::vector<double>{3, 3, 3}));
  // No stage sets spriteDuration. The 50 comes from an earlier stage's duration and is not
  // replaced by the last stage's 10.
  EXPECT_EQ(tween->workingValues().spriteDuration, 50);
}

TEST_F(MTweenPlayer, DiagnosticSwitchesAddLogLines) {
  LogCapture capture;
  tween->start(list({stage({{"effect", "none "}, {"duration", 50.0}})}));
  sched.advance(200);
  EXPECT_TRUE(capture.lines().empty());
  tween->TESTMODE_FULL = true;
  tween->start(list({stage({{"effect", "none "}, {"duration", 50.0}})}));
  sched.advance(200);
  EXPECT_TRUE(capture.contains("start of stage 0"));
  EXPECT_TRUE(capture.contains("end of stage 0"));
  EXPECT_TRUE(capture.contains(" The 'none' effect was specified "));
}

// The failure is logged before STARTED_TWEENING can be raised, and the player goes on counting as
// running although nothing plays.
TEST_F(MTweenPlayer, AnUnknownStageKeyIsAFailureAndThePlayerStandsStill) {
  LogCapture capture;
  tween->start(list({stage({{"effect", "none "}, {"duration", 100.0}, {"speed", 3.0}})}));
  sched.advance(100);
  EXPECT_TRUE(capture.contains(" unrecognised Tween parameter : speed"));
  EXPECT_TRUE(tween->isRunning());
  EXPECT_EQ(count(MTween::STARTED_TWEENING), 0);
}

// Pause, resume, restart and reset before any start leave the item alone and keep the player
// ready for a normal start.
TEST_F(MTweenPlayer, OperationsBeforeAnyStartDoNothing) {
  item->setX(40);
  item->setY(30);
  using Operation = void (MTween::*)();
  const std::pair<const char*, Operation> operations[] = {
      {"pause", &MTween::pause}, {"resume", &MTween::resume}, {"restart", &MTween::restart}, {"reset", &MTween::reset}};
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    // A fresh player for each operation, so that one call cannot prepare the ground for the next.
    auto player = std::make_shared<MTween>(item);
    ((*player).*operation)();
    sched.advance(100);
    EXPECT_EQ(item->x(), 40);
    EXPECT_EQ(item->y(), 30);
    EXPECT_FALSE(player->isRunning());
  }
  // A player made without an item is as safe.
  auto empty = std::make_shared<MTween>(nullptr);
  for (const auto& [name, operation] : operations) ((*empty).*operation)();
  sched.advance(100);

  // A pause before the start is forgotten: the list plays its full length from the start.
  tween->pause();
  sched.advance(1000);
  tween->start(list({moveStage(300)}));
  // Resuming must change nothing here. If the earlier pause were remembered, the clock would be
  // shifted and the 300 ms list would not be over after 400 ms.
  tween->resume();
  sched.advance(200);
  EXPECT_TRUE(tween->isRunning());
  sched.advance(200);
  EXPECT_FALSE(tween->isRunning());
  EXPECT_EQ(count(MTween::FINISH_TWEENING), 1);
}

// Rotating or scaling needs the item's parent: without one the failure is reported once and the
// player stops its frame work instead of failing again on every frame.
TEST_F(MTweenPlayer, AnItemWithoutAParentFailsOnceAndStandsStill) {
  for (const char* effect : {"rotateLinear ", "scaleLinear ", "burst "}) {
    SCOPED_TRACE(effect);
    auto orphan = std::make_shared<Shape>();
    orphan->setX(7);
    auto player = std::make_shared<MTween>(orphan);
    LogCapture capture;
    player->start(list({stage({{"effect", effect}, {"changeAngle", 90.0}, {"scaleChange", 1.0},
                               {"duration", 500.0}})}));
    // This spans many frames, so a player that tried again on each one would log many reports
    // instead of one.
    sched.advance(1000);
    int reports = 0;
    for (const std::string& line : capture.lines())
      reports += line.find("null item parent during ") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(orphan->x(), 7);
    EXPECT_TRUE(player->isRunning()) << "the player stands still until stopped";
    player->stop();
  }
}

// A listener may dispose the player, and drop it, from inside one of its events.
TEST_F(MTweenPlayer, DisposingFromItsOwnEventIsSafe) {
  for (const std::string& type : {MTween::STARTED_TWEENING, MTween::TWEENING, MTween::FINISH_TWEEN_STAGE,
                                 MTween::FINISH_TWEENING}) {
    SCOPED_TRACE(type);
    auto player = std::make_shared<MTween>(item);
    // The weak pointer shows whether the player is really destroyed, that is, whether a timer,
    // frame hook or listener still holds it.
    std::weak_ptr<MTween> watch = player;
    // The lambda captures the test's owning pointer by reference, so the reset drops it while the
    // player is still in the middle of raising the event.
    player->addEventListener(type, [&player](Event&) {
      player->dispose();
      player.reset();
    });
    auto hide = stage({{"effect", "none "}, {"duration", 50.0}, {"hideAtEnd", true}});
    // Two stages are needed for FINISH_TWEEN_STAGE to be raised at all, and the repeats would
    // bring further cycles if disposing left anything scheduled.
    player->start(list({hide, stage({{"effect", "none "}, {"duration", 50.0}})}), 100, 0, 3);
    sched.advance(500);
    EXPECT_EQ(player, nullptr);
    EXPECT_TRUE(watch.expired());
  }
}

}  // namespace
}  // namespace vt
