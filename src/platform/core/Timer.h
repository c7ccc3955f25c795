#pragma once
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/SchedulerRef.h"

namespace vt {

// A one-shot or repeating timer on the current scheduler. Each expiry raises "timer"; after the
// last of `repeatCount` expiries (0 repeats forever) it stops and raises "timerComplete".
class Timer : public EventDispatcher {
 public:
  static inline const std::string TIMER = "timer";
  static inline const std::string TIMER_COMPLETE = "timerComplete";

  explicit Timer(Millis delay, int repeatCount = 0);
  ~Timer() override;

  void start();
  // Stops the timer; the count so far is kept.
  void stop();
  // Stops the timer and sets the count back to zero.
  void reset();

  bool running() const { return _running; }
  int currentCount() const { return _currentCount; }
  int repeatCount() const { return _repeatCount; }
  void setRepeatCount(int count);
  Millis delay() const { return _delay; }
  // A running timer starts a new period of the new length from now.
  void setDelay(Millis delay);

 private:
  void arm(Millis delay);
  void expire();

  Millis _delay;
  int _repeatCount;
  int _currentCount = 0;
  bool _running = false;
  SchedulerRef _scheduler;
  Scheduler::Handle _handle = 0;
  // Shared with the armed callback, so that a timer destroyed by its own listener is noticed.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vt
