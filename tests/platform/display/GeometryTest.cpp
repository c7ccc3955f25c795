/*
 * Checks how position, scale, rotation and scroll rectangle act together when points and bounds
 * pass from one coordinate space to another. Most tests place a filled box of known size under one
 * or two containers and compare the outcome with numbers worked out by hand. Setting a width,
 * height or rotation is checked as well, since each is turned into a stored scale or a normalised
 * angle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace vt {
namespace {

// A 40x20 filled rectangle whose top-left corner is at (0, 0) of its own space.
std::shared_ptr<Shape> box(double w = 40, double h = 20) {
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, w, h);
  return shape;
}

// Compares with a small tolerance because the sines and cosines of right angles are not exact in
// floating point.
void expectRect(const Rectangle& actual, const Rectangle& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.width, expected.width, 1e-9);
  EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

struct Placement {
  const char* name;
  double x, y, scaleX, scaleY, rotation;
  Rectangle boundsInParent;
};

// Carries no state of its own; it only ties the table of placements to the test body.
class BoundsTable : public testing::TestWithParam<Placement> {};

TEST_P(BoundsTable, BoundsInParentFollowTheTransform) {
  const Placement& p = GetParam();
  auto parent = std::make_shared<Container>();
  auto shape = box();
  parent->addChild(shape);
  shape->setX(p.x);
  shape->setY(p.y);
  shape->setScaleX(p.scaleX);
  shape->setScaleY(p.scaleY);
  shape->setRotation(p.rotation);
  // The corners are scaled, then turned, then shifted, and the bounds enclose the result. In
  // quarterTurn a point (x, y) lands on (10 - y, x), so the 40x20 box spans -10 to 10 across and 0
  // to 40 down: {-10, 0, 20, 40}.
  expectRect(shape->getBounds(parent.get()), p.boundsInParent);
  EXPECT_NEAR(shape->width(), p.boundsInParent.width, 1e-9);
  EXPECT_NEAR(shape->height(), p.boundsInParent.height, 1e-9);
  // Own-space bounds never change with the transform.
  expectRect(shape->getBounds(shape.get()), {0, 0, 40, 20});
}

// The last argument makes each placement's name part of its test name, so names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Transforms, BoundsTable,
    testing::Values(Placement{"plain", 5, 7, 1, 1, 0, {5, 7, 40, 20}},
                    Placement{"scaled", 0, 0, 2, 0.5, 0, {0, 0, 80, 10}},
                    Placement{"flippedX", 100, 0, -1, 1, 0, {60, 0, 40, 20}},
                    Placement{"flippedBoth", 100, 50, -2, -1, 0, {20, 30, 80, 20}},
                    Placement{"quarterTurn", 10, 0, 1, 1, 90, {-10, 0, 20, 40}},
                    Placement{"halfTurn", 0, 0, 1, 1, 180, {-40, -20, 40, 20}},
                    Placement{"turnAndFlip", 0, 0, -1, 1, 90, {-20, -40, 20, 40}}),
    [](const auto& info) { return info.param.name; });

TEST(Geometry, NestedTransformsRoundTripBetweenLocalAndGlobal) {
  auto root = std::make_shared<Container>();
  auto middle = std::make_shared<Container>();
  auto leaf = std::make_shared<Container>();
  root->addChild(middle);
  middle->addChild(leaf);
  middle->setX(100);
  middle->setY(50);
  middle->setRotation(30);
  middle->setScaleX(-1.5);
  leaf->setX(-20);
  leaf->setScaleY(0.25);
  leaf->setRotation(-75);
  // The scroll offset is one more shift between the leaf and its parent, which both conversions
  // have to include for the round trip to close.
  leaf->setScrollRect(Rectangle{-7, 3, 50, 50});

  for (Point p : {Point{0, 0}, Point{10, -4}, Point{-33.5, 12.25}}) {
    const Point global = leaf->localToGlobal(p);
    const Point back = leaf->globalToLocal(global);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
  // The middle container's own placement, worked by hand: (10, 0) scaled by -1.5, turned 30 degrees.
  const Point g = middle->localToGlobal({10, 0});
  // Scaling gives (-15, 0), and the turn gives about (-12.99, -7.5), so the point ends near
  // (87.01, 42.5).
  EXPECT_NEAR(g.x, 100 - 15 * std::cos(M_PI / 6), 1e-9);
  EXPECT_NEAR(g.y, 50 - 15 * std::sin(M_PI / 6), 1e-9);
}

TEST(Geometry, ScrollRectMovesContentAndLimitsBounds) {
  struct Case {
    Rectangle scroll;
    Point childLocal;
    Point expectedGlobal;
  };
  // The global point is the view's position plus the local point less the scroll offset: in the
  // second case 100 + 40 - 30 = 110 and 200 + 50 - 40 = 210.
  const Case cases[] = {
      {{0, 0, 50, 50}, {10, 10}, {110, 210}},
      {{30, 40, 50, 50}, {40, 50}, {110, 210}},
      {{-20, -5, 50, 50}, {0, 0}, {120, 205}},  // negative offsets move the content right and down
  };
  for (const Case& c : cases) {
    auto root = std::make_shared<Container>();
    auto view = std::make_shared<Container>();
    root->addChild(view);
    view->setX(100);
    view->setY(200);
    view->addChild(box(500, 500));
    view->setScrollRect(c.scroll);
    const Point g = view->localToGlobal(c.childLocal);
    EXPECT_NEAR(g.x, c.expectedGlobal.x, 1e-9);
    EXPECT_NEAR(g.y, c.expectedGlobal.y, 1e-9);
    // The 500x500 child is cut to the 50x50 window, and the window stays at the view's own
    // position whatever the offset.
    expectRect(view->getBounds(root.get()), {100, 200, 50, 50});
  }
}

TEST(Geometry, WidthAndHeightSetScaleKeepingAFlip) {
  auto shape = box();
  shape->setScaleX(-1);
  // The box is 40 wide, so 80 needs a factor of 2, and the sign of the old scale is kept: -2.
  shape->setWidth(80);
  shape->setHeight(5);
  EXPECT_DOUBLE_EQ(shape->scaleX(), -2);
  EXPECT_DOUBLE_EQ(shape->scaleY(), 0.25);
  // An empty object has no size to scale.
  auto empty = std::make_shared<Shape>();
  empty->setWidth(10);
  EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(Geometry, RotationIsKeptBetweenMinus180And180) {
  auto shape = box();
  // The range includes 180 but not -180, which reads back as 180. Whole turns drop out: 725 - 720
  // = 5.
  const std::pair<double, double> cases[] = {{270, -90}, {-190, 170}, {180, 180}, {-180, 180}, {725, 5}};
  for (auto [set, read] : cases) {
    shape->setRotation(set);
    EXPECT_DOUBLE_EQ(shape->rotation(), read) << set;
  }
}

TEST(Geometry, ContainerBoundsUniteChildrenInTheirOwnPlaces) {
  auto root = std::make_shared<Container>();
  auto group = std::make_shared<Container>();
  root->addChild(group);
  auto a = box(10, 10);
  auto b = box(10, 10);
  group->addChild(a);
  group->addChild(b);
  a->setX(-5);
  b->setX(20);
  b->setY(30);
  group->setX(100);
  group->setScaleY(2);
  // In the group, a covers -5 to 5 by 0 to 10 and b covers 20 to 30 by 30 to 40, together {-5, 0,
  // 35, 40}. Doubling y and moving by 100 gives {95, 0, 35, 80}.
  expectRect(group->getBounds(root.get()), {95, 0, 35, 80});
  expectRect(group->getBounds(group.get()), {-5, 0, 35, 40});
  // Siblings are compared through their common parent: (-5, 0) less (20, 30) is (-25, -30).
  expectRect(a->getBounds(b.get()), {-25, -30, 10, 10});
}

}  // namespace
}  // namespace vt
