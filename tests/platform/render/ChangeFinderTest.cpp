#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/render/ChangeFinder.h"

namespace vt {
namespace {

std::shared_ptr<Shape> square(double x, double y, double size) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(0, 0, size, size);
  s->setX(x);
  s->setY(y);
  return s;
}

// One repainter's frames over a small tree: each find() is the next frame.
struct Frames {
  Container root;
  std::uint64_t frame = 0;
  std::vector<Rectangle> next() { return ChangeFinder(7, ++frame).find(root, Matrix{}); }
};

bool covers(const std::vector<Rectangle>& changes, const Rectangle& r) {
  for (const auto& c : changes)
    if (c.intersected(r) == r) return true;
  return false;
}

TEST(ChangeFinder, AFrameThatChangedNothingHasNoChangesAndAMoveHasTheOldAndNewPlace) {
  Frames frames;
  auto a = square(10, 10, 20);
  frames.root.addChild(a);
  frames.root.addChild(square(100, 100, 20));
  EXPECT_FALSE(frames.next().empty()) << "the first sight of an object is a change";
  EXPECT_TRUE(frames.next().empty());
  a->setX(50);
  const auto moved = frames.next();
  EXPECT_TRUE(covers(moved, {10, 10, 20, 20}));
  EXPECT_TRUE(covers(moved, {50, 10, 20, 20}));
  EXPECT_FALSE(covers(moved, {100, 100, 1, 1})) << "the other square did not change";
  EXPECT_TRUE(frames.next().empty());
}

TEST(ChangeFinder, ChildrenThatGoOrChangePlaceAmongTheOthersAreChanges) {
  Frames frames;
  auto a = square(0, 0, 10), b = square(200, 0, 10), c = square(400, 0, 10);
  for (const auto& s : {a, b, c}) frames.root.addChild(s);
  frames.next();
  frames.root.removeChild(b);
  auto gone = frames.next();
  EXPECT_TRUE(covers(gone, {200, 0, 10, 10}));
  EXPECT_FALSE(covers(gone, {0, 0, 1, 1}));
  frames.root.setChildIndex(a, 1);  // a above c now
  auto reordered = frames.next();
  EXPECT_TRUE(covers(reordered, {0, 0, 10, 10}) || covers(reordered, {400, 0, 10, 10}));
  EXPECT_FALSE(covers(reordered, {0, 0, 10, 10}) && covers(reordered, {400, 0, 10, 10}))
      << "only the one that moved among the others";
  b->setVisible(false);
  frames.root.addChild(b);
  EXPECT_TRUE(frames.next().empty()) << "an invisible newcomer shows nothing";
}

TEST(ChangeFinder, FiltersSpreadAChangeInsideAndAScrollRectangleCutsIt) {
  Frames frames;
  auto holder = std::make_shared<Container>();
  auto inside = square(40, 40, 10);
  holder->addChild(inside);
  holder->setFilters({GlowFilter{.blurX = 20, .blurY = 20}});
  auto window = std::make_shared<Container>();
  auto clipped = square(0, 300, 10);
  window->addChild(clipped);
  window->setScrollRect(Rectangle{0, 0, 50, 50});
  window->setX(500);
  frames.root.addChild(holder);
  frames.root.addChild(window);
  frames.next();
  inside->graphics().beginFill(0x00FF00);  // its pixels change
  const auto glowing = frames.next();
  EXPECT_TRUE(covers(glowing, {32, 32, 26, 26})) << "the glow spreads the change beyond the square";
  clipped->setY(310);  // moves where the scroll rectangle shows none of it
  EXPECT_TRUE(frames.next().empty());
}

}  // namespace
}  // namespace vt
