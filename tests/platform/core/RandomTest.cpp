#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Random.h"

namespace vt {
namespace {

TEST(RandomTest, SameSeedSameSequenceAndValuesInRange) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double x = a.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    EXPECT_EQ(x, b.next());
    differs |= x != c.next();
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, IndexIsFloorOfScaledValue) {
  // u -> index(10): floor, never rounding; the largest value below 1 stays in range.
  ScriptedRandom source({0.0, 0.09999, 0.1, 0.55, 0.95, 0.9999999999999999});
  std::vector<std::size_t> got;
  for (int i = 0; i < 6; ++i) got.push_back(source.index(10));
  EXPECT_EQ(got, (std::vector<std::size_t>{0, 0, 1, 5, 9, 9}));
}

TEST(RandomTest, ScriptedIndicesAndExhaustion) {
  ScriptedRandom source({});
  source.pushIndex(3, 7);
  source.pushIndex(0, 100);
  EXPECT_EQ(source.index(7), 3u);
  EXPECT_EQ(source.index(100), 0u);
  EXPECT_THROW(source.next(), std::logic_error);
}

TEST(RandomTest, ScopedSharedSourceIsRestored) {
  auto outer = std::make_shared<SeededRandom>(1);
  ScopedRandom keepOuter(outer);
  {
    ScopedRandom inner(std::make_shared<ScriptedRandom>(std::vector<double>{0.5}));
    EXPECT_EQ(Random::shared().next(), 0.5);
  }
  EXPECT_EQ(&Random::shared(), outer.get());
}

}  // namespace
}  // namespace vt
