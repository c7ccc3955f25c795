/*
 * Drives a VirtualScheduler by hand and compares what ran, and at which millisecond, with exact
 * expected values. A test arms timers or frame listeners, moves the clock with advance(), then
 * reads back flags, counters or the text of a Trace, which stamps each name with the scheduler's
 * own time. The later tests run a Timer on the same kind of scheduler and follow its count,
 * restarts and destruction through the events it dispatches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FatalError.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

namespace vt {
namespace {

// Records "name@time" for each callback, so that one string shows a whole interleaving.
struct Trace {
  explicit Trace(Scheduler& s) : scheduler(s) {}
  Scheduler& scheduler;
  std::string text;
  void add(const std::string& name) {
    if (!text.empty()) text += ' ';
    text += name + "@" + std::to_string(scheduler.now());
  }
};

TEST(SchedulerTest, TimersFireInDueOrderWithTiesInArmingOrder) {
  VirtualScheduler sched;
  Trace trace(sched);
  sched.schedule(30, [&] { trace.add("c"); });
  sched.schedule(10, [&] { trace.add("a"); });
  sched.schedule(30, [&] { trace.add("d"); });
  sched.schedule(10, [&] { trace.add("b"); });
  sched.advance(100);
  EXPECT_EQ(trace.text, "a@10 b@10 c@30 d@30");
}

TEST(SchedulerTest, ZeroDelayFiresOnALaterTickNeverInsideItsOwnStart) {
  VirtualScheduler sched;
  Trace trace(sched);
  int ticksSeen = 0;
  sched.schedule(5, [&] {
    trace.add("outer");
    sched.callLater([&] { trace.add("inner"); });
    ticksSeen = 1;
  });
  sched.schedule(5, [&] { trace.add("sibling"); });
  // The advance includes its last millisecond and keeps ticking until nothing due by then is left,
  // so "inner" still runs although the clock stays at 5.
  sched.advance(5);
  // The sibling armed before the tick runs first; the 0 ms timer armed inside waits for the next tick.
  EXPECT_EQ(trace.text, "outer@5 sibling@5 inner@5");
  EXPECT_EQ(ticksSeen, 1);
}

TEST(SchedulerTest, CancelledTimersDoNotFire) {
  VirtualScheduler sched;
  int fired = 0;
  auto handle = sched.schedule(10, [&] { ++fired; });
  sched.schedule(5, [&] { sched.cancel(handle); });
  sched.advance(20);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(sched.isScheduled(handle));
}

TEST(SchedulerTest, FramesAtThirtyPerSecondInRegistrationOrder) {
  VirtualScheduler sched;
  Trace trace(sched);
  auto first = sched.addFrameListener([&] { trace.add("f1"); });
  sched.addFrameListener([&] { trace.add("f2"); });
  // Frame times are multiples of 1000/30 cut to whole milliseconds: 33.3 gives 33 and 66.7 gives
  // 66. The third lands on 100, not 99, so the lost fractions do not add up.
  sched.advance(70);
  EXPECT_EQ(trace.text, "f1@33 f2@33 f1@66 f2@66");
  sched.removeFrameListener(first);
  trace.text.clear();
  sched.advance(30);
  EXPECT_EQ(trace.text, "f2@100");
  // Counts frames, not listener calls: five calls were traced over three frames.
  EXPECT_EQ(sched.frameCount(), 3u);
}

TEST(SchedulerTest, FrameListenerChangesDuringAFrameAreSafe) {
  VirtualScheduler sched;
  Trace trace(sched);
  // Declared first and captured by reference, because the first listener needs a handle that
  // exists only once the second is registered.
  Scheduler::Handle second = 0;
  sched.addFrameListener([&] {
    trace.add("a");
    sched.removeFrameListener(second);
    sched.addFrameListener([&] { trace.add("late"); });
  });
  second = sched.addFrameListener([&] { trace.add("b"); });
  sched.advance(34);
  // "b" was removed before its turn; "late" starts with the next frame.
  EXPECT_EQ(trace.text, "a@33");
}

TEST(SchedulerTest, LowFrameRateSpacesFramesOut) {
  VirtualScheduler sched;
  int frames = 0;
  sched.addFrameListener([&] { ++frames; });
  // A quarter of a frame per second puts frames 4000 ms apart, so 8000 ms hold two. Back at 30 a
  // second, the next 1000 ms add thirty, which makes 32.
  sched.setFrameRate(0.25);
  sched.advance(8000);
  EXPECT_EQ(frames, 2);
  sched.setFrameRate(30);
  sched.advance(1000);
  EXPECT_EQ(frames, 32);
}

TEST(SchedulerTest, KeptObjectsLiveUntilTheTickEnds) {
  VirtualScheduler sched;
  auto object = std::make_shared<int>(7);
  std::weak_ptr<int> watch = object;
  bool aliveInFrame = false;
  sched.schedule(1, [&] {
    // The scheduler now shares ownership, so the reset below does not destroy the object in the
    // middle of the callback.
    sched.keepAlive(object);
    object.reset();  // the owner drops it inside its own call
  });
  sched.addFrameListener([&] { aliveInFrame = !watch.expired(); });
  sched.advance(1);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(aliveInFrame);  // the frame at 33 ms comes after the tick that freed it
}

TEST(SchedulerTest, SettleFreesObjectsKeptOutsideATick) {
  VirtualScheduler sched;
  auto object = std::make_shared<int>(1);
  std::weak_ptr<int> watch = object;
  sched.keepAlive(std::move(object));
  // Releases kept objects without moving the clock, which still reads 0 afterwards.
  sched.settle();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(sched.now(), 0);
}

TEST(SchedulerTest, FatalErrorEndsOnlyTheFailingCallback) {
  VirtualScheduler sched;
  Trace trace(sched);
  // The exception must not leave advance(): the second timer, due in the same millisecond, still
  // has to run.
  sched.schedule(1, [&] {
    trace.add("fails");
    throw FatalError("broken");
  });
  sched.schedule(1, [&] { trace.add("goes-on"); });
  sched.advance(2);
  EXPECT_EQ(trace.text, "fails@1 goes-on@1");
}

// A pending timer may hold the last reference to an object that stops timers of its own when it
// goes, as a game does when its last holder is a callback that never ran.
TEST(SchedulerTest, WhatPendingTimersHoldIsFreedWhileTheSchedulerIsCurrent) {
  struct StopsATimerWhenFreed {
    Scheduler::Handle own = 0;
    bool* freed = nullptr;
    ~StopsATimerWhenFreed() {
      Scheduler::current().cancel(own);
      Scheduler::current().schedule(5, [] {});
      *freed = true;
    }
  };
  // Declared outside the block because the destructor writes to it while the scheduler is being
  // torn down.
  bool freed = false;
  {
    VirtualScheduler sched;
    auto holder = std::make_shared<StopsATimerWhenFreed>();
    holder->freed = &freed;
    holder->own = sched.schedule(1000, [] {});
    // Once holder is reset, this callback owns the last reference. Neither timer is reached by 100
    // ms, so only the scheduler's end can free the object, and its destructor then cancels and
    // arms timers on that scheduler.
    sched.schedule(500, [holder] {});
    holder.reset();
    sched.advance(100);
    EXPECT_FALSE(freed);
  }
  EXPECT_TRUE(freed);
}

TEST(SchedulerTest, DurationsBeyond32Bits) {
  VirtualScheduler sched;
  // 2^33 ms is 8,589,934,592, too large for 32 bits. Stopping one millisecond short and then
  // taking the last step shows that the delay is neither cut nor rounded.
  const Millis far = Millis{1} << 33;
  bool fired = false;
  sched.schedule(far, [&] { fired = true; });
  sched.setFrameRate(0.001);  // keep the run short: few frames over that span
  sched.advance(far - 1);
  EXPECT_FALSE(fired);
  sched.advance(1);
  EXPECT_TRUE(fired);
}

struct TimerCase {
  const char* name;
  Millis delay;
  int repeats;
  Millis runFor;
  std::vector<std::string> script;  // actions at given times: "stop@T", "start@T", "reset@T", "delay=N@T"
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTable, Interleaving) {
  const TimerCase& c = GetParam();
  VirtualScheduler sched;
  Trace trace(sched);
  Timer timer(c.delay, c.repeats);
  timer.addEventListener(Timer::TIMER, [&](Event&) { trace.add("t" + std::to_string(timer.currentCount())); });
  timer.addEventListener(Timer::TIMER_COMPLETE, [&](Event&) { trace.add("done"); });
  // An action splits at '@': "delay=30@200" would give the time 200 and the text "delay=30", whose
  // number starts at position 6. The actions are armed before the timer starts, so on a tie with
  // its first tick the action goes first.
  for (const auto& action : c.script) {
    const auto at = std::stoll(action.substr(action.find('@') + 1));
    const std::string what = action.substr(0, action.find('@'));
    // The text is captured by value because it ends with this pass of the loop, long before the
    // action runs.
    sched.schedule(at, [&timer, what] {
      if (what == "stop") timer.stop();
      if (what == "start") timer.start();
      if (what == "reset") timer.reset();
      if (what.starts_with("delay=")) timer.setDelay(std::stoll(what.substr(6)));
    });
  }
  timer.start();
  sched.advance(c.runFor);
  EXPECT_EQ(trace.text, c.expected) << c.name;
}

// Stopped at 120, a 50 ms timer loses the 20 ms it had already waited: started at 200, it fires at
// 250, not 230. After stop the count goes on with t3, after reset it begins again at t1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerTable,
    ::testing::Values(
        TimerCase{"one shot", 100, 1, 500, {}, "t1@100 done@100"},
        TimerCase{"three repeats", 50, 3, 500, {}, "t1@50 t2@100 t3@150 done@150"},
        TimerCase{"forever", 40, 0, 130, {}, "t1@40 t2@80 t3@120"},
        TimerCase{"stop keeps the count", 50, 0, 300, {"stop@120", "start@200"}, "t1@50 t2@100 t3@250 t4@300"},
        TimerCase{"reset clears the count", 50, 0, 300, {"reset@120", "start@200"}, "t1@50 t2@100 t1@250 t2@300"}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "one shot"
      // becomes "one_shot". Two cases must not end up with the same name.
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(TimerTest, DelayChangeWhileRunningRestartsFromNow) {
  VirtualScheduler sched;
  Trace trace(sched);
  Timer timer(100, 0);
  timer.addEventListener(Timer::TIMER, [&](Event&) { trace.add("t"); });
  timer.start();
  sched.advance(150);
  // At 150 the next tick was due at 200. The new delay counts from the change, giving 180 and 210,
  // and 240 lies past the end at 220.
  timer.setDelay(30);
  sched.advance(70);
  EXPECT_EQ(trace.text, "t@100 t@180 t@210");
}

TEST(TimerTest, ATimerDestroyedByItsOwnListenerStopsCleanly) {
  VirtualScheduler sched;
  auto timer = std::make_unique<Timer>(10, 0);
  int ticks = 0;
  timer->addEventListener(Timer::TIMER, [&](Event&) {
    ++ticks;
    // This is the unique_ptr's reset, not Timer::reset(): it destroys the Timer while that is
    // still dispatching. The listener touches nothing it captured after this line.
    timer.reset();  // the owner disposes the timer from inside its tick
  });
  timer->start();
  sched.advance(100);
  EXPECT_EQ(ticks, 1);
}

TEST(TimerTest, RestartAfterCompletionCountsAgain) {
  VirtualScheduler sched;
  Timer timer(10, 2);
  int completes = 0;
  timer.addEventListener(Timer::TIMER_COMPLETE, [&](Event&) { ++completes; });
  timer.start();
  sched.advance(50);
  // The first run completed at 20. Starting again counts from zero, so the second run ticks at 60
  // and 70 and the count ends at 2, not 4.
  timer.start();
  sched.advance(50);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(timer.currentCount(), 2);
  EXPECT_FALSE(timer.running());
}

}  // namespace
}  // namespace vt
