#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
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

// The first change in drawing order, as a point a repaint could start from, and what a held point
// learns of the changes before it.
TEST(ChangeFinder, TheFirstChangeIsAPointDrawnStraightOntoTheSurface) {
  Container root;
  auto back = square(0, 0, 50), mover = square(100, 0, 10), front = square(300, 0, 10);
  auto row = std::make_shared<Container>(), group = std::make_shared<Container>();
  auto inGroup = square(0, 100, 10);
  row->addChild(mover);
  group->addChild(inGroup);
  group->addChild(square(20, 100, 10));
  for (const auto& o : std::vector<DisplayObjectPtr>{back, row, group, front}) root.addChild(o);
  std::uint64_t frame = 0;
  auto walk = [&](std::uint64_t held) {
    ChangeFinder finder(7, ++frame, held);
    finder.find(root, Matrix{});
    return finder;
  };
  EXPECT_EQ(walk(0).firstChange(), nullptr) << "the first frame changes the root: no point";
  EXPECT_EQ(walk(0).firstChange(), nullptr) << "nothing changed";

  mover->setX(110);
  front->setX(310);
  const auto moved = walk(mover->id());
  EXPECT_EQ(moved.firstChange(), mover.get());
  EXPECT_EQ(moved.held().object, mover.get());
  EXPECT_TRUE(moved.held().startable);
  EXPECT_FALSE(moved.held().changedBefore) << "the mover's own change is not before it";

  front->setX(320);
  const auto later = walk(mover->id());
  EXPECT_EQ(later.firstChange(), front.get());
  EXPECT_FALSE(later.held().changedBefore);

  back->setX(1);
  const auto behind = walk(mover->id());
  EXPECT_EQ(behind.firstChange(), back.get());
  EXPECT_TRUE(behind.held().changedBefore);

  group->setAlpha(0.5);  // a see-through group of two: its children are drawn into a layer
  walk(0);
  inGroup->setX(5);
  const auto inside = walk(inGroup->id());
  EXPECT_EQ(inside.firstChange(), group.get()) << "a change inside a group counts at the group";
  EXPECT_FALSE(inside.held().startable);

  row->removeChild(mover);
  const auto gone = walk(front->id());
  EXPECT_EQ(gone.firstChange(), row.get()) << "a child that went counts at its parent";
  EXPECT_TRUE(gone.held().changedBefore);
  EXPECT_EQ(walk(mover->id()).held().object, nullptr) << "an object not in the tree is not met";
}

// A picture's content is its own revision, which pixels it shows and their version, compared part
// by part: a switch to other pixels is a change even when the parts would sum to the same number
// (pixels made a million and three pictures earlier, the revision one higher). The offscreen image
// kept for a filtered picture is made again as well.
TEST(ChangeFinder, APictureSwitchedToOtherPixelsIsAChangeWhateverTheirNumbers) {
  constexpr std::uint64_t STEP = 1000003;
  const auto older = std::make_shared<BitmapData>(20, 20, false, 0xFF0000FF);
  for (std::uint64_t made = 1; made < STEP; ++made) BitmapData(0, 0);
  const auto newer = std::make_shared<BitmapData>(20, 20, false, 0xFFFF0000);
  ASSERT_EQ(newer->id(), older->id() + STEP);

  Stage stage;
  auto picture = std::make_shared<Bitmap>(newer);
  picture->setFilters({BlurFilter{2, 2, 1}});
  stage.addChild(picture);
  ChangeFinder(9, 1).find(stage, Matrix{});
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
  stage.render(surface);

  picture->setBitmapData(older);
  EXPECT_TRUE(covers(ChangeFinder(9, 2).find(stage, Matrix{}), {0, 0, 20, 20}));
  stage.render(surface);
  cairo_surface_flush(surface);
  const auto* centre = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                              10 * cairo_image_surface_get_stride(surface)) + 10;
  EXPECT_EQ(*centre, 0xFF0000FFu) << "the blurred image of the new pixels, not the kept one of the old";
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace vt
