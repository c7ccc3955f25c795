/*
 * Draws vector shapes, gradients and filters into bitmaps and checks the resulting pixels and
 * bounds. The tests issue drawing commands to a shape, draw it into a transparent bitmap and read
 * colours back through small helpers. Expected values come from the geometry, with a tolerance
 * where smoothing or rounding plays a part. The last test applies a filter from one bitmap to
 * another without any shape.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace vt {
namespace {

std::uint32_t at(const BitmapData& p, int x, int y) { return p.getPixel32(x, y); }
int alphaAt(const BitmapData& p, int x, int y) { return int(p.getPixel32(x, y) >> 24); }
// Takes one byte of an ARGB value: shift 16 is red, 8 is green and 0 is blue.
int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

TEST(GraphicsPixels, LinearGradientRunsAcrossItsBoxAndRadialFromTheCentre) {
  Shape linear;
  linear.graphics().beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255},
                                      Graphics::gradientBox(100, 10));
  linear.graphics().drawRect(0, 0, 100, 10);
  BitmapData a(100, 10, true, 0);
  a.draw(linear);
  // Pixels are sampled near their centres. Pixel 1 lies about 1.5% along, which gives a red of
  // about 251, and pixel 50 lies at 50.5%, which gives about 126.
  EXPECT_GT(channel(at(a, 1, 5), 16), 240);
  EXPECT_LT(channel(at(a, 1, 5), 0), 15);
  EXPECT_GT(channel(at(a, 98, 5), 0), 240);
  EXPECT_NEAR(channel(at(a, 50, 5), 16), 128, 6);

  Shape vertical;  // turned a quarter: from top to bottom
  vertical.graphics().beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255},
                                        Graphics::gradientBox(10, 100, M_PI / 2));
  vertical.graphics().drawRect(0, 0, 10, 100);
  BitmapData v(10, 100, true, 0);
  v.draw(vertical);
  // The ramp is grey, so one channel, here green, stands for all three.
  EXPECT_LT(channel(at(v, 5, 1), 8), 15);
  EXPECT_GT(channel(at(v, 5, 98), 8), 240);

  Shape radial;
  radial.graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0xFFFFFF}, {1, 0}, {0, 255},
                                      Graphics::gradientBox(40, 40));
  radial.graphics().drawRect(0, 0, 40, 40);
  BitmapData r(40, 40, true, 0);
  r.draw(radial);
  EXPECT_GT(alphaAt(r, 20, 20), 240);
  // The circle has radius 20 around (20, 20). The centre of pixel (30, 20) is about 10.5 away,
  // which gives an alpha near 121. Pixel (1, 1) is about 26 away, beyond the radius, so it stays
  // clear.
  EXPECT_NEAR(alphaAt(r, 30, 20), 128, 10);
  EXPECT_EQ(alphaAt(r, 1, 1), 0);
}

TEST(GraphicsPixels, RoundedCornersLinesAndClear) {
  Shape shape;
  shape.graphics().beginFill(0x00FF00, 0.5);
  shape.graphics().drawRoundRect(0, 0, 40, 20, 16);
  shape.graphics().endFill();
  shape.graphics().lineStyle(2, 0xFF0000);
  shape.graphics().moveTo(0, 30);
  shape.graphics().lineTo(40, 30);
  // The curve itself gets no further right than x = 45, but its control point at x = 50 counts
  // towards the bounds. With one pixel of line on each side they run from -1 to 51, hence the
  // width of 52.
  shape.graphics().curveTo(50, 35, 40, 39);
  BitmapData p(60, 40, true, 0);
  p.draw(shape);
  EXPECT_EQ(alphaAt(p, 0, 0), 0) << "the corner is cut";
  EXPECT_NEAR(alphaAt(p, 20, 10), 128, 1) << "fill alpha";
  // A 2-pixel line centred on y = 30 fills rows 29 and 30 exactly, so the pixel is fully opaque
  // and can be compared without tolerance.
  EXPECT_EQ(at(p, 20, 30), 0xFFFF0000u) << "a 2-pixel line along y = 30";
  EXPECT_EQ(alphaAt(p, 20, 33), 0);
  EXPECT_GT(alphaAt(p, 45, 35), 0) << "the curve bulges to the right";
  // The fill from (0, 0); the 2-pixel line reaches one pixel beyond its points.
  EXPECT_EQ(shape.graphics().bounds(), (Rectangle{-1, 0, 52, 40}));
  shape.graphics().clear();
  EXPECT_TRUE(shape.graphics().bounds().isEmpty());
  BitmapData empty(60, 40, true, 0);
  empty.draw(shape);
  EXPECT_EQ(alphaAt(empty, 20, 10), 0);
}

TEST(GraphicsPixels, GradientBevelColoursFollowTheSlope) {
  Shape shape;
  shape.graphics().beginFill(0x808080);
  shape.graphics().drawRect(10, 10, 20, 20);
  shape.setFilters({GradientBevelFilter{.distance = 2,
                                        .angle = 45,
                                        .colors = {0x0000FF, 0x000000, 0xFF0000},
                                        .alphas = {1, 0, 1},
                                        .ratios = {0, 128, 255},
                                        .blurX = 3,
                                        .blurY = 3,
                                        .strength = 3}});
  BitmapData p(40, 40, true, 0);
  p.draw(shape);
  const std::uint32_t lit = at(p, 11, 11), shaded = at(p, 28, 28), middle = at(p, 20, 20);
  EXPECT_GT(channel(lit, 16), 200) << "the lit side takes the high end (red)";
  EXPECT_GT(channel(shaded, 0), 200) << "the shaded side takes the low end (blue)";
  // Where the surface is flat the slope is 0, which selects the middle stop at ratio 128. Its
  // alpha is 0, so the grey fill shows through unchanged.
  EXPECT_EQ(middle, 0xFF808080u) << "the flat face shows the transparent middle";
}

TEST(GraphicsPixels, ApplyFilterBlursARectangleIntoAnotherPicture) {
  BitmapData source(10, 20, true, 0);
  source.fillRect({0, 8, 10, 4}, 0xFFFFFFFF);
  BitmapData target(10, 20, true, 0);
  // The white band covers rows 8 to 11. By the reference blur, a width of 8 reaches at most four
  // rows per pass, eight in two, so the spread just fits into rows 0 to 19 and the total below can
  // be kept.
  target.applyFilter(source, source.rect(), {0, 0}, BlurFilter{0, 8, 2});
  EXPECT_GT(alphaAt(target, 5, 5), 0) << "spread vertically";
  EXPECT_LT(alphaAt(target, 5, 10), 255);
  int total = 0;
  for (int y = 0; y < 20; ++y) total += alphaAt(target, 5, y);
  EXPECT_NEAR(total, 4 * 255, 4 * 255 * 0.03) << "what is blurred is kept";
  // Any horizontal blur would fade the outer columns, since beyond them there is only
  // transparency.
  EXPECT_EQ(alphaAt(target, 0, 9), alphaAt(target, 9, 9)) << "and not across";
}

}  // namespace
}  // namespace vt
