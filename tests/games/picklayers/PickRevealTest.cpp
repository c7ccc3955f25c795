#include <gtest/gtest.h>

#include "app/game/GameSettings.h"
#include "games/picklayers/PickReveal.h"

namespace vt::test {
namespace {

// A point is on screen when it lies more than the border inside every edge of the design size.
TEST(PickRevealTest, OnScreenKeepsTheBorderInsideEveryEdge) {
  const GameSettings::Size saved = GameSettings::GameSize;
  GameSettings::GameSize = {960, 576};
  struct Case {
    double x, y, border;
    bool on;
  } cases[] = {
      {0, 0, 0, false},    {1, 1, 0, true},        {-35, 100, 36, true}, {-36, 100, 36, false},
      {923, 100, 36, true}, {924, 100, 36, false}, {100, 539, 36, true}, {100, 540, 36, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PickReveal::onScreen(c.x, c.y, c.border), c.on) << c.x << "," << c.y;
  GameSettings::GameSize = saved;
}

}  // namespace
}  // namespace vt::test
