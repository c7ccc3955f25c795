#include "platform/host/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Log.h"

namespace vt {

namespace {

std::unique_ptr<Scheduler> makeScheduler(bool realTime) {
  if (realTime) return std::make_unique<Scheduler>(std::make_unique<RealClock>());
  return std::make_unique<VirtualScheduler>();
}

std::optional<Millis> lastStep(const HeadlessHost::Script& script) {
  std::optional<Millis> last;
  auto note = [&](Millis at) { last = std::max(last.value_or(0), at); };
  for (const auto& s : script.screenshots) note(s.at);
  for (const auto& c : script.clicks) note(c.at);
  for (const auto& k : script.keys) note(k.at + HeadlessHost::KEY_HOLD_MS);
  return last;
}

}  // namespace

HeadlessHost::HeadlessHost(bool realTime) : Host(makeScheduler(realTime), false), _realTime(realTime) {}

int HeadlessHost::run(const Script& script) {
  std::optional<Millis> end = script.runMs ? script.runMs : lastStep(script);
  if (!end && !_realTime) end = 0;
  if (!arm(script, end)) return 1;
  runUntil(end);
  lifecycle().close();
  if (_stepFailed) return 1;
  return lifecycle().exitRequested().value_or(0);
}

bool HeadlessHost::arm(const Script& script, std::optional<Millis> end) {
  const Millis start = scheduler().now();
  auto at = [&](Millis when, Scheduler::Callback step) { scheduler().schedule(when - start, std::move(step)); };
  for (const auto& shot : script.screenshots) {
    if (end && shot.at > *end) {
      log("The screenshot \"" + shot.file + "\" at " + std::to_string(shot.at) + " ms falls after the end of the run");
      _stepFailed = true;
      continue;
    }
    at(shot.at, [this, file = shot.file] { _stepFailed |= !writeScreenshot(file); });
  }
  for (const auto& click : script.clicks) {
    at(click.at, [this, click] {
      pointer(PointerAction::Down, click.x, click.y);
      pointer(PointerAction::Up, click.x, click.y);
    });
  }
  for (const auto& key : script.keys) {
    const auto codes = keyCodesForName(key.key);
    if (!codes) {
      log("Unknown key \"" + key.key + "\": give one character or Back, Escape, Enter, Space, Backspace, Tab");
      return false;
    }
    at(key.at, [this, codes] { this->key(true, *codes); });
    at(key.at + KEY_HOLD_MS, [this, codes] { this->key(false, *codes); });
  }
  return true;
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
