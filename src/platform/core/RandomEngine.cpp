#include "platform/core/RandomEngine.h"

namespace vt {

namespace {

constexpr std::uint64_t TWIST = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t UPPER_BITS = ~std::uint64_t{0} << 31;
constexpr std::uint64_t LOWER_BITS = ~UPPER_BITS;

// The new word from the upper bits of one word, the lower bits of the next and the word SHIFT_SIZE
// further on; the twist constant goes in where the low bit is set (all ones or all zeros mask).
std::uint64_t twisted(std::uint64_t word, std::uint64_t next, std::uint64_t far) {
  const std::uint64_t y = (word & UPPER_BITS) | (next & LOWER_BITS);
  return far ^ (y >> 1) ^ (TWIST & (std::uint64_t{0} - (y & 1)));
}

}  // namespace

RandomEngine::RandomEngine(std::uint64_t seed) {
  _state[0] = seed;
  for (std::size_t i = 1; i < STATE_SIZE; ++i)
    _state[i] = 6364136223846793005ULL * (_state[i - 1] ^ (_state[i - 1] >> 62)) + i;
}

// In place and in order, so each word reads the words after it before they are renewed and the
// ones before it after: the loops only keep the indices from wrapping. The compiler renews a loop's
// words two at a time in the vector registers where it runs an even number of times and its words
// and the renewed words it reads are known apart (two restrict pointers into the two halves), so
// the upper half's last two words are renewed on their own. Each word is tempered as it is renewed.
void RandomEngine::refill() {
  constexpr std::size_t N = STATE_SIZE, M = SHIFT_SIZE;
  static_assert((N - M) % 2 == 0 && M % 2 == 0);
  const auto renew = [this](std::size_t k, std::uint64_t next, std::uint64_t far) {
    _tempered[k] = tempered(_state[k] = twisted(_state[k], next, far));
  };
  for (std::size_t k = 0; k < N - M; ++k) renew(k, _state[k + 1], _state[k + M]);
  std::uint64_t* __restrict upper = _state.data() + (N - M);
  std::uint64_t* __restrict upperTempered = _tempered.data() + (N - M);
  const std::uint64_t* __restrict renewed = _state.data();
  for (std::size_t k = 0; k < M - 2; ++k) upperTempered[k] = tempered(upper[k] = twisted(upper[k], upper[k + 1], renewed[k]));
  renew(N - 2, _state[N - 1], _state[M - 2]);
  renew(N - 1, _state[0], _state[M - 1]);
  _next = 0;
}

}  // namespace vt
