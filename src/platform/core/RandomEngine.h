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
    return _tempered[_next++];
  }
  // The values left before the state is renewed, in the order operator() gives them. A batch of
  // no more than these reads them in place, without the renewal test per value, and then says how
  // many it used with take().
  std::size_t available() const { return STATE_SIZE - _next; }
  const std::uint64_t* untaken() const { return _tempered.data() + _next; }
  void take(std::size_t count) { _next += count; }

 private:
  static constexpr std::size_t STATE_SIZE = 312;
  static constexpr std::size_t SHIFT_SIZE = 156;

  static std::uint64_t tempered(std::uint64_t z) {
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    return z ^ (z >> 43);
  }
  void refill();

  std::array<std::uint64_t, STATE_SIZE> _state{};
  // Every word of _state tempered, worked out for the whole state when it is renewed: a loop over
  // all of it runs two words at a time in the vector registers, where a value tempered as it is
  // taken goes alone.
  std::array<std::uint64_t, STATE_SIZE> _tempered{};
  std::size_t _next = STATE_SIZE;
};

}  // namespace vt
