/*
 * Turns the eased position of a settle into per-frame steps by subtracting what was already
 * travelled.
 */
#include "slots/reels/ReelBounce.h"

#include "effects/MEquations.h"

namespace vt {

ReelBounce::ReelBounce(int stop, std::string FnName, double bounceOffset, double bounceTime)
    : _bounceOffset(bounceOffset),
      _bounceTime(bounceTime),
      _stop(stop),
      _FnName(std::move(FnName)) {
  _clock.restart();
}

void ReelBounce::update() {
  const double clock = static_cast<double>(_clock.advance());
  if (clock >= _bounceTime) {
    // The last step covers whatever is left, so the steps add up to the offset: after an overshoot
    // to 104 of 100 it is -4.
    _distance = _bounceOffset - _travelled;
    _finished = true;
    _travelled = _bounceOffset;
    return;
  }
  const double eased = MEquations::byName(_FnName, clock, 0, _bounceOffset, _bounceTime);
  _distance = eased - _travelled;
  _travelled = eased;
}

}  // namespace vt
