/*
 * Checks the helpers that put text on pictures, build an amount window and derive a hit shape from
 * pixels. An overlay is a container with the picture as child 0 and the text field as child 1, and
 * the tests reach into it to compare font size and position with values worked out from the
 * picture's size. Fixed bitmaps differ: the text is drawn into their pixels and no container is
 * made.
 */
#include <gtest/gtest.h>

#include "effects/M2GraphicUtils.h"
#include "platform/core/Scheduler.h"

namespace vt {
namespace {

BitmapPtr picture(int w, int h) { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, true, 0xFF336699)); }

// The casts are unchecked, so the overlay must be a container that really holds a text. The
// reference is valid as long as the overlay keeps that child.
const M2TextField& textOf(const DisplayObjectPtr& overlay) {
  return static_cast<const M2TextField&>(*static_cast<Container&>(*overlay).getChildAt(1));
}

TEST(TextOverlayTest, AnEmptyLabelWrapsThePictureAlone) {
  FontFxSettings fx;
  auto bitmap = picture(200, 40);
  // A missing label and an empty one must behave alike.
  for (const auto& label : {std::optional<MString>{}, std::optional<MString>{MString("")}}) {
    auto overlay = std::dynamic_pointer_cast<Container>(M2GraphicUtils::TextOverlay(bitmap, &fx, label));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->numChildren(), 1);
    EXPECT_EQ(overlay->getChildAt(0), bitmap);
    EXPECT_FALSE(overlay->mouseEnabled());
    EXPECT_FALSE(overlay->mouseChildren());
  }
  auto noStyle = std::dynamic_pointer_cast<Container>(M2GraphicUtils::TextOverlay(bitmap, nullptr, MString("WIN")));
  EXPECT_EQ(noStyle->numChildren(), 1) << "without a style record no text is drawn";
}

TEST(TextOverlayTest, ALabelIsFittedIntoEightyByNinetyFivePercent) {
  FontFxSettings fx{{"fontSize", 30}};
  struct Case {
    const char* label;
    bool wrap;
  };
  for (const Case& c : {Case{"A RATHER LONG CAPTION FOR A BUTTON", false}, Case{"WIN", false}}) {
    auto overlay = M2GraphicUtils::TextOverlay(picture(200, 40), &fx, MString(c.label));
    const M2TextField& text = textOf(overlay);
    const double size = text.defaultTextFormat().size;
    EXPECT_LE(size, 30);
    EXPECT_GE(size, 3);
    // The limits are 80% of 200, which is 160, and 95% of 40, which is 38. A text that still does
    // not fit stops shrinking at size 3.
    EXPECT_TRUE((text.textWidth() <= 160 && text.textHeight() <= 38) || size == 3) << c.label;
    if (size < 30) {
      // One point larger would not have fitted: the fit shrinks one point at a time.
      M2TextField probe;
      TextFormat f = text.defaultTextFormat();
      f.size = size + 1;
      probe.setDefaultTextFormat(f);
      probe.setPlainText(c.label);
      EXPECT_TRUE(probe.textWidth() > 160 || probe.textHeight() > 38);
    }
  }
}

TEST(TextOverlayTest, WrappedTextOnlyShrinksToFitTheHeight) {
  FontFxSettings fx{{"fontSize", 14}};
  // With wrapping on, long text breaks into lines instead of shrinking to the 160 width, so the
  // height of 38 is the limit checked.
  auto overlay = M2GraphicUtils::TextOverlay(picture(200, 40), &fx, MString("A SHORT TWO WORD TEXT THAT WRAPS AT TWO HUNDRED"),
                                             0, true, 0, 0, 0, 0, /*wrap=*/true);
  const M2TextField& text = textOf(overlay);
  EXPECT_LE(text.textHeight(), 38);
  EXPECT_GT(text.numLines(), 1);
}

TEST(TextOverlayTest, PlacementOfCentredAndLeftAlignedLabels) {
  FontFxSettings fx{{"fontSize", 12}};
  auto centred = M2GraphicUtils::TextOverlay(picture(200, 40), &fx, MString("SPIN"), 0, true, 0, 2);
  const M2TextField& c = textOf(centred);
  // A third of the free height goes above the text, plus the offset of 2. A text 16 high would sit
  // at 2 + 24 / 3 = 10.
  EXPECT_DOUBLE_EQ(c.y(), 2 + (40 - c.textHeight()) / 3);
  // The inner field has its own offset within the text object, so both positions are added before
  // comparing its middle with 100, half the picture's width.
  EXPECT_NEAR(c.x() + c.field().x() + c.field().width() / 2, 100, 1);

  auto left = M2GraphicUtils::TextOverlay(picture(200, 40), &fx, MString("SPIN"), 0, false, 5, 3);
  const M2TextField& l = textOf(left);
  EXPECT_DOUBLE_EQ(l.x(), 5);
  EXPECT_DOUBLE_EQ(l.y(), 3 + 12 - l.textHeight() / l.numLines());
}

TEST(TextOverlayTest, AFixedBitmapTakesTheTextIntoItsOwnPixels) {
  FontFxSettings fx{{"fontSize", 20}, {"colour", 0xFFFFFF}};
  auto bitmap = picture(100, 40);
  auto result = M2GraphicUtils::TextOverlay(bitmap, &fx, MString("OK"), 0, true, 0, 0, 0, 0, false, nullptr, false, true);
  EXPECT_EQ(result, bitmap);
  // Pixels that no longer have the fill colour are counted. The bound is loose because the exact
  // number depends on how the glyphs are drawn.
  int changed = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) changed += bitmap->bitmapData()->getPixel32(x, y) != 0xFF336699u;
  EXPECT_GT(changed, 10);
}

TEST(GraphicUtilsTest, CreateWindowFromAnEmptyRecordIsBoldGreySans) {
  VirtualScheduler sched;
  // Without a picture there is no window to build, and the result is null.
  EXPECT_EQ(M2GraphicUtils::createWindow(nullptr, std::nullopt, std::nullopt, nullptr), nullptr);
  auto window = M2GraphicUtils::createWindow(picture(120, 30), Point{4, 6}, std::nullopt, nullptr);
  ASSERT_NE(window, nullptr);
  const auto& text = static_cast<const M2TextField&>(*window->getChildAt(1));
  EXPECT_EQ(text.defaultTextFormat().font, "_Sans");
  EXPECT_TRUE(text.defaultTextFormat().bold);
  EXPECT_EQ(text.defaultTextFormat().size, 18);
  EXPECT_EQ(text.defaultTextFormat().color, 0x7F7F7Fu);
  EXPECT_EQ(text.defaultTextFormat().align, TextAlign::Center);
  EXPECT_EQ(text.x(), 4);
  // The text sits one pixel below the requested y of 6, while x is taken as given.
  EXPECT_EQ(text.y(), 7);
  window->setAmount(Money(-100));
  EXPECT_EQ(window->getAmount().value(), -100) << "negative values are allowed";
}

TEST(GraphicUtilsTest, HitShapeHasOneSquarePerOpaquePixel) {
  BitmapData pixels(3, 1, true, 0xFF000000);
  pixels.setPixel32(1, 0, 0x00000000);
  auto shape = M2GraphicUtils::getHitTestShape(pixels);
  const Graphics& g = std::as_const(*shape).graphics();
  // Squares are centred on the pixel coordinates, so three pixels reach from -0.5 to 2.5.
  EXPECT_EQ(g.bounds(), (Rectangle{-0.5, -0.5, 3, 1}));
  EXPECT_TRUE(g.contains({0, 0}));
  EXPECT_TRUE(g.contains({2, 0}));
  // The gap lies inside the bounds, so this holds only if the squares themselves are tested.
  EXPECT_FALSE(g.contains({1, 0}));

  BitmapData ring(5, 3, true, 0xFF000000);
  // The pixel is white with zero alpha: alpha decides, not colour. Opaque pixels surround it, so
  // the shape must keep an inner hole.
  ring.setPixel32(2, 1, 0x00FFFFFF);
  const auto hole = M2GraphicUtils::getHitTestShape(ring);
  const Graphics& h = std::as_const(*hole).graphics();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(h.contains({double(x), double(y)}), !(x == 2 && y == 1)) << x << "," << y;
}

}  // namespace
}  // namespace vt
