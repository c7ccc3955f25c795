#pragma once
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// News of a server-side bonus: an update of the free bets on offer, or a win message. The offline
// game never raises it; the type comes from the builder used.
class BonusInfomationEvent : public ClonableEvent<BonusInfomationEvent> {
 public:
  static inline const std::string BONUS_UPDATE = "BONUS_UPDATE";
  static inline const std::string BONUS_WIN = "BONUS_WIN";

  BonusInfomationEvent(Money freeBets, double bonusReady, std::string winMessage, std::string type)
      : ClonableEvent(std::move(type)), _freeBets(freeBets), _bonusReady(bonusReady), _winMessage(std::move(winMessage)) {}

  static BonusInfomationEvent info(Money freeBets, double bonusReady) {
    return BonusInfomationEvent(freeBets, bonusReady, "", BONUS_UPDATE);
  }
  static BonusInfomationEvent win(std::string winMessage) {
    return BonusInfomationEvent(Money::zero, 0, std::move(winMessage), BONUS_WIN);
  }

  Money freeBets() const { return _freeBets; }
  double bonusReady() const { return _bonusReady; }
  const std::string& winMessage() const { return _winMessage; }

 private:
  Money _freeBets;
  double _bonusReady;
  std::string _winMessage;
};

}  // namespace vt
