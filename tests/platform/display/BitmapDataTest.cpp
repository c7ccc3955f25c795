/*
 * Checks BitmapData through its pixels: a test makes a small picture, writes to it by filling,
 * copying, drawing or decoding, and reads single pixels back as 0xAARRGGBB. Other tests cover how
 * pictures share: several Bitmaps may show one BitmapData, and a shared copy uses its original's
 * cairo surface until one of the two is written. Decoding failures are checked by a null result
 * together with the error text.
 */
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../store/TempFolder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "display/SolidJpeg.h"

namespace vt {
namespace {

TEST(BitmapData, PixelsReadBackStraightNotPremultiplied) {
  BitmapData picture(3, 2, true, 0x80FF0000);
  EXPECT_EQ(picture.getPixel32(0, 0), 0x80FF0000u);
  // Blue 0x80 at alpha 0x40 premultiplies to 32, and 32 * 255 / 64 is 127.5. Reading back must
  // round up to 128, since cutting would give 0x7F.
  picture.setPixel32(2, 1, 0x4000FF80);
  EXPECT_EQ(picture.getPixel32(2, 1), 0x4000FF80u);
  EXPECT_EQ(picture.getPixel(2, 1), 0x00FF80u);
  EXPECT_EQ(picture.getPixel32(3, 0), 0u) << "outside the picture";
  EXPECT_EQ(picture.getPixel32(-1, 0), 0u);
  // Opaque pictures have no alpha channel.
  BitmapData opaque(2, 2, false, 0x00123456);
  // The alpha byte of the fill colour was 00, yet an opaque picture reads back as FF.
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF123456u);
}

TEST(BitmapData, FillAndCopyRectangles) {
  BitmapData strip(4, 8, true, 0);
  strip.fillRect({0, 0, 4, 4}, 0xFFFF0000);
  strip.fillRect({0, 4, 4, 4}, 0xFF0000FF);
  BitmapData cell(4, 4, true, 0xFF00FF00);
  // Rows 2 and 3 of the strip are red and rows 4 and 5 blue, so they land in the cell as rows 0-1
  // and 2-3.
  cell.copyPixels(strip, {0, 2, 4, 4}, {0, 0});  // half red, half blue
  EXPECT_EQ(cell.getPixel32(0, 1), 0xFFFF0000u);
  EXPECT_EQ(cell.getPixel32(3, 2), 0xFF0000FFu);
  // Copying replaces pixels, transparency included, unless merged.
  BitmapData clear(2, 2, true, 0x00000000);
  cell.copyPixels(clear, clear.rect(), {2, 2});
  EXPECT_EQ(cell.getPixel32(3, 3), 0u);
  // Merging lays the source over what is there, so a fully transparent source leaves the red as it
  // was.
  cell.copyPixels(clear, clear.rect(), {0, 0}, true);
  EXPECT_EQ(cell.getPixel32(0, 0), 0xFFFF0000u);
  // A source rectangle partly outside copies only what exists, to the matching place.
  BitmapData target(4, 4, true, 0);
  // The rectangle spans x -2 to 1 and y 6 to 9, of which the strip has x 0-1 and y 6-7. Those
  // pixels keep their offset within the rectangle and land at x 2-3, y 0-1.
  target.copyPixels(strip, {-2, 6, 4, 4}, {0, 0});
  EXPECT_EQ(target.getPixel32(0, 0), 0u);
  EXPECT_EQ(target.getPixel32(2, 0), 0xFF0000FFu);
  EXPECT_EQ(target.getPixel32(2, 2), 0u);
}

TEST(BitmapData, DrawRasterisesASubtreeThroughAMatrix) {
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0x00FF00);
  shape->graphics().drawRect(0, 0, 2, 2);
  shape->setX(100);  // its own placement is ignored
  BitmapData picture(6, 6, true, 0);
  // The 2 by 2 square covers x 3-4 and y 1-2. Had the shape's own x of 100 counted, it would have
  // fallen outside the picture.
  picture.draw(*shape, Matrix::translation(3, 1));
  EXPECT_EQ(picture.getPixel32(3, 1), 0xFF00FF00u);
  EXPECT_EQ(picture.getPixel32(4, 2), 0xFF00FF00u);
  EXPECT_EQ(picture.getPixel32(2, 1), 0u);
  EXPECT_EQ(picture.getPixel32(5, 1), 0u);
}

TEST(BitmapData, SharedPicturesShowChangesAndDisposeLeavesNothing) {
  auto shared = std::make_shared<BitmapData>(2, 2, true, 0xFFFFFFFF);
  Bitmap a(shared), b(shared);
  const auto before = a.contentVersion();
  // Written through the shared picture with no call on either Bitmap, yet the version read through
  // one of them must change.
  shared->fillRect({0, 0, 1, 1}, 0xFF000000);
  EXPECT_NE(a.contentVersion(), before);
  EXPECT_EQ(b.bitmapData()->getPixel32(0, 0), 0xFF000000u);
  shared->dispose();
  EXPECT_TRUE(shared->disposed());
  EXPECT_EQ(shared->width(), 0);
  EXPECT_EQ(shared->getPixel32(0, 0), 0u);
  shared->fillRect({0, 0, 1, 1}, 0xFF000000);  // no effect, no crash
  EXPECT_TRUE(a.contentBounds().isEmpty());
}

// Shared copies show the same pixels without holding their own until one of them changes: each
// way of writing gives the writer pixels of its own, and disposing one copy leaves the rest whole.
TEST(BitmapData, SharedCopiesSplitOnTheFirstWriteAndOutliveEachOther) {
  Shape dot;
  dot.graphics().beginFill(0x0000FF);
  dot.graphics().drawRect(0, 0, 1, 1);
  // Green, so that copying or drawing it over the red original shows up in the pixel comparison.
  const BitmapData other(1, 1, true, 0xFF00FF00);
  const struct {
    const char* name;
    std::function<void(BitmapData&)> write;
  } writes[] = {
      {"setPixel32", [](BitmapData& d) { d.setPixel32(0, 0, 0xFF000000); }},
      {"fillRect", [](BitmapData& d) { d.fillRect({0, 0, 1, 1}, 0xFF000000); }},
      {"copyPixels", [&](BitmapData& d) { d.copyPixels(other, {0, 0, 1, 1}, {0, 0}); }},
      {"draw an object", [&](BitmapData& d) { d.draw(dot); }},
      {"draw a picture", [&](BitmapData& d) { d.draw(other); }},
  };
  // Each way of writing touches only pixel (0, 0). Pixel (1, 1) therefore shows whether the old
  // contents were carried over when the copy got a surface of its own.
  for (const auto& w : writes) {
    SCOPED_TRACE(w.name);
    const auto original = std::make_shared<BitmapData>(2, 2, true, 0xFFFF0000);
    const auto copy = original->sharedCopy();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->surface(), original->surface()) << "no pixels of its own yet";
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFF0000u);
    w.write(*copy);
    EXPECT_NE(copy->surface(), original->surface());
    EXPECT_NE(copy->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFF0000u) << "the rest of the picture came along";
    EXPECT_EQ(original->getPixel32(0, 0), 0xFFFF0000u) << "the original is untouched";
  }
  const auto original = std::make_shared<BitmapData>(2, 2, false, 0xFF336699);
  const auto copy = original->sharedCopy();
  // The copy has not been written yet and still shares the pixels, so they must outlive the
  // original's dispose().
  original->dispose();
  EXPECT_EQ(copy->width(), 2);
  EXPECT_EQ(copy->getPixel32(0, 0), 0xFF336699u);
  EXPECT_FALSE(copy->transparent());
  // Copying a disposed picture gives an object that is itself disposed, not a null pointer.
  EXPECT_TRUE(original->sharedCopy()->disposed()) << "a copy of nothing is nothing";
}

TEST(BitmapData, LoadsPngAndJpegAndReportsBadFiles) {
  const test::TempFolder dir;
  BitmapData source(3, 2, true, 0x80336699);
  const std::string png = (dir / "p.png").string();
  // Cairo writes the file straight from the surface, so load() is tested against a PNG that
  // BitmapData did not encode.
  ASSERT_EQ(cairo_surface_write_to_png(source.surface(), png.c_str()), CAIRO_STATUS_SUCCESS);
  std::string error;
  auto loaded = BitmapData::load(png, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_NEAR(int(loaded->getPixel32(1, 1) >> 24), 0x80, 1);

  auto jpeg = BitmapData::decode(solidJpeg(5, 3, 200, 40, 10), &error);
  ASSERT_TRUE(jpeg) << error;
  EXPECT_EQ(jpeg->width(), 5);
  EXPECT_EQ(jpeg->height(), 3);
  EXPECT_FALSE(jpeg->transparent());
  // The last pixel of the 5 by 3 picture. JPEG is lossy, so each colour may be off by 3, but alpha
  // must be exactly FF.
  const std::uint32_t p = jpeg->getPixel32(4, 2);
  EXPECT_EQ(p >> 24, 0xFFu);
  EXPECT_NEAR(int((p >> 16) & 0xFF), 200, 3);
  EXPECT_NEAR(int((p >> 8) & 0xFF), 40, 3);
  EXPECT_NEAR(int(p & 0xFF), 10, 3);

  // Begins as a JPEG but stops after ten bytes, so the decoder recognises the format and then
  // fails, and the message has to name JPEG.
  const std::vector<std::uint8_t> brokenJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'};
  EXPECT_EQ(BitmapData::decode(brokenJpeg, &error), nullptr);
  EXPECT_NE(error.find("JPEG"), std::string::npos) << error;

  const struct {
    std::vector<std::uint8_t> bytes;
    const char* says;
  } bad[] = {{{}, "not a PNG or JPEG"},
             {{'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
             {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}, "PNG"}};
  for (const auto& c : bad) {
    // The string is reused. Left over, "not a PNG or JPEG" would satisfy the search for "PNG" in
    // the last case whatever decode() reported.
    error.clear();
    EXPECT_EQ(BitmapData::decode(c.bytes, &error), nullptr);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  EXPECT_EQ(BitmapData::load((dir / "missing.png").string(), &error), nullptr);
  // The message must carry the file's name, so that a failed load can be traced to its picture.
  EXPECT_NE(error.find("missing.png"), std::string::npos);
}

}  // namespace
}  // namespace vt
