/*
 * Walks a piece along squares grouped into trails: move stops at the current trail's end and
 * stores the overshoot, which setTrail then plays out on the trail chosen next.
 */
#include "superpick/Trails.h"

#include <algorithm>

#include "app/log/Loging.h"

namespace vt {

Trails::Trails(std::vector<TrailSetting> trails) : _trails(std::move(trails)) {
  Loging::assertTrue(!_trails.empty(), "Trails class passed empty trail.");
  setTrail(0);
}

void Trails::setTrail(std::int32_t trailID) {
  Loging::assertTrue(trailID >= 0 && static_cast<std::size_t>(trailID) < _trails.size(),
                     "Tried to set to invalid trail.");
  _trail = trailID;
  // One step must land on the first square: with a start of 20 and 3 carried steps, the piece goes
  // from 19 to 22.
  _item = current().start - 1;
  // The carried steps are used up here, so a later fork never re-applies an old overshoot.
  const std::int32_t carried = _waitingSteps;
  _waitingSteps = 0;
  move(carried);
}

void Trails::move(std::int32_t numSteps) {
  _item += numSteps;
  // With the end at 10, a piece on 8 moving 5 stops on 10 with 3 steps waiting.
  if (_item > current().end) {
    _waitingSteps = _item - current().end;
    _item = current().end;
  }
}

std::int32_t Trails::stepsTo(std::int32_t item) const {
  if (holds(current(), item)) return item - _item;
  const std::int32_t trail = findTrail(item);
  if (trail < 0) Loging::fail("Trails asked for the steps to square " + std::to_string(item) + ", which no trail holds.");
  // From 8 with the end at 10, square 22 on a trail starting at 20 takes 2 + 3 = 5 steps.
  return (current().end - _item) + (item - _trails[static_cast<std::size_t>(trail)].start + 1);
}

std::int32_t Trails::forceIntoTrail(std::int32_t item) const { return std::clamp(item, current().start, current().end); }

std::int32_t Trails::findTrail(std::int32_t item) const {
  std::int32_t found = -1;
  for (std::size_t i = 0; i < _trails.size(); ++i)
    if (holds(_trails[i], item)) found = static_cast<std::int32_t>(i);
  return found;
}

}  // namespace vt
