#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TeardownProbes.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SchedulerRef.h"
#include "platform/core/Timer.h"

namespace vt {
namespace {

TEST(SchedulerTeardownTest, EverythingHeldIsDroppedInRoundsWhileTheSchedulerIsStillInstalled) {
  std::vector<std::string> heard;
  bool ran = false;
  {
    VirtualScheduler sched;
    // A pending timer holds an object whose end arms a timer, a frame listener and a kept object:
    // each of those goes in a later round of the same teardown, none of them runs.
    auto second = [&](const std::string& name) {
      return std::make_shared<OnEnd>([&heard, name] { heard.push_back(name + ", " + schedulerState()); });
    };
    auto first = std::make_shared<OnEnd>([&] {
      heard.push_back("timer's object, " + schedulerState());
      Scheduler& current = Scheduler::current();
      current.schedule(5, [&ran, o = second("armed timer's object")] { ran = true; });
      current.addFrameListener([&ran, o = second("frame listener's object")] { ran = true; });
      current.keepAlive(second("kept object"));
    });
    sched.schedule(1000, [&ran, first] { ran = true; });
    sched.addFrameListener([&ran, o = second("first frame listener's object")] { ran = true; });
    first.reset();
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(Scheduler::installed(), nullptr);
  std::ranges::sort(heard);
  EXPECT_EQ(heard, (std::vector<std::string>{"armed timer's object, scheduler installed",
                                             "first frame listener's object, scheduler installed",
                                             "frame listener's object, scheduler installed",
                                             "kept object, scheduler installed", "timer's object, scheduler installed"}));
}

TEST(SchedulerTeardownTest, AReferenceReadsAsEndedOnceTheSchedulerHasShutDown) {
  VirtualScheduler sched;
  const SchedulerRef ref = SchedulerRef::current();
  const Scheduler::Handle timer = ref->schedule(10, [] {});
  const Scheduler::Handle frames = ref->addFrameListener([] {});
  EXPECT_EQ(ref.get(), &sched);

  sched.shutDown();
  EXPECT_TRUE(sched.ended());
  EXPECT_FALSE(ref);
  EXPECT_EQ(SchedulerRef::installed().get(), nullptr);
  EXPECT_THROW(SchedulerRef::current(), std::logic_error);
  // Undoing what was armed is harmless; any other use is refused.
  ref.cancel(timer);
  ref.removeFrameListener(frames);
  bool freed = false;
  ref.keepAlive(std::make_shared<OnEnd>([&] { freed = true; }));
  EXPECT_TRUE(freed);
  EXPECT_THROW(ref->schedule(1, [] {}), std::logic_error);
  EXPECT_THROW(*SchedulerRef(), std::logic_error);
}

TEST(SchedulerTeardownTest, ATimerThatOutlivesItsSchedulerStopsAndDiesHarmlessly) {
  auto timer = std::make_unique<Timer>(100, 3);
  {
    VirtualScheduler sched;
    timer->start();
    sched.advance(150);
    EXPECT_EQ(timer->currentCount(), 1);
  }
  timer->stop();
  EXPECT_FALSE(timer->running());
  EXPECT_THROW(timer->start(), std::logic_error) << "no scheduler to run on";
  timer.reset();
}

TEST(SchedulerTeardownTest, TheSchedulerInstalledBeforeComesBackOnlyWhileItStillRuns) {
  auto outer = std::make_unique<VirtualScheduler>();
  {
    VirtualScheduler inner;
    EXPECT_EQ(Scheduler::installed(), &inner);
  }
  EXPECT_EQ(Scheduler::installed(), outer.get());

  auto inner = std::make_unique<VirtualScheduler>();
  outer.reset();  // ends while another is installed: that one stays
  EXPECT_EQ(Scheduler::installed(), inner.get());
  inner.reset();  // the one before it is gone: none is installed
  EXPECT_EQ(Scheduler::installed(), nullptr);
}

// An object that, when it goes, leaves another like it to go later (up to `limit` of them).
struct Rearming {
  Rearming(int& made, int limit) : made(made), limit(limit) {}
  ~Rearming() {
    if (++made >= limit) return;
    if (Scheduler* scheduler = Scheduler::installed()) scheduler->keepAlive(std::make_shared<Rearming>(made, limit));
  }
  int& made;
  int limit;
};

// A teardown whose dropped objects keep arming more stops after a bounded number of rounds and says
// so; what is left is dropped unrun with the scheduler.
TEST(SchedulerTeardownTest, ATeardownThatNeverEmptiesStopsAtItsBoundAndSaysSo) {
  LogCapture log;
  int made = 0;
  {
    VirtualScheduler sched;
    sched.keepAlive(std::make_shared<Rearming>(made, 1'000'000));
    sched.shutDown();
    EXPECT_EQ(made, Scheduler::SHUTDOWN_ROUNDS);
    EXPECT_TRUE(sched.ended());
    EXPECT_EQ(Scheduler::installed(), nullptr);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0], "The scheduler's teardown stopped after " + std::to_string(Scheduler::SHUTDOWN_ROUNDS) +
                                  " rounds: what it dropped kept arming more; the rest is dropped unrun");
  }
  EXPECT_LT(made, 1'000'000) << "the scheduler's end does not run the rounds out";
}

TEST(SchedulerTeardownTest, ADelayPastTheEndOfTimeWaitsForEver) {
  VirtualScheduler sched;
  sched.advance(5);
  bool fired = false;
  const Scheduler::Handle handle = sched.schedule(END_OF_TIME, [&] { fired = true; });
  sched.advance(1000);
  EXPECT_FALSE(fired);
  EXPECT_TRUE(sched.isScheduled(handle));
}

TEST(ClockTest, LaterHoldsAtTheEndOfTimeInsteadOfOverflowing) {
  struct Case {
    Millis time, delay, expected;
  };
  for (const Case& c : {Case{5, 10, 15}, Case{7, 0, 7}, Case{7, -4, 7}, Case{END_OF_TIME - 3, 10, END_OF_TIME},
                        Case{END_OF_TIME - 3, 3, END_OF_TIME}, Case{10, END_OF_TIME, END_OF_TIME}}) {
    EXPECT_EQ(later(c.time, c.delay), c.expected) << c.time << " + " << c.delay;
  }
}

}  // namespace
}  // namespace vt
