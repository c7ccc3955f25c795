#pragma once

namespace vt::media {

// A stop of the journey: the city of a game level and where it stands on the 960x576 map.
struct City {
  const char* name;
  int x;
  int y;
};

// Levels 1 to 20, in level order (index 0 is level 1).
extern const City CITIES[20];

// The help hub's page covers the map above y 70 and from y 470 down (its title band and footer):
// a city's name keeps between them.
constexpr int HUB_MAP_TOP = 70;
constexpr int HUB_MAP_BOTTOM = 470;

}  // namespace vt::media
