#include "platform/host/HeadlessHost.h"

#include "platform/host/StopSignals.h"

namespace vt {

HeadlessHost::HeadlessHost(bool realTime) : Host(makeScheduler(realTime), false), _realTime(realTime) {}

int HeadlessHost::run(const Script& script) {
  std::optional<Millis> length = script.length();
  if (!length && !_realTime) length = 0;
  return playScript(script, length);
}

void HeadlessHost::runUntil(std::optional<Millis> end) { playUntil(end); }

// Nothing but a stop signal comes in without a window.
void HeadlessHost::waitForInput(Millis ms) {
  if (ms > 0) StopSignals::waitFor(ms);
}

}  // namespace vt
