#pragma once
#include <cstdint>
#include <string>

namespace vt {

// One row of a pick game's results table, handed back to the slot maths with the game's end:
// the free spins to set and the free-spin win multiplier.
struct PickResultRow {
  std::string result;
  std::int32_t multiplier = 1;
  std::int32_t freeplays = 0;
};

}  // namespace vt
