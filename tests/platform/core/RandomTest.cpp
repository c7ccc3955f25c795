#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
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

TEST(RandomTest, BatchDrawMatchesOneIndexAtATime) {
  // Sizes as a spin's reels have them, with an empty range among them (which takes no draw).
  const std::vector<std::size_t> sizes = {42, 40, 0, 38, 1, 34, 30};
  const auto batch = [&](Random& source) {
    std::vector<std::size_t> out(sizes.size(), 99);
    source.indices(sizes.data(), sizes.size(), out.data());
    return out;
  };
  const auto single = [&](Random& source) {
    std::vector<std::size_t> out;
    for (const auto size : sizes) out.push_back(source.index(size));
    return out;
  };
  SeededRandom a(2024), b(2024);
  for (int round = 0; round < 200; ++round) ASSERT_EQ(batch(a), single(b)) << round;  // crosses refills of the engine
  EXPECT_EQ(a.next(), b.next());

  const std::vector<double> values = {0.0, 0.5, 0.9999999999999999, 0.25, 0.75, 0.1};
  ScriptedRandom scriptedA(values), scriptedB(values);
  const std::vector<std::size_t> expected = {0, 20, 0, 37, 0, 25, 3};
  EXPECT_EQ(batch(scriptedA), expected);
  EXPECT_EQ(single(scriptedB), expected);
  EXPECT_EQ(scriptedA.remaining(), 0u);
}

TEST(RandomTest, IntBatchDrawMatchesTheSizeBatch) {
  // The int form gives the same values from the same draws, an empty or negative count taking none.
  const std::vector<int> sizes = {42, 40, 0, 38, 1, -3, 34, 30};
  const auto intBatch = [&](Random& source) {
    std::vector<int> out(sizes.size(), 99);
    source.indices(sizes.data(), sizes.size(), out.data());
    return std::vector<std::size_t>(out.begin(), out.end());
  };
  const auto sizeBatch = [&](Random& source) {
    std::vector<std::size_t> wide;
    for (const int size : sizes) wide.push_back(size > 0 ? static_cast<std::size_t>(size) : 0);
    std::vector<std::size_t> out(sizes.size(), 99);
    source.indices(wide.data(), wide.size(), out.data());
    return out;
  };
  SeededRandom a(99), b(99);
  for (int round = 0; round < 200; ++round) ASSERT_EQ(intBatch(a), sizeBatch(b)) << round;
  EXPECT_EQ(a.next(), b.next());

  // The largest value below 1 stays inside its range; the scripted source goes through index().
  const std::vector<double> values = {0.9999999999999999, 0.5, 0.0, 0.25, 0.75, 0.1};
  ScriptedRandom scriptedA(values), scriptedB(values);
  EXPECT_EQ(intBatch(scriptedA), sizeBatch(scriptedB));
  EXPECT_EQ(scriptedA.remaining(), 0u);
}

TEST(RandomTest, IntBatchesAreTheTwistersValuesScaledWhereverTheStateIsRenewed) {
  // Batches of every length from 1 to 9, so that over the run the engine renews its state at
  // every place in a batch; each index is floor((x >> 11) * 2^-53 * n) of the standard twister's
  // next value x, and a count of 0 or less takes none.
  SeededRandom source(2024);
  std::mt19937_64 reference(2024);
  const auto expected = [&](int n) {
    if (n <= 0) return 0;
    const double u = static_cast<double>(reference() >> 11) * 0x1.0p-53;
    return std::min(static_cast<int>(u * n), n - 1);
  };
  const std::vector<int> counts = {42, 1, 0, 40, 7, -2, 38, 34, 30};
  for (int round = 0; round < 400; ++round) {
    const std::size_t length = 1 + static_cast<std::size_t>(round) % counts.size();
    std::vector<int> sizes(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(length));
    std::vector<int> want, got(length, 99);
    for (const int n : sizes) want.push_back(expected(n));
    source.indices(sizes.data(), length, got.data());
    ASSERT_EQ(got, want) << "round " << round;
  }
  EXPECT_EQ(source.next(), static_cast<double>(reference() >> 11) * 0x1.0p-53);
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
