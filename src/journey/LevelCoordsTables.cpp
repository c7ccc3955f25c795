#include <algorithm>

#include "journey/LevelCoords.h"

namespace vt {

const std::array<MapPoint, LevelCoords::LAST_LEVEL + 2>& LevelCoords::points() {
  static const std::array<MapPoint, LAST_LEVEL + 2> table = {{
      {{0, 0}, std::nullopt, ""},
      {{167, 237}, std::nullopt, "Miami"},
      {{111, 261}, std::nullopt, "Mexico"},
      {{288, 394}, std::nullopt, "Rio"},
      {{232, 429}, std::nullopt, "Buenos Aires"},
      {{478, 431}, std::nullopt, "Cape Town"},
      {{396, 219}, std::nullopt, "Casablanca"},
      {{460, 185}, std::nullopt, "Rome"},
      {{417, 146}, std::nullopt, "London"},
      {{478, 148}, std::nullopt, "Prague"},
      {{547, 130}, std::nullopt, "Moscow"},
      {{523, 226}, std::nullopt, "Cairo"},
      {{756, 320}, std::nullopt, "Singapore"},
      {{895, 440}, std::nullopt, "Sydney"},
      {{815, 276}, std::nullopt, "Manila"},
      {{665, 215}, std::nullopt, "New Delhi"},
      {{777, 178}, std::nullopt, "Beijing"},
      // Tokyo to New York goes over the top edge of the map.
      {{858, 199}, Point{510, -10}, "Tokyo"},
      {{198, 177}, std::nullopt, "New York"},
      {{69, 177}, std::nullopt, "Las Vegas"},
      {{55, 209}, std::nullopt, "Beverly Hills"},
      {{55, 209}, std::nullopt, "Beverly Hills"},
  }};
  return table;
}

int LevelCoords::clamp(int level) { return std::clamp(level, FIRST_LEVEL, LAST_LEVEL); }

}  // namespace vt
