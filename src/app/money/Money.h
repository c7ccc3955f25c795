#pragma once

namespace vt {

// An amount of play money in cents. Immutable: code that adds or compares amounts reads `value`,
// computes with plain reals and builds a new Money. Amounts may carry fractions of a cent (a
// counting meter, the 5 % free bonus) and may be negative (a net loss); only the display rounds.
class Money {
 public:
  constexpr Money() = default;
  constexpr explicit Money(double cents) : _value(cents) {}

  constexpr double value() const { return _value; }
  Money clone() const { return Money(_value); }

  static constexpr bool greaterThan(const Money& lhs, const Money& rhs) { return lhs._value > rhs._value; }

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
