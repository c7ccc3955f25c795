/*
 * Draws small display objects with filters onto a canvas and checks single pixels, so that it
 * tests what a filter looks like rather than how it is computed. Each test builds a rectangle,
 * sets its filters, draws it and then reads pixels at chosen distances from the edges. The
 * positions follow from the rectangle's coordinates, so moving or resizing a shape means working
 * out the probes again. Most limits are loose, while pixels that a filter must leave alone are
 * compared exactly.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace vt {
namespace {

using pixeltest::Canvas;
using pixeltest::rect;

TEST(Pixels, GlowReachesBeyondTheEdgeSymmetrically) {
  auto root = std::make_shared<Container>();
  auto item = rect(0x000000, 1, 10, 10, 10, 10);
  item->setFilters({GlowFilter{.color = 0xFFFF00, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 2, .quality = 2}});
  root->addChild(item);
  Canvas canvas(30, 30);
  canvas.draw(*root);
  // Outside the square there is yellow glow, fading with distance, the same on every side.
  const int near = canvas.alpha(8, 15), far = canvas.alpha(5, 15);
  EXPECT_GT(near, 100);
  EXPECT_GT(far, 0);
  EXPECT_LT(far, near);
  // Column 0 is ten pixels from the square. By the reference blur, a width of 6 spreads at most
  // three pixels per pass, six in two passes, so nothing can arrive here, while column 5 is still
  // within reach.
  EXPECT_EQ(canvas.alpha(0, 15), 0);
  // The square covers pixels 10 to 19, so 10 - d and 19 + d both lie d pixels outside it: for d =
  // 1 they are columns 9 and 20.
  for (int d = 1; d <= 5; ++d) {
    const int left = canvas.alpha(10 - d, 15), right = canvas.alpha(19 + d, 15);
    const int top = canvas.alpha(15, 10 - d), bottom = canvas.alpha(15, 19 + d);
    EXPECT_NEAR(left, right, 1) << d;
    EXPECT_NEAR(top, bottom, 1) << d;
    EXPECT_NEAR(left, top, 1) << d;
  }
  EXPECT_GT(canvas.red(8, 15), 200);
  EXPECT_EQ(canvas.blue(8, 15), 0);
  // The object itself stays on top, unchanged.
  EXPECT_EQ(canvas.at(15, 15), 0xFF000000u);
}

// The squares stand twenty pixels apart, so that neither glow can disturb the other's probes.
TEST(Pixels, KnockoutAndInnerGlowsKeepToTheirSide) {
  auto root = std::make_shared<Container>();
  auto outer = rect(0x0000FF, 1, 10, 10, 10, 10);
  outer->setFilters({GlowFilter{.color = 0xFF0000, .blurX = 4, .blurY = 4, .strength = 4, .knockout = true}});
  auto inner = rect(0x0000FF, 1, 40, 10, 10, 10);
  inner->setFilters({GlowFilter{.color = 0xFF0000, .blurX = 4, .blurY = 4, .strength = 4, .inner = true}});
  root->addChild(outer);
  root->addChild(inner);
  Canvas canvas(60, 30);
  canvas.draw(*root);
  EXPECT_EQ(canvas.alpha(15, 15), 0) << "knockout removes the object";
  EXPECT_GT(canvas.alpha(9, 15), 100) << "the outer glow stays";
  EXPECT_EQ(canvas.alpha(38, 15), 0) << "an inner glow paints nothing outside";
  EXPECT_GT(canvas.red(40, 15), 150) << "it reddens the edge inside";
  EXPECT_EQ(canvas.at(45, 15), 0xFF0000FFu) << "and leaves the middle alone";
}

TEST(Pixels, BlurKeepsTotalAlpha) {
  // Covers a whole width, unequal widths and a fractional width, each with a different number of
  // passes.
  for (auto [bx, by, quality] : {std::tuple{4.0, 4.0, 1}, std::tuple{9.0, 2.0, 3}, std::tuple{2.5, 2.5, 2}}) {
    auto plain = rect(0xFFFFFF, 1, 20, 20, 8, 8);
    auto blurred = rect(0xFFFFFF, 1, 20, 20, 8, 8);
    blurred->setFilters({BlurFilter{bx, by, quality}});
    // The 8x8 square has twenty free pixels on every side, so no spread alpha is lost at the
    // canvas edge. Its total is 64 * 255 = 16320, and the 2% allowance, about 326, takes up the
    // rounding of single pixels.
    Canvas a(48, 48), b(48, 48);
    a.draw(*plain);
    b.draw(*blurred);
    EXPECT_NEAR(b.totalAlpha(), a.totalAlpha(), a.totalAlpha() * 0.02) << bx << "x" << by << " q" << quality;
    EXPECT_LT(b.alpha(20, 20), 255) << "the corner is softened";
    EXPECT_GT(b.alpha(19, 24), 0) << "alpha spreads out";
  }
}

TEST(Pixels, DropShadowIsOffsetAlongItsAngle) {
  auto item = rect(0xFFFFFF, 1, 10, 10, 6, 6);
  // An angle of 90 points down, so the square on rows 10 to 15 casts its shadow on rows 14 to 19.
  // A blur of 1 does not soften it, which is why row 18 can be compared exactly.
  item->setFilters({DropShadowFilter{.distance = 4, .angle = 90, .color = 0x000000, .alpha = 1, .blurX = 1, .blurY = 1}});
  Canvas canvas(30, 30);
  canvas.draw(*item);
  EXPECT_EQ(canvas.at(12, 18), 0xFF000000u) << "shadow below";
  EXPECT_EQ(canvas.alpha(12, 8), 0) << "nothing above";
  EXPECT_EQ(canvas.at(12, 12), 0xFFFFFFFFu);
  item->setFilters({DropShadowFilter{.distance = 4, .angle = 90, .blurX = 1, .blurY = 1, .hideObject = true}});
  Canvas hidden(30, 30);
  hidden.draw(*item);
  EXPECT_EQ(hidden.alpha(12, 11), 0) << "the object is hidden where the shadow is not";
  EXPECT_EQ(hidden.at(12, 18), 0xFF000000u);
}

TEST(Pixels, BevelLightsOneSideAndShadesTheOther) {
  auto item = rect(0x808080, 1, 10, 10, 20, 20);
  item->setFilters({BevelFilter{.distance = 2, .angle = 45, .highlightColor = 0xFFFFFF, .shadowColor = 0x000000,
                                .blurX = 3, .blurY = 3, .strength = 2}});
  Canvas canvas(40, 40);
  canvas.draw(*item);
  // The probes (11, 11) and (28, 28) mirror each other, one pixel in from opposite corners of the
  // square on pixels 10 to 29.
  EXPECT_GT(canvas.red(11, 11), 180) << "top-left edge lit";
  EXPECT_LT(canvas.red(28, 28), 80) << "bottom-right edge shaded";
  EXPECT_NEAR(canvas.red(20, 20), 128, 2) << "flat middle";
  EXPECT_EQ(canvas.alpha(8, 8), 0) << "an inner bevel stays inside";
}

TEST(Pixels, OutOfRangeFilterValuesAreHeldNotObeyed) {
  auto item = rect(0xFFFFFF, 1, 10, 10, 4, 4);
  const double nan = std::nan("");
  item->setFilters({GlowFilter{.blurX = 1e12, .blurY = nan, .strength = -5, .quality = 1000},
                    DropShadowFilter{.distance = 1e300, .angle = nan, .blurX = -3},
                    BlurFilter{nan, 1e9, -2}});
  Canvas canvas(24, 24);
  canvas.draw(*item);  // no crash, no giant offscreen image
  // The bound is the total of a fully opaque canvas, 24 * 24 * 255 = 146880.
  EXPECT_LE(canvas.totalAlpha(), 24 * 24 * 255);
}

}  // namespace
}  // namespace vt
