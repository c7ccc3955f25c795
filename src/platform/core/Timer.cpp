/*
 * Keeps at most one scheduler callback armed: start() arms it, the callback runs expire(), and
 * expire() arms the next period before raising its events, so listeners can already stop or retime
 * it.
 */
#include "platform/core/Timer.h"

namespace vt {

Timer::Timer(Millis delay, int repeatCount) : _delay(delay), _repeatCount(repeatCount) {}

Timer::~Timer() {
  *_alive = false;
  stop();
}

void Timer::start() {
  if (_running) return;
  if (_repeatCount > 0 && _currentCount >= _repeatCount) _currentCount = 0;
  _running = true;
  arm(_delay);
}

void Timer::stop() {
  _scheduler.cancel(_handle);
  _handle = 0;
  _running = false;
}

void Timer::reset() {
  stop();
  _currentCount = 0;
}

void Timer::setRepeatCount(int count) {
  _repeatCount = count;
  if (_running && _repeatCount > 0 && _currentCount >= _repeatCount) stop();
}

void Timer::setDelay(Millis delay) {
  _delay = delay;
  if (!_running) return;
  _scheduler.cancel(_handle);
  arm(_delay);
}

void Timer::arm(Millis delay) {
  _scheduler = SchedulerRef::current();
  std::weak_ptr<bool> alive = _alive;
  _handle = _scheduler->schedule(delay, [this, alive] {
    auto flag = alive.lock();
    if (flag && *flag) expire();
  });
}

void Timer::expire() {
  // The armed callback has just run, so its handle is dropped before a listener can call stop()
  // and cancel it.
  _handle = 0;
  ++_currentCount;
  const bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
  if (last)
    _running = false;
  else
    arm(_delay);
  // This copy outlives the timer: if a listener destroyed it, the flag is read without touching a
  // member. A listener that restarted the timer suppresses the completion event.
  auto alive = _alive;
  Event tick(TIMER);
  dispatchEvent(tick);
  if (!*alive || !last || _running) return;
  Event complete(TIMER_COMPLETE);
  dispatchEvent(complete);
}

}  // namespace vt
