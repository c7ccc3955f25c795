#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/money/MoneyText.h"

namespace vt {

// The notices of the application maths that the main object raises again on itself, for the
// games and any host listening there ("complete" is passed on after the maths gate opens).
const std::vector<std::string>& passedOnNotices();

// Analytics parameters are texts: amounts in cents (`cents`, app/money) and levels as plain numbers.
inline std::string level(std::int32_t gameLevel) { return std::to_string(gameLevel); }

}  // namespace vt
