/*
 * Counts whole milliseconds since construction on the steady clock, which changes to the system
 * time do not move; fractions are dropped.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace vt {

static std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

RealClock::RealClock() : _startNs(steadyNs()) {}

Millis RealClock::now() const { return (steadyNs() - _startNs) / 1'000'000; }

}  // namespace vt
