#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vt::fuzz {

// A seeded source of fuzz inputs: it mutates a starting text with a few random edits (bit flips,
// awkward bytes, tokens of the input's language, deleted, repeated and spliced spans, numbers at
// the edges of their ranges). The same seed gives the same inputs.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : _state(seed) {}

  std::uint64_t next();
  // A whole number in [0, n); 0 when n is 0.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
  bool chance(unsigned percent) { return below(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

  // One to eight edits of `text`, drawing tokens from `dictionary` and spans to splice from
  // `others`; the result never exceeds maxBytes.
  std::string mutate(std::string text, const std::vector<std::string>& dictionary,
                     const std::vector<std::string>& others, std::size_t maxBytes);

  // Numbers and texts at the edges of what readers expect.
  static const std::vector<std::string>& awkwardValues();

 private:
  std::uint64_t _state;
};

}  // namespace vt::fuzz
