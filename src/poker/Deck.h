#pragma once
#include <cstdint>
#include <vector>

#include "poker/Card.h"

namespace vt {

// The 52 cards in one random order. A deck serves one hand, which takes at most ten cards.
class Deck {
 public:
  static constexpr std::int32_t SIZE = 52;

  Deck();
  // Takes the last card. An empty deck fails: a hand never needs more than ten cards.
  Card pop();
  std::size_t size() const { return _cards.size(); }

 private:
  std::vector<std::int32_t> _cards;
};

}  // namespace vt
