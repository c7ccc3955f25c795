#pragma once

namespace vt {

// One reel cell offered by the pick overlay: its screen row (0 = top) and its reel.
struct BonusPickLocation {
  int line = 0;
  int reel = 0;
  bool operator==(const BonusPickLocation&) const = default;
};

}  // namespace vt
