#pragma once
#include <cmath>
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"
#include "platform/core/Clock.h"
#include "slots/wins/WinDisplayEvents.h"

namespace vt {

// One reel has landed ("FINISHED_BOUNCE"). The reel set raises it before it starts waiting for
// the next reel, so a listener may still change that wait.
class ReelLandedEvent : public ClonableEvent<ReelLandedEvent> {
 public:
  static inline const std::string FINISHED_BOUNCE = "FINISHED_BOUNCE";
  explicit ReelLandedEvent(int reel) : ClonableEvent(FINISHED_BOUNCE), _reel(reel) {}
  int reel() const { return _reel; }

 private:
  int _reel;
};

}  // namespace vt
