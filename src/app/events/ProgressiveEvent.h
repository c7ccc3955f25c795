#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// One jackpot's new amount and how its window counts up to it (stepPeriod 0 shows it at once).
struct JackpotUpdate {
  Money newValue;
  std::int32_t stepPeriod = 0;
  std::int32_t numSteps = 10;
};

// New amounts of the progressive jackpots; an entry's position is the jackpot's index.
class ProgressiveEvent : public ClonableEvent<ProgressiveEvent> {
 public:
  static inline const std::string PROGRESSIVE_UPDATE = "PROGRESSIVE UPDATE";

  ProgressiveEvent() : ClonableEvent(PROGRESSIVE_UPDATE) {}

  void addJackpot(Money newValue, std::int32_t stepPeriod, std::int32_t numSteps = 10) {
    _jackpots.push_back(JackpotUpdate{newValue, stepPeriod, numSteps});
  }
  const std::vector<JackpotUpdate>& jackpots() const { return _jackpots; }

 private:
  std::vector<JackpotUpdate> _jackpots;
};

}  // namespace vt
