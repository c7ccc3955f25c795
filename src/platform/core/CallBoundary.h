#pragma once
#include <functional>
#include <string>

namespace vt {

// Where a call from outside the game into it ends when it fails: the scheduler's callbacks and every
// notice a host hands to the game (clicks, keys, focus and closing, scripted steps) go through it.
// A FatalError was reported where it was thrown; any other exception is reported here, with its
// message, through the failure reporter. Either way the call ends there and the caller goes on, so
// the game can show its error screen and keep what it stored. Returns false when the call failed.
bool callGuarded(const std::function<void()>& call);

// Who hears of a failure that escaped a call without being reported (the application answers with
// its fatal-error screen). With none set, the failure is logged. A reporter that fails in turn is
// logged and otherwise ignored. Returns the reporter it replaces.
using FailureReporter = std::function<void(const std::string& message)>;
FailureReporter setFailureReporter(FailureReporter reporter);

}  // namespace vt
