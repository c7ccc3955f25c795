#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace vt {

// The 64-bit Mersenne twister: for the same seed, the same values as std::mt19937_64, one for one,
// so seeded games and tests keep their sequences. The standard library's refill of the state picks
// the twist constant with a branch on each word's low bit, a coin flip the processor mispredicts
// about every other word (a few times per spin of the slot maths); this refill selects it with a
// mask instead.
class RandomEngine {
 public:
  using result_type = std::uint64_t;

  explicit RandomEngine(std::uint64_t seed);

  std::uint64_t operator()() {
    if (_next >= STATE_SIZE) refill();
    std::uint64_t z = _state[_next++];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    z ^= z >> 43;
    return z;
  }

 private:
  static constexpr std::size_t STATE_SIZE = 312;
  static constexpr std::size_t SHIFT_SIZE = 156;

  void refill();

  std::array<std::uint64_t, STATE_SIZE> _state{};
  std::size_t _next = STATE_SIZE;
};

}  // namespace vt
