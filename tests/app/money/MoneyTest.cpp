#include "app/money/Money.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace vt {
namespace {

// The operators hold in constant expressions: the constants of the games may be built with them.
static_assert(Money(150) + Money(50) == Money(200));
static_assert(Money(25) * 4 - Money(100) == Money::zero);
static_assert(-Money(5) < Money::zero && Money::greaterThan(Money(5.01), Money(5)));

std::uint64_t bits(double cents) { return std::bit_cast<std::uint64_t>(cents); }
std::uint64_t bits(Money amount) { return bits(amount.value()); }

TEST(MoneyTest, KeepsFractionsAndComparesStrictly) {
  const Money m(12345.678);
  EXPECT_DOUBLE_EQ(m.value(), 12345.678);
  EXPECT_DOUBLE_EQ(m.clone().value(), 12345.678);
  EXPECT_FALSE(Money::greaterThan(Money(5), Money(5)));
  EXPECT_TRUE(Money::greaterThan(Money(5.01), Money(5)));
  EXPECT_EQ(Money::zero.value(), 0.0);
}

// Each amount the game computes must come out to the last bit as the sum on the reals did, since
// balances are stored as they are and a round record is checked against them.
TEST(MoneyTest, ArithmeticIsTheRealOperationOnTheCents) {
  struct Case {
    double a, b, factor;
    double sum, difference, scaled;  // a + b, a - b, a * factor
  };
  const Case cases[] = {
      {20000, 150, 3, 20150, 19850, 60000},
      {-12.5, 0.5, 0.05, -12, -13, -0.625},  // a net loss, a half cent, the 5 % bonus
      {1999, 0, 0.05, 1999, 1999, 99.95},    // a fraction of a cent is kept, not rounded
      {0.1, 0.2, 10, 0.30000000000000004, -0.1, 1},
      {12345.678, -12345.678, -1, 0, 24691.356, -12345.678},
      {Money::MAX_EXACT_CENTS, 1, 0.5, Money::MAX_EXACT_CENTS, Money::MAX_EXACT_CENTS - 1, 4503599627370496},
  };
  for (const auto& c : cases) {
    const Money a(c.a), b(c.b);
    EXPECT_DOUBLE_EQ((a + b).value(), c.sum) << c.a << " + " << c.b;
    EXPECT_DOUBLE_EQ((a - b).value(), c.difference) << c.a << " - " << c.b;
    EXPECT_DOUBLE_EQ((a * c.factor).value(), c.scaled) << c.a << " * " << c.factor;
    EXPECT_EQ(bits(a + b), bits(c.a + c.b)) << c.a << " + " << c.b;
    EXPECT_EQ(bits(a - b), bits(c.a - c.b)) << c.a << " - " << c.b;
    EXPECT_EQ(bits(-a), bits(-c.a)) << c.a;
    EXPECT_EQ(bits(a * c.factor), bits(c.a * c.factor)) << c.a << " * " << c.factor;
    EXPECT_EQ(bits(c.factor * a), bits(c.factor * c.a)) << c.factor << " * " << c.a;
    EXPECT_EQ(bits(a / c.factor), bits(c.a / c.factor)) << c.a << " / " << c.factor;
  }
  EXPECT_TRUE(std::signbit((-Money::zero).value())) << "the negated nothing is -0, as on the reals";
}

TEST(MoneyTest, ComparesAsTheCents) {
  struct Case {
    double a, b;
    bool less, equal;
  };
  const Case cases[] = {
      {100, 200, true, false},
      {-200, -100, true, false},  // the larger loss is the smaller amount
      {0.5, 0.25, false, false},
      {12.5, 12.5, false, true},
      {-0.0, 0.0, false, true},  // no sign on nothing
      {NAN, 0, false, false},    // an amount that is not a number is neither below, above nor equal
  };
  for (const auto& c : cases) {
    const Money a(c.a), b(c.b);
    const bool greater = !c.less && !c.equal && !std::isnan(c.a);
    EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
    EXPECT_EQ(a == b, c.equal) << c.a << " == " << c.b;
    EXPECT_EQ(a != b, !c.equal) << c.a << " != " << c.b;
    EXPECT_EQ(a <= b, c.less || c.equal) << c.a << " <= " << c.b;
    EXPECT_EQ(a > b, greater) << c.a << " > " << c.b;
    EXPECT_EQ(a >= b, greater || c.equal) << c.a << " >= " << c.b;
    EXPECT_EQ(Money::greaterThan(a, b), greater) << c.a << " > " << c.b;
  }
}

}  // namespace
}  // namespace vt
