#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "platform/core/RandomEngine.h"

namespace vt {
namespace {

// Seeded games depend on the exact sequence: every value, across several refills of the state,
// must be the standard engine's.
TEST(RandomEngineTest, GivesTheStandardTwistersValuesForEverySeed) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{5489}, std::uint64_t{2024},
                                   std::uint64_t{0x9E3779B97F4A7C15ULL}, std::numeric_limits<std::uint64_t>::max()}) {
    std::mt19937_64 expected(seed);
    RandomEngine engine(seed);
    for (int i = 0; i < 312 * 4 + 5; ++i) ASSERT_EQ(engine(), expected()) << "seed " << seed << ", value " << i;
  }
}

}  // namespace
}  // namespace vt
