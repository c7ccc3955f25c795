// A picture is refused from its header when it is larger than the game decodes or not a picture at
// all, and each refusal says which: never "out of memory" for what is the file's fault. A JPEG
// whose data is cut short or damaged is refused too, rather than shown with grey in place of its
// missing part.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/BitmapData.h"
#include "display/BlankPng.h"
#include "platform/display/PictureLimits.h"
#include "display/SolidJpeg.h"

namespace vt {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> firstHalf(std::vector<std::uint8_t> bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

TEST(PictureLimits, APictureIsRefusedFromItsHeaderWithTheReason) {
  // As many pixels as the game decodes at most, and one row more.
  const std::uint32_t width = 4096, height = PictureLimits::MAX_PIXELS / width;
  ASSERT_EQ(std::uint64_t(width) * height, PictureLimits::MAX_PIXELS);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string why;  // empty: decoded
  } cases[] = {
      {"a PNG of 0x0 pixels", bytesOf(test::blankPng(0, 0)),
       "broken PNG: its header gives a size of 0x0 pixels, with none to show"},
      {"a PNG of colour type 7", bytesOf(test::blankPng(4, 4, 7)), "broken PNG: colour type 7 is not one of PNG's"},
      {"a PNG of 3 bits an RGB channel", bytesOf(test::blankPng(4, 4, 2, 3)),
       "broken PNG: a bit depth of 3 does not go with colour type 2 (RGB)"},
      {"a PNG header of 2^31 pixels a row", bytesOf(test::pngHeaderOnly(0x80000000u, 1)),
       "broken PNG: its header gives a size of 2147483648x1 pixels, beyond what PNG allows"},
      {"a PNG header of 2^31-1 pixels a row", bytesOf(test::pngHeaderOnly(0x7FFFFFFF, 1)),
       "the picture is 2147483647x1 pixels, wider or taller than the 16384 the game decodes"},
      {"a PNG of 20000x20000", bytesOf(test::blankPng(20000, 20000)),
       "the picture is 20000x20000 pixels, wider or taller than the 16384 the game decodes"},
      {"a PNG of the most pixels", bytesOf(test::blankPng(width, height)), ""},
      {"a PNG of one row more", bytesOf(test::blankPng(width, height + 1)),
       "the picture is 4096x2161 pixels, more than the 8847360 pixels the game decodes"},
      {"a PNG of the longest side", bytesOf(test::blankPng(16384, 1)), ""},
      {"a JPEG of one row more", solidJpeg(width, height + 1, 10, 20, 30),
       "the picture is 4096x2161 pixels, more than the 8847360 pixels the game decodes"},
      {"a JPEG cut short", firstHalf(solidJpeg(64, 64, 10, 20, 30)), "broken JPEG: Premature end of JPEG file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto picture = BitmapData::decode(c.bytes, &error);
    EXPECT_EQ(error, c.why);
    EXPECT_EQ(picture == nullptr, !c.why.empty());
  }
}

}  // namespace
}  // namespace vt
