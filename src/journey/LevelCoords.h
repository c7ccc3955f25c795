#pragma once
#include <array>
#include <optional>

#include "platform/display/Geometry.h"

namespace vt {

// Where one game level stands on the world map, in design pixels of the 960x576 screen. A point
// with a control point reaches the next level on a curve through it.
struct MapPoint {
  Point at;
  std::optional<Point> curve;
  const char* city;
};

// The map's points by level: index n is level n for n = 1..20; index 21 repeats level 20 so that
// the last level has a next point too. Index 0 is unused.
class LevelCoords {
 public:
  static constexpr int FIRST_LEVEL = 1;
  static constexpr int LAST_LEVEL = 20;

  LevelCoords() = delete;

  static const std::array<MapPoint, LAST_LEVEL + 2>& points();
  // The level kept within FIRST_LEVEL..LAST_LEVEL, so that it and its next point both exist.
  static int clamp(int level);
};

}  // namespace vt
