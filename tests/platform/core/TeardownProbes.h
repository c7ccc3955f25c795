#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/CallBoundary.h"
#include "platform/core/Scheduler.h"

namespace vt {

// Runs its action when it dies, the way a game object's destructor calls back into the loop.
struct OnEnd {
  explicit OnEnd(std::function<void()> action) : action(std::move(action)) {}
  ~OnEnd() { action(); }
  std::function<void()> action;
};

// Whether a scheduler is installed at this moment, as words for a trace.
inline std::string schedulerState() { return Scheduler::installed() ? "scheduler installed" : "scheduler gone"; }

// Records what the failure reporter hears while it lives, then gives back the reporter it found.
struct ReportedFailures {
  ReportedFailures()
      : _found(setFailureReporter([this](const std::string& message) { messages.push_back(message); })) {}
  ~ReportedFailures() { setFailureReporter(std::move(_found)); }
  ReportedFailures(const ReportedFailures&) = delete;
  ReportedFailures& operator=(const ReportedFailures&) = delete;
  std::vector<std::string> messages;

 private:
  FailureReporter _found;
};

}  // namespace vt
