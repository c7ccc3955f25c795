#pragma once

namespace vt::media {

class Canvas;
struct Colour;

// A stop of the journey: the city of a game level and where it stands on the 960x576 map.
struct City {
  const char* name;
  int x;
  int y;
};

// Levels 1 to 20, in level order (index 0 is level 1).
extern const City CITIES[20];

// The size of the world map the cities stand on.
inline constexpr int MAP_WIDTH = 960, MAP_HEIGHT = 576;

// The world map in its own coordinates: the sea, the land round every city and a dot at each.
void drawWorld(Canvas& c, const Colour& sea);

}  // namespace vt::media
