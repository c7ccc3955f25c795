/*
 * Turns an eased spin-up into per-frame steps, remembers the largest one and keeps returning it
 * once the spin-up time is over.
 */
#include "slots/reels/ReelEaseSpin.h"

#include "effects/MEquations.h"

namespace vt {

void ReelEaseSpin::setUpSpin(int speed, int duration, const std::string& easingName) {
  _clock.restart();
  // Multiplied as long long so that the product cannot overflow int: 2000 px/s for 500 ms gives
  // 1000 px.
  _endDistance = static_cast<int>(static_cast<long long>(speed) * duration / 1000);
  _duration = duration;
  _distanceMoved = 0;
  _travelled = 0;
  _isMaxSpeed = false;
  hasFired = false;
  _FnName = easingName;
}

void ReelEaseSpin::update() {
  const Millis clock = _clock.advance();
  const double eased =
      MEquations::byName(_FnName, static_cast<double>(clock), 0, _endDistance, static_cast<double>(_duration));
  if (clock >= _duration) {
    _isMaxSpeed = true;
    _distanceMoved = _finalSpeed;
  } else {
    _distanceMoved = eased - _travelled;
    if (_distanceMoved > _finalSpeed) _finalSpeed = _distanceMoved;
  }
  _travelled = eased;
}

}  // namespace vt
