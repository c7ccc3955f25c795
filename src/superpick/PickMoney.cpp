#include "superpick/PickMoney.h"

#include <algorithm>
#include <limits>

#include "superpick/PickTypes.h"

namespace vt {

namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

std::int64_t saturatedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? MAX : MIN;
}

std::int64_t saturatedMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? MAX : MIN;
}

}  // namespace

Money PickMoney::stake(Money balance, Money bonus) {
  if (bonus.value() != 0) return bonus;
  if (balance.value() > 100) return Money(100);
  return std::max(balance, Money::zero);
}

Money PickMoney::capped(Money win, Money stake, const std::optional<Money>& cap) {
  if (cap && win + stake >= *cap) return *cap - stake;
  return win;
}

std::int64_t PickMoney::foldValue(const std::string& winType, std::int64_t factor, std::int64_t value) {
  if (winType == PickTypes::AddWins) return saturatedAdd(factor, value);
  if (winType == PickTypes::MultiplyWins || winType == PickTypes::MultiplyOrLose)
    return saturatedMultiply(factor, value);
  if (winType == PickTypes::MaxWin) return std::max(factor, value);
  return factor;
}

std::int64_t PickMoney::startFactor(const std::string& winType) {
  return winType == PickTypes::MultiplyWins || winType == PickTypes::MultiplyOrLose ? 1 : 0;
}

}  // namespace vt
