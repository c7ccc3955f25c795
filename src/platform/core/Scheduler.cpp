#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {

Scheduler* Scheduler::_current = nullptr;

Scheduler::Scheduler(std::unique_ptr<Clock> clock) : _clock(std::move(clock)), _frameBase(_clock->now()) {}

Scheduler::~Scheduler() {
  // What the pending timers, the frame listeners and the kept objects hold is freed while this
  // scheduler is still the current one: a game torn down with them may stop its own timers as it
  // goes. Freeing them may arm or keep more; free until nothing is left (a few rounds at most).
  Scheduler* const before = _current;
  _current = this;
  for (int round = 0; round < 64 && (!_timers.empty() || !_frameListeners.empty() || !_kept.empty()); ++round) {
    auto timers = std::move(_timers);
    auto listeners = std::move(_frameListeners);
    _timers.clear();
    _timerKeys.clear();
    _frameListeners.clear();
    timers.clear();
    listeners.clear();
    releaseKeptObjects();
  }
  _current = before == this ? _previous : before;
}

Scheduler& Scheduler::current() {
  if (!_current) throw std::logic_error("no scheduler is installed");
  return *_current;
}

void Scheduler::install() {
  if (_current == this) return;
  _previous = _current;
  _current = this;
}

Scheduler::Handle Scheduler::schedule(Millis delay, Callback callback) {
  const TimerKey key{now() + std::max<Millis>(delay, 0), _nextSequence++};
  const Handle handle = key.sequence;
  _timers.emplace(key, std::make_pair(handle, std::move(callback)));
  _timerKeys.emplace(handle, key);
  return handle;
}

void Scheduler::cancel(Handle handle) {
  auto found = _timerKeys.find(handle);
  if (found == _timerKeys.end()) return;
  _timers.erase(found->second);
  _timerKeys.erase(found);
}

Scheduler::Handle Scheduler::addFrameListener(Callback callback) {
  const Handle handle = _nextSequence++;
  _frameListeners.push_back(std::make_shared<FrameListener>(FrameListener{handle, std::move(callback)}));
  return handle;
}

void Scheduler::removeFrameListener(Handle handle) {
  std::erase_if(_frameListeners, [&](const std::shared_ptr<FrameListener>& listener) {
    if (listener->handle != handle) return false;
    listener->removed = true;
    return true;
  });
}

void Scheduler::setFrameRate(double framesPerSecond) {
  if (!(framesPerSecond > 0)) return;
  _frameRate = framesPerSecond;
  _frameBase = now();
  _framesSinceBase = 0;
}

void Scheduler::keepAlive(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }

void Scheduler::guarded(const Callback& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    // Already reported by whoever threw it; this callback simply ends here.
  }
}

Millis Scheduler::frameTime(std::uint64_t index) const {
  return _frameBase + static_cast<Millis>(std::floor(static_cast<double>(index) * 1000.0 / _frameRate));
}

void Scheduler::fireDueTimers(Millis now) {
  // Timers armed from here on belong to a later tick.
  const std::uint64_t armedBefore = _nextSequence;
  while (!_timers.empty()) {
    auto first = _timers.begin();
    if (first->first.due > now || first->first.sequence >= armedBefore) break;
    Callback callback = std::move(first->second.second);
    _timerKeys.erase(first->second.first);
    _timers.erase(first);
    guarded(callback);
  }
}

bool Scheduler::runFrameIfDue(Millis now) {
  if (now < frameTime(_framesSinceBase + 1)) return false;
  // A late tick runs one frame, not a burst of catch-up frames.
  while (frameTime(_framesSinceBase + 1) <= now) ++_framesSinceBase;
  ++_frameCount;
  const auto snapshot = _frameListeners;
  for (const auto& listener : snapshot)
    if (!listener->removed) guarded(listener->callback);
  return true;
}

void Scheduler::releaseKeptObjects() {
  // Freeing an object may keep further objects alive; free until nothing is left.
  while (!_kept.empty()) {
    std::vector<std::shared_ptr<void>> batch;
    batch.swap(_kept);
  }
}

void Scheduler::tick() {
  const Millis time = now();
  fireDueTimers(time);
  const bool frame = runFrameIfDue(time);
  releaseKeptObjects();
  if (frame && _render) guarded(_render);
}

Millis Scheduler::nextWakeTime() const {
  // Objects waiting for disposal make the next tick due at once.
  if (!_kept.empty()) return now();
  Millis wake = frameTime(_framesSinceBase + 1);
  if (!_timers.empty()) wake = std::min(wake, _timers.begin()->first.due);
  return wake;
}

VirtualScheduler::VirtualScheduler() : Scheduler(std::make_unique<VirtualClock>()) { install(); }

void VirtualScheduler::advance(Millis ms) {
  const Millis target = now() + std::max<Millis>(ms, 0);
  for (;;) {
    const Millis wake = std::max(nextWakeTime(), now());
    if (wake > target) break;
    virtualClock().set(wake);
    tick();
  }
  virtualClock().set(target);
}

}  // namespace vt
