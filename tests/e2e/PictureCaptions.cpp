/*
 * Finds the captions painted into the built-in pictures now on the stage, with the box each one's
 * ink covers there. The captioned pictures are listed once, on first use, and each shown bitmap is
 * then compared with them pixel by pixel. A picture's first match has it painted twice, with and
 * without its caption, and what that yields stays in the static list for later calls.
 */
#include "PictureCaptions.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "GameSession.h"
#include "assets/MediaFolder.h"
#include "mediagen/Canvas.h"
#include "mediagen/Look.h"
#include "mediagen/MediaGenerator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace vt {

namespace {

// A built-in picture whose look draws its caption into it.
struct CaptionedPicture {
  ManifestEntry entry;
  std::string text;
  std::shared_ptr<BitmapData> file;  // as the game reads it
  // Found when first needed: the caption's ink in the picture's pixels, and the picture painted
  // without it.
  std::optional<Rectangle> ink;
  // Keeps alive the surface that returned captions point to without owning it, so it must stay in
  // place once set.
  std::shared_ptr<media::Canvas> withoutCaption;
};

// The reference is mutable so that what findCaption stores in an entry lasts between calls.
std::vector<CaptionedPicture>& captionedPictures() {
  static std::vector<CaptionedPicture> pictures = [] {
    std::vector<CaptionedPicture> list;
    for (const ManifestEntry& entry : media::MediaGenerator::distinctFiles()) {
      if (entry.kind() != AssetKind::Picture) continue;
      const media::LookRow& row = media::findLook(entry.game, entry.file);
      if (media::drawsCaptionText(row))
        list.push_back({entry, row.caption, MediaFolder::picture(entry.fileName()), std::nullopt, nullptr});
    }
    return list;
  }();
  return pictures;
}

// Assumes four bytes per pixel, x and y inside the surface, and a surface already flushed.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  std::uint32_t value;
  std::memcpy(&value, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + 4 * x, 4);
  return value;
}

// Finds where the picture painted with its caption differs from it painted without: the box of
// the caption's ink.
void findCaption(CaptionedPicture& picture) {
  const auto with = media::MediaGenerator::paintPicture(picture.entry);
  picture.withoutCaption = media::MediaGenerator::paintPicture(picture.entry, false);
  cairo_surface_t* without = picture.withoutCaption->surface();
  cairo_surface_flush(with->surface());
  cairo_surface_flush(without);
  // The box starts inside out, so the first differing pixel sets all four sides; right stays -1 if
  // none differs.
  int left = with->width(), top = with->height(), right = -1, bottom = -1;
  for (int y = 0; y < with->height(); ++y)
    for (int x = 0; x < with->width(); ++x)
      if (pixelAt(with->surface(), x, y) != pixelAt(without, x, y))
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  // Both edges are inclusive, hence the + 1: ink from column 10 to 14 is 5 wide. With no
  // difference an empty box is stored, which also stops a second search.
  picture.ink = right < 0 ? Rectangle{} : Rectangle{double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}

// Whether two pictures hold the same pixels.
bool samePixels(const BitmapData& a, const BitmapData& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  if (a.surface() == b.surface()) return true;
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const unsigned char* rowA = cairo_image_surface_get_data(a.surface());
  const unsigned char* rowB = cairo_image_surface_get_data(b.surface());
  const int strideA = cairo_image_surface_get_stride(a.surface()), strideB = cairo_image_surface_get_stride(b.surface());
  // Rows are compared over width * 4 bytes only, since a stride may include padding and the two
  // strides may differ.
  for (int y = 0; y < a.height(); ++y, rowA += strideA, rowB += strideB)
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.width()) * 4) != 0) return false;
  return true;
}

}  // namespace

std::vector<PictureCaption> shownPictureCaptions(const GameSession& session) {
  std::vector<PictureCaption> captions;
  // This filter is what makes the static_cast and the dereference below valid.
  const auto shown = session.shownObjects([](const DisplayObject& object) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    return bitmap && bitmap->bitmapData() && bitmap->bitmapData()->surface();
  });
  for (const DisplayObject* object : shown) {
    const BitmapData& data = *static_cast<const Bitmap*>(object)->bitmapData();
    for (CaptionedPicture& picture : captionedPictures()) {
      if (!picture.file || !samePixels(data, *picture.file)) continue;
      if (!picture.ink) findCaption(picture);
      const Matrix toStage = object->concatenatedMatrix();
      if (!picture.ink->isEmpty())
        captions.push_back({picture.text, toStage.apply(*picture.ink), object, picture.withoutCaption->surface(), toStage});
      // One caption per bitmap: the first entry with equal pixels wins, even if its ink is empty.
      break;
    }
  }
  return captions;
}

}  // namespace vt
