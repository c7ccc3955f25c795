/*
 * Follows a host through its end and through failures of the game it runs. The teardown tests
 * place probes in the listeners and timers that own the game, and read the order of destruction
 * from a shared list of notes. The boundary tests let a listener throw inside a call the host
 * makes, then expect one reported message and a host that still runs. The last tests cover the
 * back key when the game fails, and a key scripted at the very end of time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TeardownProbes.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace vt {
namespace {

// A game in the shape of the real one: it disposes itself when it leaves the stage, runs a timer,
// and a celebration holds it from a pending timer of the scheduler.
struct FakeGame {
  FakeGame(HeadlessHost& host, std::vector<std::string>& heard) {
    auto root = std::make_shared<Container>();
    auto timer = std::make_shared<Timer>(50);
    timer->start();
    // The probe's function owns the timer, so the timer keeps running until the probe goes and
    // stops it.
    auto end = std::make_shared<OnEnd>([&heard, timer] {
      heard.push_back("game gone, " + schedulerState());
      timer->stop();
    });
    // Once the root has left the stage, the scheduler also holds the probe, so "game gone" can
    // only be noted when both the scheduler and this listener have let go.
    root->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&heard, end](Event&) {
      heard.push_back("game disposed, " + schedulerState());
      Scheduler::current().keepAlive(end);
    });
    host.stage().addChild(root);
    // The run lasts 200 ms, so this timer is still pending at the teardown. It owns the root, and
    // taking the root off the stage is therefore not enough to free it.
    host.scheduler().schedule(60000, [root] {});
    // The stage's own listener goes with the stage.
    host.stage().addEventListener("never", [o = std::make_shared<OnEnd>([&heard] {
      heard.push_back("stage gone, " + schedulerState());
    })](Event&) {});
  }
};

TEST(HostTeardownTest, TheGameIsDisposedAndFreedWhileTheSchedulerRunsAndTheStageGoesLast) {
  // Declared outside the block because the probes still write to it while the host is being
  // destroyed.
  std::vector<std::string> heard;
  {
    HeadlessHost host;
    FakeGame game(host, heard);
    HeadlessHost::Script script;
    script.runMs = 200;
    EXPECT_EQ(host.run(script), 0);
    // Noted before the block ends: the run itself leaves the game alone, and the host's
    // destruction disposes it.
    heard.push_back("run over");
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"run over", "game disposed, scheduler installed",
                                             "game gone, scheduler installed", "stage gone, scheduler gone"}));
}

TEST(HostTeardownTest, InputStopsAtTheTeardown) {
  HeadlessHost host;
  std::vector<std::string> heard;
  host.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { heard.push_back("pointer"); });
  host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { heard.push_back("key"); });
  for (const auto* type : {&AppLifecycle::DEACTIVATE, &AppLifecycle::EXITING, &AppKeyEvent::KEY_DOWN})
    host.lifecycle().addEventListener(*type, [&heard](Event& e) { heard.push_back(e.type()); });
  // The host object stays in scope after this, so the calls below reach a host that is already
  // torn down.
  host.shutDown();
  host.pointer(PointerAction::Down, 10, 10);
  host.key(true, {'S', 'S'});
  host.focus(false);
  host.close();
  EXPECT_TRUE(host.inputStopped());
  EXPECT_EQ(heard, std::vector<std::string>{});
  EXPECT_EQ(Scheduler::installed(), nullptr);
}

// Each call a host makes into the game, with a listener that fails inside it.
struct BoundaryCase {
  const char* name;
  // Adds a listener that calls fail; the call below then makes the host raise the event that
  // listener waits for.
  std::function<void(HeadlessHost&, std::function<void()> fail)> listen;
  std::function<void(HeadlessHost&)> call;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.name; }

class HostBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {
 protected:
  // As a fixture member it is built before the test's host and destroyed after it.
  ReportedFailures failures;
};

TEST_P(HostBoundaryTest, AFailureInsideTheGameIsReportedAndTheHostGoesOn) {
  HeadlessHost host;
  GetParam().listen(host, [] { throw std::out_of_range("index 12"); });
  GetParam().call(host);
  EXPECT_EQ(failures.messages, std::vector<std::string>{"index 12"});
  // The host is still there to take the next call; a run ends as usual.
  HeadlessHost::Script script;
  script.runMs = 100;
  EXPECT_EQ(host.run(script), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, HostBoundaryTest,
    ::testing::Values(
        BoundaryCase{"Click",
                     [](HeadlessHost& host, std::function<void()> fail) {
                       host.stage().addEventListener(MouseEvent::MOUSE_DOWN, [fail](Event&) { fail(); });
                     },
                     [](HeadlessHost& host) { host.pointer(PointerAction::Down, 10, 10); }},
        BoundaryCase{"KeyOnTheStage",
                     [](HeadlessHost& host, std::function<void()> fail) {
                       host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [fail](Event&) { fail(); });
                     },
                     [](HeadlessHost& host) { host.key(true, {'S', 'S'}); }},
        BoundaryCase{"KeyOnTheLifecycle",
                     [](HeadlessHost& host, std::function<void()> fail) {
                       // The same key press as in the case before, which shows that one press
                       // reaches both the stage and the lifecycle.
                       host.lifecycle().addEventListener(AppKeyEvent::KEY_DOWN, [fail](Event&) { fail(); });
                     },
                     [](HeadlessHost& host) { host.key(true, {'S', 'S'}); }},
        BoundaryCase{"FocusLost",
                     [](HeadlessHost& host, std::function<void()> fail) {
                       host.lifecycle().addEventListener(AppLifecycle::DEACTIVATE, [fail](Event&) { fail(); });
                     },
                     [](HeadlessHost& host) { host.focus(false); }},
        BoundaryCase{"ScriptedStep",
                     [](HeadlessHost& host, std::function<void()> fail) {
                       // Waits for the release, so the failure comes in the second half of the
                       // scripted click at (10, 10), 20 ms into the run.
                       host.stage().addEventListener(MouseEvent::MOUSE_UP, [fail](Event&) { fail(); });
                     },
                     [](HeadlessHost& host) {
                       HeadlessHost::Script script;
                       script.clicks = {{10, 10, 20}};
                       // A game failure during a step is not a failed step: the status stays 0.
                       EXPECT_EQ(host.run(script), 0);
                     }}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

// A failure in a stage listener of the back key, and one as the game says goodbye: the back key
// still ends the run.
TEST(HostBoundaryTest2, TheBackKeyEndsTheRunThroughFailuresOfTheGame) {
  struct Case {
    const char* type;
    bool onStage;
  };
  for (const Case& c : {Case{KeyboardEvent::KEY_DOWN, true}, Case{AppLifecycle::EXITING.c_str(), false}}) {
    ReportedFailures failures;
    HeadlessHost host;
    // The cast gives both branches a common type, since a conditional cannot pick between two
    // unrelated class references.
    EventDispatcher& target = c.onStage ? static_cast<EventDispatcher&>(host.stage()) : host.lifecycle();
    target.addEventListener(c.type, [](Event&) { throw std::out_of_range("index 3"); });
    HeadlessHost::Script script;
    script.runMs = 60000;
    script.keys = {{"Back", 250}};
    EXPECT_EQ(host.run(script), 0) << c.type;
    EXPECT_EQ(host.lifecycle().exitRequested(), 0) << c.type;
    // Ending at 250 and not at 60000 shows that the key ended the run, whichever listener threw.
    EXPECT_EQ(host.scheduler().now(), 250) << c.type;
    EXPECT_EQ(failures.messages, std::vector<std::string>{"index 3"}) << c.type;
  }
}

TEST(HostScriptTest, KeysAtTheEndOfTimeDoNotOverflow) {
  HeadlessHost host;
  HeadlessHost::Script script;
  // A key is released KEY_HOLD_MS after its press, and that sum would pass END_OF_TIME here, so
  // the script's length has to stop at END_OF_TIME.
  script.keys = {{"Escape", END_OF_TIME}};
  EXPECT_EQ(script.length(), END_OF_TIME);
  script.runMs = 1000;
  // The key lies beyond the 1000 ms of the run and is left unplayed without making the run fail,
  // unlike a screenshot due after the end.
  EXPECT_EQ(host.run(script), 0);
  EXPECT_EQ(host.scheduler().now(), 1000);
}

}  // namespace
}  // namespace vt
