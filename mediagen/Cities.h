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

}  // namespace vt::media
