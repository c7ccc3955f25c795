#pragma once
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// A round is over; carries the whole win of the round.
class BetFinishedEvent : public ClonableEvent<BetFinishedEvent> {
 public:
  static inline const std::string BET_FINISHED = "Bet Finished";

  explicit BetFinishedEvent(Money totalWin) : ClonableEvent(BET_FINISHED), _totalWin(totalWin) {}

  Money totalWin() const { return _totalWin; }

 private:
  Money _totalWin;
};

}  // namespace vt
