// The city of every level reads on the help hub, where the page's title band and footer lie over
// the journey map, and on the stage: nothing of the city's picture (its mark and its name) lies
// under the page, whose pictures are drawn above the map, or right against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DrawnPicture.h"
#include "SessionPlay.h"
#include "app/game/GameBase.h"
#include "assets/AssetEmbbeded.h"
#include "journey/JourneyMap.h"
#include "journey/LevelCoords.h"
#include "platform/host/HeadlessHost.h"
#include "shell/VantrelloMain.h"

namespace vt {
namespace {

using namespace play;

// A city keeps this far from the page's panels.
constexpr int CLEAR = 3;

// What the hub draws above the city's picture, the pin and the sparkles that stand on the city's
// point left out.
std::vector<const DisplayObject*> drawnAbove(const Container& hub, const JourneyMap& map) {
  std::vector<const DisplayObject*> above;
  const auto& children = hub.displayedChildren();
  const auto city = std::find(children.begin(), children.end(), map.overlayGraphic());
  for (auto it = city == children.end() ? city : city + 1; it != children.end(); ++it)
    if (*it != map.arrowClip() && *it != map.particles()) above.push_back(it->get());
  return above;
}

// How many pixels of `city` have a pixel of `page` within `clear` pixels each way.
int pixelsNear(const DrawnPicture& city, const DrawnPicture& page, int clear) {
  int near = 0;
  const auto at = [](int x, int y) { return static_cast<std::size_t>(y * Host::STAGE_WIDTH + x); };
  for (int y = static_cast<int>(city.box.y); y < static_cast<int>(city.box.bottom()); ++y)
    for (int x = static_cast<int>(city.box.x); x < static_cast<int>(city.box.right()); ++x) {
      if (!city.pixels[at(x, y)]) continue;
      bool found = false;
      for (int dy = -clear; dy <= clear && !found; ++dy)
        for (int dx = -clear; dx <= clear && !found; ++dx) {
          const int px = x + dx, py = y + dy;
          found = px >= 0 && py >= 0 && px < Host::STAGE_WIDTH && py < Host::STAGE_HEIGHT && page.pixels[at(px, py)];
        }
      near += found;
    }
  return near;
}

TEST(CityLabels, EveryLevelsCityShowsBetweenTheHubsPanels) {
  GameSession session({.seed = 17});
  startGame(session);
  session.click(MAP_HELP.x, MAP_HELP.y);
  waitForGame(session, "SubSimpleScreen13", 5000);
  session.runFor(1500);
  auto* hub = dynamic_cast<Container*>(session.currentGame());
  ASSERT_NE(hub, nullptr);
  // The hub's own map goes; each level's is built in its place, below the page as the hub builds it.
  for (const auto& child : hub->displayedChildren())
    if (auto map = std::dynamic_pointer_cast<JourneyMap>(child)) map->disposeOverlay();
  const Rectangle stage{0, 0, Host::STAGE_WIDTH, Host::STAGE_HEIGHT};
  for (int level = LevelCoords::FIRST_LEVEL; level <= LevelCoords::LAST_LEVEL; ++level) {
    const auto map = JourneyMap::show(level, *hub, *session.main()->assets());
    const DrawnPicture city = drawnPicture({map->overlayGraphic().get()});
    ASSERT_FALSE(city.empty()) << "level " << level;
    EXPECT_EQ(pixelsNear(city, drawnPicture(drawnAbove(*hub, *map)), CLEAR), 0)
        << "level " << level << ": the city (" << city.box.x << ", " << city.box.y << ", " << city.box.width << " x "
        << city.box.height << ") lies under the hub's page or within " << CLEAR << " px of it";
    EXPECT_EQ(city.box.intersected(stage), city.box) << "level " << level << ": the city runs off the stage";
    map->disposeOverlay();
  }
}

}  // namespace
}  // namespace vt
