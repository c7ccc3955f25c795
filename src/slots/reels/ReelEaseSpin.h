#pragma once
#include <string>

#include "slots/reels/FrameLimitedClock.h"

namespace vt {

// The spin-up of one reel: an eased distance over a spin-up time, measured per display frame on
// the millisecond clock. A long frame advances the profile by 100 ms only. Once the spin-up time
// has passed, the reel turns by the largest step measured during any spin-up of this profile.
class ReelEaseSpin {
 public:
  static constexpr Millis MaxFrameTime = FrameLimitedClock::MaxFrameTime;

  // Released by the reel set to stop; it then no longer updates the profile.
  bool hasFired = false;

  // `speed` in pixels per second, `duration` in ms; the distance to cover is speed x duration.
  void setUpSpin(int speed, int duration, const std::string& easingName);
  // Advances the profile by one frame.
  void update();

  // Pixels to move in the current frame.
  double distance() const { return _distanceMoved; }
  bool isMaxSpeed() const { return _isMaxSpeed; }
  // The spin-up has covered a quarter of its distance.
  bool reachedHalfWay() const { return _travelled > (_endDistance >> 2); }
  double finalSpeed() const { return _finalSpeed; }
  int endDistance() const { return _endDistance; }

 private:
  bool _isMaxSpeed = false;
  double _distanceMoved = 0;
  FrameLimitedClock _clock;
  Millis _duration = 0;
  int _endDistance = 0;
  double _travelled = 0;
  std::string _FnName;
  double _finalSpeed = 0;
};

}  // namespace vt
