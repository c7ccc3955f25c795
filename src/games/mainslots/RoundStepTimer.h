#pragma once
#include <functional>
#include <memory>

#include "platform/core/Timer.h"

namespace vt {

// A reusable one-shot wait that carries one waiting step at a time: arming it again replaces the
// step still waiting. A step always runs from a timer tick, so a wait of 0 ms ends after the
// current call has returned, never inside it.
class RoundStepTimer {
 public:
  using Step = std::function<void()>;

  RoundStepTimer();
  ~RoundStepTimer();
  RoundStepTimer(const RoundStepTimer&) = delete;
  RoundStepTimer& operator=(const RoundStepTimer&) = delete;

  void after(Millis wait, Step step);
  // The step after the wait on the timer, or at once (inside this call) when the wait is 0.
  void afterOrNow(Millis wait, Step step);
  // Stops the timer and forgets the waiting step.
  void clean();
  bool waiting() const { return static_cast<bool>(_step); }
  Millis delay() const { return _timer->delay(); }

 private:
  std::unique_ptr<Timer> _timer;
  Step _step;
};

}  // namespace vt
