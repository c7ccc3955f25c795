#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/money/Money.h"

namespace vt {

// The money rules every pick game shares.
namespace PickMoney {

// The stake of a pick game: the bonus that led to it when there is one; else 100 cents, or the
// whole balance when that is 100 cents or less, but never below zero (a stake below zero would turn
// every prize into a loss).
Money stake(Money balance, Money bonus);

// A win limited by the game's cap: once win + stake reaches the cap, the win is cap - stake.
Money capped(Money win, Money stake, const std::optional<Money>& cap);

// A win factor changed by one picked value under the win type (see PickTypes). The factor is
// 64-bit and saturates instead of wrapping, so a long run of multiplications can never turn a
// large win into a loss.
std::int64_t foldValue(const std::string& winType, std::int64_t factor, std::int64_t value);

// The starting factor of a win type: 1 for the multiplying types, else 0.
std::int64_t startFactor(const std::string& winType);

}  // namespace PickMoney

}  // namespace vt
