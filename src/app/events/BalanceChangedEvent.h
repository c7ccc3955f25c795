#pragma once
#include <string>

#include "app/events/ClonableEvent.h"
#include "app/money/Money.h"

namespace vt {

// The balance has changed; `currentWin` is the signed amount behind the change (a win, minus a
// stake, or zero).
class BalanceChangedEvent : public ClonableEvent<BalanceChangedEvent> {
 public:
  static inline const std::string BALANCE_CHANGED = "BALANCE_CHANGED";

  BalanceChangedEvent(Money balance, Money currentWin)
      : ClonableEvent(BALANCE_CHANGED), _balance(balance), _currentWin(currentWin) {}

  Money balance() const { return _balance; }
  Money currentWin() const { return _currentWin; }

 private:
  Money _balance;
  Money _currentWin;
};

}  // namespace vt
