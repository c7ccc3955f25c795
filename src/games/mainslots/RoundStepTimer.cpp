/*
 * Delays one callback on a Timer of a single repeat: after() stores the step and starts the wait,
 * and the tick handler takes it out and runs it.
 */
#include "games/mainslots/RoundStepTimer.h"

namespace vt {

RoundStepTimer::RoundStepTimer() : _timer(std::make_unique<Timer>(1000, 1)) {
  _timer->addEventListener(Timer::TIMER, [this](Event&) {
    // Emptied before the call, so a step may arm this timer again.
    Step step = std::move(_step);
    _step = nullptr;
    _timer->reset();
    if (step) step();
  });
}

RoundStepTimer::~RoundStepTimer() { _timer->removeAllEventListeners(); }

void RoundStepTimer::after(Millis wait, Step step) {
  clean();
  _step = std::move(step);
  _timer->setDelay(wait);
  _timer->start();
}

void RoundStepTimer::afterOrNow(Millis wait, Step step) {
  if (wait > 0)
    after(wait, std::move(step));
  else
    step();
}

void RoundStepTimer::clean() {
  _timer->reset();
  _step = nullptr;
}

}  // namespace vt
