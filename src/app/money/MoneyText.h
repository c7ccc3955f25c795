#pragma once
#include <string>

#include "app/money/Money.h"
#include "platform/text/NumberText.h"

namespace vt {

// An amount as the analytics events carry it: cents as a number, with any fraction of a cent the
// free coins left in the balance kept.
inline std::string cents(Money amount) { return numberText(amount.value()); }

}  // namespace vt
