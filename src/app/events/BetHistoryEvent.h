#pragma once
#include <string>

#include "app/events/ClonableEvent.h"

namespace vt {

// A betting history answer, kept as its XML text. Nothing in the offline game raises it.
class BetHistoryEvent : public ClonableEvent<BetHistoryEvent> {
 public:
  static inline const std::string BET_HISTORY = "Bet History";

  explicit BetHistoryEvent(std::string history) : ClonableEvent(BET_HISTORY), _history(std::move(history)) {}

  const std::string& history() const { return _history; }

 private:
  std::string _history;
};

}  // namespace vt
