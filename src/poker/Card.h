#pragma once
#include <cstdint>

namespace vt {

// One playing card, 0 .. 51: 13 x suit + face value. Face value 0 is a two, 8 a ten, 9 a jack,
// 10 a queen, 11 a king and 12 an ace; the four suits have no names, they are only compared.
class Card {
 public:
  static constexpr std::int32_t CARDS_IN_SUIT = 13;

  explicit Card(std::int32_t value = 0) : _value(value) {}

  std::int32_t value() const { return _value; }
  std::int32_t faceValue() const { return _value % CARDS_IN_SUIT; }
  std::int32_t suit() const { return _value / CARDS_IN_SUIT; }
  bool operator==(const Card&) const = default;

 private:
  std::int32_t _value;
};

}  // namespace vt
