/*
 * Checks how Loging reports a failure: it writes a marked log line, raises a fatal-error event on
 * a shared reporter and then throws FatalError. LogCapture collects the lines and FatalRecorder
 * the events, so both must exist before the call under test. The conditional and debug variants
 * are checked by what they leave in the log.
 */
#include "app/log/Loging.h"

#include <gtest/gtest.h>

#include "app/events/FatalErrorEvent.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

// Records the messages of "FATAL_ERROR" raised on the reporter during its lifetime.
struct FatalRecorder {
  std::vector<std::string> messages;
  FatalRecorder() {
    Loging::errorReporter().addEventListener(
        FatalErrorEvent::FATAL_ERROR, [this](Event& e) { messages.push_back(e.as<FatalErrorEvent>().message()); },
        {this, "test"});
  }
  // The reporter is shared and outlives the recorder, while the listener holds a pointer to it;
  // left registered, the next failure would write into a destroyed vector.
  ~FatalRecorder() { Loging::errorReporter().removeListenersOf(this); }
};

TEST(LogingTest, FailLogsRaisesThenThrows) {
  struct Case {
    std::string message;
    std::string line;
  };
  // The eight exclamation marks belong to the log line only; the event carries the bare message.
  // An empty message is still logged and raised.
  const Case cases[] = {{"", "!!!!!!!!"}, {"Missing asset MainSlots spin", "!!!!!!!!Missing asset MainSlots spin"}};
  for (const auto& c : cases) {
    // Both recorders are made anew for each case, so the exact comparisons below see one failure
    // and not the sum of them.
    LogCapture logs;
    FatalRecorder fatal;
    EXPECT_THROW(Loging::fail(c.message), FatalError);
    EXPECT_EQ(logs.lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(fatal.messages, std::vector<std::string>{c.message});
  }
}

TEST(LogingTest, AssertFailsOnlyOnFalse) {
  LogCapture logs;
  FatalRecorder fatal;
  Loging::assertTrue(true, "fine");
  EXPECT_TRUE(logs.lines().empty());
  EXPECT_TRUE(fatal.messages.empty());
  EXPECT_THROW(Loging::assertTrue(false, "broken"), FatalError);
  EXPECT_EQ(fatal.messages, std::vector<std::string>{"broken"});
}

TEST(LogingTest, LogIfAndDebugLog) {
  LogCapture logs;
  Loging::logIf(false, "hidden");
  Loging::logIf(true, "shown");
  Loging::debugLog("never");
  Loging::debugLogIf(true, "never");
  // The whole log is compared, so this also proves that the debug calls wrote nothing, even with a
  // true condition.
  EXPECT_EQ(logs.lines(), std::vector<std::string>{"shown"});
  EXPECT_EQ(Loging::getStackTrace(), "No Stack");
}

}  // namespace
}  // namespace vt
