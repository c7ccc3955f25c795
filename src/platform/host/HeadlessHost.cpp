#include "platform/host/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <thread>


namespace vt {

namespace {

std::unique_ptr<Scheduler> makeScheduler(bool realTime) {
  if (realTime) return std::make_unique<Scheduler>(std::make_unique<RealClock>());
  return std::make_unique<VirtualScheduler>();
}

}  // namespace

HeadlessHost::HeadlessHost(bool realTime) : Host(makeScheduler(realTime), false), _realTime(realTime) {}

int HeadlessHost::run(const Script& script) {
  std::optional<Millis> length = script.length();
  if (!length && !_realTime) length = 0;
  if (!armScript(script, length)) return 1;
  runUntil(length ? std::optional<Millis>(later(scheduler().now(), *length)) : std::nullopt);
  close();
  if (scriptFailed()) return 1;
  return lifecycle().exitRequested().value_or(0);
}

void HeadlessHost::runUntil(std::optional<Millis> end) {
  Scheduler& sched = scheduler();
  while (!lifecycle().exitRequested()) {
    beforeTick();
    const Millis now = sched.now();
    const Millis wake = std::max(now, sched.nextWakeTime());
    const bool last = end && wake > *end;
    const Millis until = last ? *end : wake;
    if (_realTime) {
      if (until > now) std::this_thread::sleep_for(std::chrono::milliseconds(until - now));
    } else {
      static_cast<VirtualScheduler&>(sched).virtualClock().set(until);
    }
    if (last) return;
    sched.tick();
  }
}

}  // namespace vt
