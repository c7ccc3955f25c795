/*
 * Stops exceptions at the edge of a call and turns them into a false result. Except for
 * FatalError, each failure goes to one process-wide reporter, or to the log when none is set.
 */
#include "platform/core/CallBoundary.h"

#include <exception>
#include <utility>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {

namespace {

FailureReporter& installedReporter() {
  // Built on first use, so a reporter can be set even during static initialization.
  static FailureReporter installed;
  return installed;
}

void report(const std::string& message) {
  if (!installedReporter()) {
    log("Unexpected failure: " + message);
    return;
  }
  // report runs inside callGuarded's handlers, where a second exception would escape to the
  // caller.
  try {
    installedReporter()(message);
  } catch (const std::exception& error) {
    log("Unexpected failure: " + message + "; reporting it failed too: " + error.what());
  } catch (...) {
    log("Unexpected failure: " + message + "; reporting it failed too");
  }
}

}  // namespace

bool callGuarded(const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const FatalError&) {
    // Reported already by whoever threw it.
  } catch (const std::exception& error) {
    report(error.what());
  } catch (...) {
    report("an unknown exception");
  }
  return false;
}

FailureReporter setFailureReporter(FailureReporter reporter) {
  return std::exchange(installedReporter(), std::move(reporter));
}

}  // namespace vt
