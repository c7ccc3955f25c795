#pragma once
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// The total stake of the slot game has changed.
class StakeChangedEvent : public ClonableEvent<StakeChangedEvent> {
 public:
  static inline const std::string STAKE_CHANGED = "STAKE_CHANGED";

  explicit StakeChangedEvent(Money stake) : ClonableEvent(STAKE_CHANGED), _stake(stake) {}

  Money stake() const { return _stake; }

 private:
  Money _stake;
};

}  // namespace vt
