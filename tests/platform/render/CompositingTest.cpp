/*
 * Draws small display trees and compares single pixels with values worked out by hand, for alpha,
 * blend modes, colour transforms, masks, scroll rectangles and the kept images of filtered
 * objects. The order of addChild calls matters in these scenes, since a later child is drawn over
 * an earlier one. Pixels are read back as straight, not premultiplied, colour, and the small
 * tolerances leave room for rounding to 8-bit channels. The last test renders through a Stage and
 * a PNG file instead of a Canvas.
 */
#include "Canvas.h"

#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "../store/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace vt {
namespace {

using pixeltest::Canvas;
using pixeltest::rect;

// An object flattened to nothing (a scale of 0), or placed by a transform that is not a number,
// shows nothing, and what is drawn after it is drawn as ever: cairo refuses such a transform and
// would draw nothing more on the same context. The same holds for a mask flattened to nothing,
// which hides what it masks.
TEST(Pixels, AFlattenedObjectDrawsNothingAndStopsNothingAfterIt) {
  const double NaN = std::nan("");
  struct Case {
    const char* name;
    double scaleX, rotation;
  };
  for (const Case& c : {Case{"scale 0", 0, 0}, Case{"scale not a number", NaN, 0}, Case{"turned by not a number", 1, NaN}}) {
    auto root = std::make_shared<Container>();
    auto flat = rect(0xFF0000, 1, 0, 0, 4, 4);
    flat->setScaleX(c.scaleX);
    flat->setRotation(c.rotation);
    root->addChild(flat);
    root->addChild(rect(0x00FF00, 1, 4, 0, 4, 4));
    // The mask covers exactly the square it masks, so a mask of normal size would show all of it
    // in blue. A clear pixel at (1, 5) therefore comes from the mask being flattened, not from its
    // position.
    auto masked = rect(0x0000FF, 1, 0, 4, 4, 4);
    auto mask = rect(0xFFFFFF, 1, 0, 4, 4, 4);
    mask->setScaleX(c.scaleX);
    mask->setRotation(c.rotation);
    masked->setMask(mask);
    root->addChild(mask);
    root->addChild(masked);
    root->addChild(rect(0x00FF00, 1, 4, 4, 4, 4));
    // The canvas starts fully transparent, so a value of 0 means that nothing was drawn on that
    // pixel.
    Canvas canvas(8, 8);
    canvas.draw(*root);
    EXPECT_EQ(canvas.at(1, 1), 0u) << c.name;
    EXPECT_EQ(canvas.at(5, 1), 0xFF00FF00u) << c.name << ": drawn after the flattened object";
    EXPECT_EQ(canvas.at(1, 5), 0u) << c.name << ": masked by nothing";
    EXPECT_EQ(canvas.at(5, 5), 0xFF00FF00u) << c.name << ": drawn after the masked object";
  }
}

// An unsmoothed picture keeps its edge antialiased whenever it is turned or placed off whole pixels;
// only drawn unturned on whole pixels (where its edges fall between pixels) is it drawn unclipped,
// which changes no pixel.
TEST(Pixels, AnUnsmoothedPictureOffWholePixelsHasAnAntialiasedEdge) {
  struct Case {
    const char* name;
    double x, rotation;
    int leftEdgeAlpha;  // the pixel at (1, 3), the picture's left edge; -1 when turned
  };
  // At x = 1.25 the picture covers three quarters of pixel column 1, and 0.75 * 255 is about 191.
  // Column 2 is fully covered in both unturned cases, so it must stay opaque.
  for (const Case& c : {Case{"on whole pixels", 1, 0, 255}, Case{"a quarter pixel off", 1.25, 0, 191},
                        Case{"turned", 3, 30, -1}}) {
    auto root = std::make_shared<Container>();
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4, false, 0xFFFF0000), false);
    picture->setX(c.x);
    picture->setY(1);
    picture->setRotation(c.rotation);
    root->addChild(picture);
    Canvas canvas(8, 8);
    canvas.draw(*root);
    if (c.leftEdgeAlpha >= 0) {
      EXPECT_NEAR(canvas.alpha(1, 3), c.leftEdgeAlpha, 2) << c.name;
      EXPECT_EQ(canvas.alpha(2, 3), 255) << c.name;
      continue;
    }
    // A turned edge has no single pixel with an easy expected value, so the pixels that are
    // neither clear nor opaque are counted. An edge cut hard would leave none. The picture turns
    // about its corner at (3, 1) and still fits the canvas.
    int partial = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) partial += canvas.alpha(x, y) > 0 && canvas.alpha(x, y) < 255;
    EXPECT_GT(partial, 4) << c.name << ": the turned edge is antialiased";
  }
}

TEST(Pixels, AlphaCompositesOverWhatIsBelow) {
  struct Case {
    // The fill's alpha goes into the shape's drawing, the other two are set on the shape and on
    // the group around it. Having all three apart shows that each one counts.
    double fillAlpha, objectAlpha, groupAlpha;
    int expectedRed, expectedBlue;
  };
  // A red square over a blue background; alphas multiply down the tree.
  const Case cases[] = {{1, 1, 1, 255, 0}, {0.5, 1, 1, 128, 127}, {1, 0.5, 1, 128, 127}, {1, 0.5, 0.5, 64, 191},
                        {1, 0, 1, 0, 255}};
  // The share of red is the product of the three alphas: 1 * 0.5 * 0.5 = 0.25 gives red 64, and
  // the blue below keeps 0.75, which is 191. The background is opaque, so the result's alpha stays
  // 255 whatever the product.
  for (const Case& c : cases) {
    auto root = std::make_shared<Container>();
    root->addChild(rect(0x0000FF, 1, 0, 0, 4, 4));
    auto group = std::make_shared<Container>();
    auto red = rect(0xFF0000, c.fillAlpha, 0, 0, 4, 4);
    red->setAlpha(c.objectAlpha);
    group->addChild(red);
    group->setAlpha(c.groupAlpha);
    root->addChild(group);
    Canvas canvas(4, 4);
    canvas.draw(*root);
    EXPECT_NEAR(canvas.red(1, 1), c.expectedRed, 2);
    EXPECT_NEAR(canvas.blue(1, 1), c.expectedBlue, 2);
    EXPECT_EQ(canvas.alpha(1, 1), 255);
  }
}

TEST(Pixels, GroupAlphaAppliesToTheGroupNotEachChild) {
  // Two overlapping opaque squares in a half-transparent group: the overlap is not darker.
  auto group = std::make_shared<Container>();
  // The squares cover columns 0 to 2 and 1 to 3, so pixel 0 lies under one of them and pixel 2
  // under both. With the alpha applied to each child, pixel 2 would reach 1 - 0.5 * 0.5 = 0.75,
  // about 191. Equal values of 128 show that the group is flattened first and faded once.
  group->addChild(rect(0xFF0000, 1, 0, 0, 3, 1));
  group->addChild(rect(0xFF0000, 1, 1, 0, 3, 1));
  group->setAlpha(0.5);
  auto root = std::make_shared<Container>();
  root->addChild(group);
  Canvas canvas(4, 1);
  canvas.draw(*root);
  EXPECT_NEAR(canvas.alpha(0, 0), 128, 1);
  EXPECT_NEAR(canvas.alpha(2, 0), 128, 1);
}

TEST(Pixels, MultiplyAndAddBlendModes) {
  struct Case {
    BlendMode mode;
    std::uint32_t top;
    int r, g, b;
  };
  // Background 0x808080 grey.
  const Case cases[] = {{BlendMode::Normal, 0x00FF00, 0, 255, 0},
                        {BlendMode::Multiply, 0x00FF00, 0, 128, 0},
                        {BlendMode::Multiply, 0x808080, 64, 64, 64},
                        {BlendMode::Add, 0x404040, 192, 192, 192},
                        {BlendMode::Add, 0xC00000, 255, 128, 128}};
  // Both layers are opaque, so the channels combine directly. Multiply gives 128 * 128 / 255 = 64,
  // and Add gives 128 + 64 = 192. For the last case red is 128 + 192 = 320, which must stop at 255
  // rather than wrap round.
  for (const Case& c : cases) {
    auto root = std::make_shared<Container>();
    root->addChild(rect(0x808080, 1, 0, 0, 2, 2));
    auto top = rect(c.top, 1, 0, 0, 2, 2);
    top->setBlendMode(c.mode);
    root->addChild(top);
    Canvas canvas(2, 2);
    canvas.draw(*root);
    EXPECT_NEAR(canvas.red(1, 1), c.r, 2) << int(c.mode);
    EXPECT_NEAR(canvas.green(1, 1), c.g, 2) << int(c.mode);
    EXPECT_NEAR(canvas.blue(1, 1), c.b, 2) << int(c.mode);
  }
}

TEST(Pixels, MultiplyFollowsTheFormulaOnTranslucentTargetsClipsAndAlpha) {
  // result = s*d + s*(1 - da) + d*(1 - sa), with the layer's alpha applied to s first.
  auto expected = [](double s, double sa, double d, double da) { return s * d + s * (1 - da) + d * (1 - sa); };
  for (double alpha : {1.0, 0.5}) {
    auto root = std::make_shared<Container>();
    root->addChild(rect(0x00FF00, 0.5, 0, 0, 8, 2));  // translucent green: premultiplied g = 0.5, a = 0.5
    auto window = std::make_shared<Container>();
    window->setScrollRect(Rectangle{0, 0, 5, 2});  // the layer is cut at x = 5
    auto layer = rect(0xFF8000, 1, 0, 0, 8, 2);
    layer->setBlendMode(BlendMode::Multiply);
    layer->setAlpha(alpha);
    window->addChild(layer);
    root->addChild(window);
    Canvas canvas(8, 2);
    canvas.draw(*root);
    // The layer's colour 0xFF8000 as premultiplied parts: red 1, green 128/255, each scaled by the
    // layer's alpha. Blue is 0 in both layers and is not checked.
    const double sa = alpha, sr = 1 * alpha, sg = 128 / 255.0 * alpha;
    // Alpha follows the same formula as the colours, with s = sa and d = da. A layer alpha of 1
    // gives 1, and 0.5 gives 0.25 + 0.25 + 0.25 = 0.75, or 191.
    const double a = expected(sa, sa, 0.5, 0.5);
    EXPECT_NEAR(canvas.alpha(2, 1), a * 255, 2) << alpha;
    // Read back straight: premultiplied channel / alpha.
    EXPECT_NEAR(canvas.red(2, 1), expected(sr, sa, 0, 0.5) / a * 255, 3) << alpha;
    // For a layer alpha of 1 the sum is 128/255 and the result is opaque, so green reads back as
    // 128. Both layers have green, so this channel also exercises the s*d term, which is 0 for
    // red.
    EXPECT_NEAR(canvas.green(2, 1), expected(sg, sa, 0.5, 0.5) / a * 255, 3) << alpha;
    EXPECT_EQ(canvas.at(6, 1), 0x8000FF00u) << "outside the clip the target is untouched";
  }
}

TEST(Pixels, ColourTransformMultipliersAboveOneBrightenAndClamp) {
  struct Case {
    ColorTransform transform;
    int r, g, b, a;
  };
  // Each transform lists four multipliers, then four offsets, in the order red, green, blue,
  // alpha. Offsets are added after multiplying and the result is held to 0 to 255: green 150 * 2 =
  // 300 becomes 255, and 150 * 0 - 10 becomes 0. Halving only the alpha leaves the straight colour
  // as it was.
  const Case cases[] = {
      {{2, 2, 2, 1, 0, 0, 0, 0}, 200, 255, 40, 255},        // brightened, green clamped
      {{0.5, 1, 1, 1, 0, 0, 0, 0}, 50, 150, 20, 255},
      {ColorTransform::brightness(100), 200, 250, 120, 255},
      {{1, 1, 1, 0.5, 0, 0, 0, 0}, 100, 150, 20, 128},
      {{0, 0, 0, 1, 255, -10, 0, 0}, 255, 0, 0, 255},
  };
  for (const Case& c : cases) {
    auto root = std::make_shared<Container>();
    auto item = rect(0x649614, 1, 0, 0, 2, 2);  // (100, 150, 20)
    item->setColorTransform(c.transform);
    root->addChild(item);
    Canvas canvas(2, 2);
    canvas.draw(*root);
    EXPECT_NEAR(canvas.alpha(0, 0), c.a, 1);
    EXPECT_NEAR(canvas.red(0, 0), c.r, 2);
    EXPECT_NEAR(canvas.green(0, 0), c.g, 2);
    EXPECT_NEAR(canvas.blue(0, 0), c.b, 2);
  }
}

TEST(Pixels, MaskCutsABitmap) {
  auto root = std::make_shared<Container>();
  auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(8, 8, true, 0xFF00FF00));
  // The mask is filled with black, yet the green picture shows through unchanged: a mask counts by
  // what it covers, not by its colour. It covers 2 up to but not including 5 both ways, so (5, 5)
  // is the first pixel outside its corner.
  auto mask = std::make_shared<Shape>();
  mask->graphics().beginFill(0x000000);
  mask->graphics().drawRect(2, 2, 3, 3);
  root->addChild(bitmap);
  root->addChild(mask);
  bitmap->setMask(mask);
  Canvas canvas(8, 8);
  canvas.draw(*root);
  EXPECT_EQ(canvas.at(3, 3), 0xFF00FF00u);
  EXPECT_EQ(canvas.alpha(1, 1), 0);
  EXPECT_EQ(canvas.alpha(5, 5), 0);
  // Moving the mask moves the hole; the mask itself is never drawn.
  mask->setX(3);
  // A fresh canvas, so that green from the first drawing cannot be taken for the second. The mask
  // now covers columns 5 to 7, which leaves (3, 3) outside and (6, 3) inside.
  Canvas moved(8, 8);
  moved.draw(*root);
  EXPECT_EQ(moved.alpha(3, 3), 0);
  EXPECT_EQ(moved.at(6, 3), 0xFF00FF00u);
}

TEST(Pixels, PictureMasksUseTheirAlphaAndMasksCutFilteredImagesToo) {
  // A picture as the mask: its opaque pixels let the object through, its clear ones do not.
  auto coverage = std::make_shared<BitmapData>(8, 8, true, 0);
  // Only the left four columns are opaque. They are black, but the pixel read at (1, 4) must have
  // the item's blue.
  coverage->fillRect({0, 0, 4, 8}, 0xFF000000);
  auto root = std::make_shared<Container>();
  auto item = rect(0x0000FF, 1, 0, 0, 8, 8);
  auto mask = std::make_shared<Bitmap>(coverage);
  root->addChild(item);
  root->addChild(mask);
  item->setMask(mask);
  Canvas canvas(8, 8);
  canvas.draw(*root);
  EXPECT_EQ(canvas.at(1, 4), 0xFF0000FFu);
  EXPECT_EQ(canvas.alpha(6, 4), 0);

  // A glow reaching past a vector mask is cut by it.
  auto glowing = rect(0xFFFFFF, 1, 10, 10, 4, 4);
  // The square covers 10 to 13 both ways and the mask ends at column 12. Pixel (9, 12) is just
  // left of the square, so only the glow can give it alpha, while (12, 12) is inside the square
  // but the first column past the mask.
  glowing->setFilters({GlowFilter{.color = 0xFF0000, .blurX = 8, .blurY = 8, .strength = 4}});
  auto window = rect(0, 1, 0, 0, 12, 24);
  auto scene = std::make_shared<Container>();
  scene->addChild(glowing);
  scene->addChild(window);
  glowing->setMask(window);
  Canvas cut(24, 24);
  cut.draw(*scene);
  EXPECT_GT(cut.alpha(9, 12), 100) << "glow inside the mask";
  EXPECT_EQ(cut.alpha(16, 12), 0) << "glow outside the mask";
  EXPECT_EQ(cut.alpha(12, 12), 0) << "the object outside the mask";
}

TEST(Pixels, ScrollRectShowsAWindowOfTheContent) {
  auto strip = std::make_shared<BitmapData>(2, 6, true, 0);
  strip->fillRect({0, 0, 2, 2}, 0xFFFF0000);
  strip->fillRect({0, 2, 2, 2}, 0xFF00FF00);
  strip->fillRect({0, 4, 2, 2}, 0xFF0000FF);
  auto view = std::make_shared<Container>();
  view->addChild(std::make_shared<Bitmap>(strip));
  // The rectangle picks the green band, rows 2 and 3 of the strip, and its top left corner lands
  // on the view's own origin. With the view at y = 1 the band shows on rows 1 and 2, and the red
  // and blue bands must not appear on rows 0 and 3.
  view->setScrollRect(Rectangle{0, 2, 2, 2});
  view->setY(1);
  auto root = std::make_shared<Container>();
  root->addChild(view);
  Canvas canvas(2, 4);
  canvas.draw(*root);
  EXPECT_EQ(canvas.alpha(0, 0), 0);
  EXPECT_EQ(canvas.at(0, 1), 0xFF00FF00u);
  EXPECT_EQ(canvas.at(1, 2), 0xFF00FF00u);
  EXPECT_EQ(canvas.alpha(0, 3), 0);
}

TEST(Pixels, ProcessedImagesAreReusedUntilTheSubtreeChanges) {
  auto root = std::make_shared<Container>();
  auto holder = std::make_shared<Container>();
  auto picture = std::make_shared<BitmapData>(4, 4, true, 0xFFFF0000);
  holder->addChild(std::make_shared<Bitmap>(picture));
  holder->setFilters({GlowFilter{}});
  root->addChild(holder);
  Canvas first(10, 10);
  first.draw(*root);
  // The first drawing fills the holder's cache. The later drawings are compared with this image to
  // tell a reused one from a new one.
  const auto kept = holder->renderCache();
  ASSERT_TRUE(kept);
  holder->setX(3);  // a whole-pixel move keeps the image
  Canvas second(10, 10);
  second.draw(*root);
  EXPECT_EQ(holder->renderCache(), kept);
  // The picture now starts at column 3, so this reads its pixel (1, 1). The kept image has to be
  // drawn at the new place, not the old one.
  EXPECT_EQ(second.at(4, 1), 0xFFFF0000u);
  picture->fillRect({0, 0, 4, 4}, 0xFF0000FF);  // a change deep in the subtree makes a new one
  Canvas third(10, 10);
  // Nothing was set on the holder or on the bitmap, only pixels in the shared picture changed. The
  // renderer has to notice that from below, or this drawing would still show red.
  third.draw(*root);
  EXPECT_NE(holder->renderCache(), kept);
  EXPECT_EQ(third.at(4, 1), 0xFF0000FFu);
}

TEST(Pixels, AnImpossiblePictureSizeIsReportedAndEmpty) {
  // The capture has to exist before the picture is made, since the constructor itself does the
  // reporting.
  LogCapture log;
  // At 4 bytes a pixel this would need 4 TiB. The picture ends up disposed, with no width, and
  // reading a pixel from it answers 0.
  BitmapData huge(1 << 20, 1 << 20);
  EXPECT_TRUE(huge.disposed());
  EXPECT_EQ(huge.width(), 0);
  EXPECT_EQ(huge.getPixel32(0, 0), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("cannot be made"), std::string::npos);
  // One row of this width needs only 4 MiB, but it is far past the 32767 pixels a side that
  // cairo's image surfaces allow. Drawing a bitmap that holds such a picture must simply leave the
  // canvas clear.
  auto shown = std::make_shared<Bitmap>(std::make_shared<BitmapData>(1 << 20, 1));
  Canvas canvas(2, 2);
  canvas.draw(*shown);
  EXPECT_EQ(canvas.totalAlpha(), 0);
}

TEST(Pixels, StageRendersASceneToPng) {
  Stage stage;
  stage.addChild(rect(0xFF0000, 1, 0, 0, 480, 576));
  auto badge = std::make_shared<Container>();
  badge->graphics().beginFill(0xFFFFFF);
  badge->graphics().drawCircle(0, 0, 40);
  badge->setX(720);
  badge->setY(288);
  stage.addChild(badge);
  // A new cairo image surface starts fully transparent, so the opaque black expected at (600, 100)
  // has to be painted by the stage.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 576);
  stage.render(surface);
  const test::TempFolder folder;
  const auto file = folder / "scene.png";
  ASSERT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  auto shot = BitmapData::load(file.string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->getPixel32(100, 100), 0xFFFF0000u);
  EXPECT_EQ(shot->getPixel32(600, 100), 0xFF000000u) << "the stage is black";
  EXPECT_EQ(shot->getPixel32(720, 288), 0xFFFFFFFFu);
  // The circle is drawn around the badge's origin, which sits at (720, 288), with a radius of 40.
  // This point is 88 above the centre, so it is background again.
  EXPECT_EQ(shot->getPixel32(720, 200), 0xFF000000u);
}

}  // namespace
}  // namespace vt
