#pragma once
#include <optional>

namespace vt {

// Limits a slot maths may set on the screen's autoplay: whether autoplay may be used at all, and
// the fewest and most spins one autoplay asks for (absent: no bound).
struct AutoplaySettings {
  bool enabled = true;
  std::optional<int> max;
  std::optional<int> min;
};

}  // namespace vt
