#pragma once
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"

namespace vt {

// A clock of its own for smooth reel motion: it runs from its start on the millisecond clock but
// advances by at most 100 ms per reading, so a stalled display frame slows the motion instead of
// making it jump; the lost time is not made up.
class FrameLimitedClock {
 public:
  static constexpr Millis MaxFrameTime = 100;

  // Starts again from 0 now.
  void restart() {
    _startTime = Scheduler::current().now();
    _currentTime = 0;
  }
  // Reads the clock once per frame.
  Millis advance() {
    const Millis now = Scheduler::current().now();
    const Millis previous = _currentTime;
    _currentTime = now - _startTime;
    if (_currentTime - previous > MaxFrameTime) {
      _currentTime = previous + MaxFrameTime;
      _startTime = now - _currentTime;
    }
    return _currentTime;
  }
  Millis current() const { return _currentTime; }

 private:
  Millis _startTime = 0;
  Millis _currentTime = 0;
};

}  // namespace vt
