#pragma once

#include <compare>

namespace vt {

// An amount of play money in cents. Immutable: adding, taking away or scaling amounts makes a new
// Money, and each operator is the one real operation on the cents, so a sum written with them
// is the very sum written on `value`. Amounts may carry fractions of a cent (a counting meter,
// the 5 % free bonus) and may be negative (a net loss); only the display rounds.
class Money {
 public:
  constexpr Money() = default;
  constexpr explicit Money(double cents) : _value(cents) {}

  constexpr double value() const { return _value; }
  Money clone() const { return Money(_value); }

  static constexpr bool greaterThan(const Money& lhs, const Money& rhs) { return lhs > rhs; }

  friend constexpr Money operator+(Money lhs, Money rhs) { return Money(lhs._value + rhs._value); }
  friend constexpr Money operator-(Money lhs, Money rhs) { return Money(lhs._value - rhs._value); }
  friend constexpr Money operator-(Money amount) { return Money(-amount._value); }
  // Scaling by a count of lines, a pay or a multiplier.
  friend constexpr Money operator*(Money amount, double factor) { return Money(amount._value * factor); }
  friend constexpr Money operator*(double factor, Money amount) { return Money(factor * amount._value); }
  friend constexpr Money operator/(Money amount, double divisor) { return Money(amount._value / divisor); }

  // Compared as the reals are: 0 equals -0, and an amount that is not a number equals nothing.
  friend constexpr bool operator==(Money lhs, Money rhs) = default;
  friend constexpr std::partial_ordering operator<=>(Money lhs, Money rhs) = default;

  // The shared amount of nothing: no win, no bonus.
  static const Money zero;
  // The largest amount held to the cent: beyond 2^53 cents a real no longer holds every whole
  // cent, so a stake or a win of a few cents would vanish in rounding.
  static constexpr double MAX_EXACT_CENTS = 9007199254740992.0;

 private:
  double _value = 0.0;
};

inline constexpr Money Money::zero{0.0};

}  // namespace vt
