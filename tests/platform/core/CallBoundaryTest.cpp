/*
 * Checks that an exception ends only the call it was thrown in, and that its message reaches the
 * failure reporter or, failing that, the log. The first tests go through callGuarded directly, the
 * last through the scheduler's timers, frame listeners and render hook. The reporter is shared by
 * the whole process, so probes have to put back what they replace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TeardownProbes.h"
#include "platform/core/CallBoundary.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

class CallBoundaryTest : public ::testing::Test {
 protected:
  // Takes over as reporter for the length of a test. It must stay declared before `reported`,
  // which refers into it.
  ReportedFailures failures;
  std::vector<std::string>& reported = failures.messages;
};

TEST_F(CallBoundaryTest, EachKindOfFailureEndsTheCallAndOnlyUnreportedOnesAreReported) {
  struct Case {
    const char* name;
    std::function<void()> call;
    bool succeeds;
    std::vector<std::string> reported;
  };
  // A FatalError counts as shown to the user already, so it ends the call without a second report.
  // What is not a std::exception has no message and gets a fixed text.
  const std::vector<Case> cases = {
      {"no failure", [] {}, true, {}},
      {"reported already", [] { throw FatalError("shown"); }, false, {}},
      {"a number conversion", [] { (void)std::stoi("x"); }, false, {"stoi"}},
      {"an index", [] { throw std::out_of_range("index 7"); }, false, {"index 7"}},
      {"not an exception class", [] { throw 42; }, false, {"an unknown exception"}},
  };
  for (const Case& c : cases) {
    reported.clear();
    EXPECT_EQ(callGuarded(c.call), c.succeeds) << c.name;
    EXPECT_EQ(reported, c.reported) << c.name;
  }
}

TEST_F(CallBoundaryTest, AReporterThatFailsIsLoggedAndTheCallerGoesOn) {
  LogCapture logs;
  // Replaces the fixture's reporter. Its own exception must not leave callGuarded, and both
  // messages go to the log.
  setFailureReporter([](const std::string&) { throw std::runtime_error("panel broken"); });
  EXPECT_FALSE(callGuarded([] { throw std::out_of_range("index 7"); }));
  EXPECT_TRUE(logs.contains("index 7")) << "the failure itself is not lost";
  EXPECT_TRUE(logs.contains("panel broken"));

  setFailureReporter(nullptr);
  // Without this, lines of the first half would still be in the capture.
  logs.clear();
  EXPECT_FALSE(callGuarded([] { throw std::out_of_range("index 8"); }));
  EXPECT_TRUE(logs.contains("index 8")) << "without a reporter the failure is logged";
}

// A test's probe of the reporter gives back the reporter it found when it ends, not none: the
// application's own reporter (or an outer probe's) hears the failures after it.
TEST(ReportedFailuresTest, AProbeRestoresTheReporterItFound) {
  ReportedFailures outer;
  {
    ReportedFailures inner;
    callGuarded([] { throw std::out_of_range("inside"); });
    EXPECT_EQ(inner.messages, std::vector<std::string>{"inside"});
  }
  // That `outer` ends with this message alone also shows it did not hear "inside" while the inner
  // probe was in place.
  callGuarded([] { throw std::out_of_range("after"); });
  EXPECT_EQ(outer.messages, std::vector<std::string>{"after"});
}

TEST_F(CallBoundaryTest, AnyExceptionEndsOnlyTheFailingCallbackOfTheLoop) {
  VirtualScheduler sched;
  std::vector<std::string> ran;
  sched.schedule(1, [&] {
    ran.push_back("timer");
    throw std::out_of_range("timer's index");
  });
  sched.schedule(1, [&] { ran.push_back("next timer"); });
  sched.addFrameListener([&] {
    ran.push_back("frame");
    throw std::invalid_argument("frame's argument");
  });
  sched.addFrameListener([&] { ran.push_back("next frame listener"); });
  sched.setRenderHook([&] {
    ran.push_back("render");
    throw std::length_error("render's length");
  });
  // Long enough for both timers and exactly one game frame. Each failing callback is followed by
  // one that must still run, and the render hook comes last.
  sched.advance(40);
  EXPECT_EQ(ran, (std::vector<std::string>{"timer", "next timer", "frame", "next frame listener", "render"}));
  EXPECT_EQ(reported, (std::vector<std::string>{"timer's index", "frame's argument", "render's length"}));
}

}  // namespace
}  // namespace vt
