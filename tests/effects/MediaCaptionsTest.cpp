// Captions on the generated pictures: the ones the generator draws and the ones the game writes into
// its button pictures both lie wholly inside their pictures, never cut at an edge; a backdrop's
// faint title shows whole over the screen laid on it, or not at all.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "effects/M2GraphicUtils.h"
#include "mediagen/Canvas.h"
#include "mediagen/Look.h"
#include "mediagen/MediaGenerator.h"
#include "mediagen/NamePattern.h"
#include "mediagen/WrittenCaption.h"

namespace vt {
namespace {

using media::Canvas;
using media::MediaGenerator;

std::uint32_t pixel(Canvas& canvas, int x, int y) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* row = cairo_image_surface_get_data(canvas.surface()) +
                             static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(canvas.surface());
  std::uint32_t value;
  std::memcpy(&value, row + 4 * x, 4);
  return value;
}

// Painted with and without its caption, a picture differs only where the caption's ink is. That ink
// never reaches the outermost rows or columns, where a caption too big for its box would be cut.
TEST(GeneratedCaptions, TheGeneratorsOwnCaptionsStayOffThePictureEdges) {
  int checked = 0;
  for (const ManifestEntry& entry : MediaGenerator::distinctFiles()) {
    if (entry.kind() != AssetKind::Picture || !media::drawsCaptionText(media::findLook(entry.game, entry.file))) continue;
    SCOPED_TRACE(entry.fileName());
    const auto with = MediaGenerator::paintPicture(entry);
    const auto without = MediaGenerator::paintPicture(entry, false);
    const int w = with->width(), h = with->height();
    int ink = 0, onEdge = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (pixel(*with, x, y) == pixel(*without, x, y)) continue;
        ++ink;
        onEdge += x == 0 || y == 0 || x == w - 1 || y == h - 1;
      }
    EXPECT_GT(ink, 0) << "the caption is drawn";
    EXPECT_EQ(onEdge, 0);
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// The rows of `data` holding any ink, as [first, last]; {-1, -1} for none.
std::pair<int, int> inkRows(const BitmapData& data) {
  std::pair<int, int> rows{-1, -1};
  for (int y = 0; y < data.height(); ++y)
    for (int x = 0; x < data.width(); ++x)
      if (data.getPixel32(x, y) >> 24) {
        if (rows.first < 0) rows.first = y;
        rows.second = y;
        break;
      }
  return rows;
}

// Each caption the game writes into a generated button picture, laid out by the game's own overlay
// code at that picture's size and drawn onto a canvas twice as tall, has all its ink inside the
// picture's rows: none of it would be cut at the lower edge when written into the picture.
TEST(GeneratedCaptions, CaptionsTheGameWritesFitTheirButtonPictures) {
  for (const media::WrittenCaption& caption : media::writtenCaptions()) {
    int pictures = 0;
    for (const ManifestEntry& entry : MediaGenerator::distinctFiles()) {
      if (entry.game != caption.game || !media::matchesPattern(caption.pattern, entry.file)) continue;
      SCOPED_TRACE(entry.fileName());
      ++pictures;
      const auto picture = MediaGenerator::paintPicture(entry);
      const int w = picture->width(), h = picture->height();
      // The slot screen's caption record: bold, with a 1-pixel outline and drop shadow.
      const FontFxSettings fx{{"font", caption.face.gameName}, {"Bold", true},         {"fontSize", caption.size},
                              {"OutLineSize", 1},              {"DropShadowDepth", 1}, {"colour", 0xFFFFFF}};
      auto blank = std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, true, 0x00000000));
      const DisplayObjectPtr overlay =
          M2GraphicUtils::TextOverlay(blank, &fx, MString(caption.text), static_cast<int>(caption.size), true, 0,
                                      static_cast<int>(caption.yOffset));
      BitmapData tall(w, 2 * h, true, 0x00000000);
      tall.draw(*overlay);
      const auto [first, last] = inkRows(tall);
      ASSERT_GE(first, 0) << "the caption is drawn";
      EXPECT_LT(last, h) << "ink " << first << " to " << last << " in a picture " << h << " high";
    }
    EXPECT_GT(pictures, 0) << caption.game << "-" << caption.pattern << " names a generated picture";
  }
}

// A backdrop and the opaque picture its screen lays over it at (0, 0).
struct CoveredBackdrop {
  const char* game;
  const char* prefix;  // every backdrop whose file name begins so
  const char* coverGame;
  const char* cover;
};

// The title of a backdrop (where it differs painted with and without its caption) is either all
// under the screen's opaque pixels or all clear of them: never a few stray letters beside it.
TEST(GeneratedCaptions, ABackdropTitleShowsWholeOrNotAtAllUnderItsScreen) {
  const CoveredBackdrop cases[] = {
      {"Common", "GameLevelBackgrounds", "MainSlots", "Background"},  // the level's sky
      {"MainSlots", "BackDrops1", "MainSlots", "Background"},         // the free-spin sky
  };
  const auto entryOf = [](const std::string& game, const std::string& file) {
    for (const ManifestEntry& entry : MediaGenerator::distinctFiles())
      if (entry.game == game && entry.file == file) return entry;
    throw std::runtime_error("no picture " + game + "-" + file);
  };
  int checked = 0;
  for (const CoveredBackdrop& c : cases) {
    const auto cover = MediaGenerator::paintPicture(entryOf(c.coverGame, c.cover));
    for (const ManifestEntry& entry : MediaGenerator::distinctFiles()) {
      if (entry.game != c.game || !entry.file.starts_with(c.prefix) || entry.kind() != AssetKind::Picture) continue;
      SCOPED_TRACE(entry.fileName());
      const auto with = MediaGenerator::paintPicture(entry);
      const auto without = MediaGenerator::paintPicture(entry, false);
      int hidden = 0, shown = 0;
      for (int y = 0; y < std::min(with->height(), cover->height()); ++y)
        for (int x = 0; x < std::min(with->width(), cover->width()); ++x) {
          if (pixel(*with, x, y) == pixel(*without, x, y)) continue;
          (pixel(*cover, x, y) >> 24 >= 0x80 ? hidden : shown) += 1;
        }
      EXPECT_TRUE(hidden == 0 || shown == 0) << shown << " pixels of the title show, " << hidden << " are hidden";
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace vt
