#include "app/log/Loging.h"

#include "app/events/FatalErrorEvent.h"
#include "platform/core/CallBoundary.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {

void Loging::log(const std::string& message) { vt::log(message); }

void Loging::logIf(bool flag, const std::string& message) {
  if (flag) log(message);
}

void Loging::assertTrue(bool test, const std::string& message) {
  if (!test) fail(message);
}

void Loging::fail(const std::string& message) {
  report(message);
  throw FatalError(message);
}

void Loging::report(const std::string& message) {
  log(FAIL_MARK + message);
  FatalErrorEvent event(message);
  errorReporter().dispatchEvent(event);
}

namespace {
// Wherever the application runs, a failure that nothing reported reaches its error reporter.
const bool FAILURES_REPORTED = (setFailureReporter(&Loging::report), true);
}  // namespace

EventDispatcher& Loging::errorReporter() {
  static EventDispatcher reporter;
  return reporter;
}

}  // namespace vt
