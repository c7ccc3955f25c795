/*
 * Runs the game's loop on a clock: a tick reads the time once, fires due timers, runs at most one
 * frame, frees kept objects and then renders. Timers live in a map ordered by due time and
 * sequence, with a second map from handle to key, and both must change together. Callbacks and
 * destructors may call back in at nearly every step, so work is moved out of the members before it
 * is run or destroyed.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/CallBoundary.h"
#include "platform/core/Log.h"

namespace vt {

Scheduler* Scheduler::_current = nullptr;

Scheduler::Scheduler(std::unique_ptr<Clock> clock) : _clock(std::move(clock)), _frameBase(_clock->now()) {}

Scheduler::~Scheduler() { shutDown(); }

Scheduler& Scheduler::current() {
  if (!_current) throw std::logic_error("no scheduler is installed");
  return *_current;
}

void Scheduler::install() {
  // An ended scheduler stays out, and installing the current one again would make it its own
  // predecessor.
  if (_current == this || ended()) return;
  _previous = _current ? _current->_self : nullptr;
  _current = this;
}

void Scheduler::shutDown() {
  _render = nullptr;
  // What goes now was armed on this scheduler: it is the current one while it drops all that.
  const std::shared_ptr<Scheduler* const> before = _current ? _current->_self : nullptr;
  _current = this;
  int rounds = 0;
  while (dropEverything()) {
    if (++rounds < SHUTDOWN_ROUNDS) continue;
    log("The scheduler's teardown stopped after " + std::to_string(SHUTDOWN_ROUNDS) +
        " rounds: what it dropped kept arming more; the rest is dropped unrun");
    break;
  }
  // The cell behind `before` reads null if that scheduler ended during the rounds, so a dead one
  // is not put back.
  const bool wasCurrent = before && *before == this;
  _current = wasCurrent ? (_previous ? *_previous : nullptr) : (before ? *before : nullptr);
  *_self = nullptr;
}

bool Scheduler::dropEverything() {
  // Taken out first, so that what runs while they are destroyed finds consistent tables.
  std::map<TimerKey, std::pair<Handle, Callback>> timers;
  timers.swap(_timers);
  _timerKeys.clear();
  std::vector<std::shared_ptr<FrameListener>> listeners;
  listeners.swap(_frameListeners);
  // A frame in progress iterates over its own copy of the list, and this flag stops it calling the
  // rest.
  for (const auto& listener : listeners) listener->removed = true;
  std::vector<std::shared_ptr<void>> kept;
  kept.swap(_kept);
  // The locals die after this result is worked out, so whatever their destructors arm is found by
  // the next round.
  return !timers.empty() || !listeners.empty() || !kept.empty();
}

Scheduler::Handle Scheduler::schedule(Millis delay, Callback callback) {
  const TimerKey key{later(now(), delay), _nextSequence++};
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
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(framesPerSecond > 0)) return;
  _frameRate = framesPerSecond;
  _frameBase = now();
  _framesSinceBase = 0;
}

void Scheduler::keepAlive(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }

Millis Scheduler::frameTime(std::uint64_t index) const {
  // Computed from the index, so rounding does not add up: at 30 fps the boundaries fall 33, 66 and
  // 100 ms after the base.
  return _frameBase + static_cast<Millis>(std::floor(static_cast<double>(index) * 1000.0 / _frameRate));
}

void Scheduler::fireDueTimers(Millis now) {
  // Timers armed from here on belong to a later tick.
  const std::uint64_t armedBefore = _nextSequence;
  while (!_timers.empty()) {
    auto first = _timers.begin();
    if (first->first.due > now || first->first.sequence >= armedBefore) break;
    // Both entries go before the call, so a callback that cancels its own handle finds nothing to
    // erase.
    Callback callback = std::move(first->second.second);
    _timerKeys.erase(first->second.first);
    _timers.erase(first);
    callGuarded(callback);
  }
}

bool Scheduler::runFrameIfDue(Millis now) {
  // At 30 fps from base 0, with one frame run, a tick at 150 moves the index from 1 to 4 (133 ms),
  // and the next frame is due at 166.
  if (now < frameTime(_framesSinceBase + 1)) return false;
  // A late tick runs one frame, not a burst of catch-up frames.
  while (frameTime(_framesSinceBase + 1) <= now) ++_framesSinceBase;
  ++_frameCount;
  const auto snapshot = _frameListeners;
  for (const auto& listener : snapshot)
    if (!listener->removed) callGuarded(listener->callback);
  return true;
}

void Scheduler::releaseKeptObjects() {
  // Freeing an object may keep further objects alive; free until nothing is left.
  while (!_kept.empty()) {
    // Destructors that keep more objects append to the emptied member, not to the vector being
    // destroyed.
    std::vector<std::shared_ptr<void>> batch;
    batch.swap(_kept);
  }
}

void Scheduler::tick() {
  const Millis time = now();
  fireDueTimers(time);
  const bool frame = runFrameIfDue(time);
  releaseKeptObjects();
  if (frame && _render) callGuarded(_render);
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
  const Millis target = later(now(), ms);
  for (;;) {
    // An overdue wake time is raised to the present, so the clock is not set back.
    const Millis wake = std::max(nextWakeTime(), now());
    if (wake > target) break;
    virtualClock().set(wake);
    tick();
  }
  virtualClock().set(target);
}

}  // namespace vt
