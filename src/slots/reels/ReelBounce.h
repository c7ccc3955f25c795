#pragma once
#include <string>

#include "slots/reels/FrameLimitedClock.h"

namespace vt {

// One settle of a reel on its target stop: an eased distance of `bounceOffset` pixels over
// `bounceTime` ms, timed from the object's creation on the millisecond clock and advanced per
// display frame (a long frame counts 100 ms only). A time of 0 finishes at the first update.
class ReelBounce {
 public:
  static constexpr Millis MaxFrameTime = FrameLimitedClock::MaxFrameTime;

  // Set by the reel at the first update.
  bool started = false;

  explicit ReelBounce(int stop, std::string FnName = "easeOutBack", double bounceOffset = 100,
                      double bounceTime = 500);

  void update();

  // Pixels to move in the current frame.
  double distance() const { return _distance; }
  int stop() const { return _stop; }
  double BounceOffset() const { return _bounceOffset; }
  bool finished() const { return _finished; }

 private:
  double _bounceOffset;
  double _bounceTime;
  int _stop;
  double _distance = 0;
  double _travelled = 0;
  FrameLimitedClock _clock;
  bool _finished = false;
  std::string _FnName;
};

}  // namespace vt
