/*
 * Finds where a picture has visible pixels by scanning alpha values. Both public functions recurse
 * through containers, map each child's result through its matrix and unite the results, until they
 * reach bitmaps, which are scanned, or other objects, which give their bounds. drawnBand starts
 * from the drawnArea box and narrows its columns row by row. Nothing is cached, so each call scans
 * the pixels again.
 */
#include "widgets/DrawnArea.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"

namespace vt {

namespace {
constexpr std::uint32_t HALF_OPAQUE = 0x80;

Rectangle opaqueBox(const BitmapData& data) {
  // The box starts inverted, so the first pixel found sets all four sides and right stays -1 if
  // there is none. A lone pixel at (3, 5) gives {3, 5, 1, 1}.
  int left = data.width(), top = data.height(), right = -1, bottom = -1;
  for (int y = 0; y < data.height(); ++y)
    for (int x = 0; x < data.width(); ++x) {
      if ((data.getPixel32(x, y) >> 24) < HALF_OPAQUE) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  if (right < 0) return {};
  return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}
// The first and last column of row `y` that are at least half opaque; none when the row is clear.
std::optional<std::pair<int, int>> opaqueRow(const BitmapData& data, int y) {
  // Scans inward from both ends, so clear gaps between the two columns found go unnoticed.
  int left = 0, right = data.width() - 1;
  while (left <= right && (data.getPixel32(left, y) >> 24) < HALF_OPAQUE) ++left;
  while (right >= left && (data.getPixel32(right, y) >> 24) < HALF_OPAQUE) --right;
  if (left > right) return std::nullopt;
  return std::pair{left, right};
}
}  // namespace

Rectangle drawnBand(const DisplayObject& picture, double top, double bottom) {
  if (dynamic_cast<const Container*>(&picture)) {
    // Each picture inside with its place: the band in its own rows.
    Rectangle band;
    for (const auto& child : picture.displayedChildren()) {
      const Matrix place = child->matrix();
      // The inverse matrix takes the band into the child's coordinates; the strip's width of 1
      // only carries the rows.
      const Rectangle rows = place.inverted().apply(Rectangle{0, top, 1, bottom - top});
      band = band.united(place.apply(drawnBand(*child, rows.y, rows.bottom())));
    }
    return band;
  }
  const auto* bitmap = dynamic_cast<const Bitmap*>(&picture);
  const Rectangle drawn = drawnArea(picture);
  if (!bitmap || !bitmap->bitmapData() || drawn.isEmpty()) return drawn;
  const BitmapData& data = *bitmap->bitmapData();
  // Rounds outward, so partly covered rows count: a band from 2.5 to 5.2 scans rows 2 to 5, within
  // the drawn box.
  const int first = std::max(static_cast<int>(drawn.y), static_cast<int>(std::floor(top)));
  const int last = std::min(static_cast<int>(drawn.bottom()) - 1, static_cast<int>(std::ceil(bottom)) - 1);
  int left = static_cast<int>(drawn.x), right = static_cast<int>(drawn.right()) - 1;
  bool any = false;
  for (int y = first; y <= last; ++y)
    if (const auto row = opaqueRow(data, y)) {
      // Keeps only columns shared by the rows so far; clear rows are skipped.
      left = std::max(left, row->first), right = std::min(right, row->second);
      any = true;
    }
  if (!any || left > right) return {};
  return {double(left), double(first), double(right - left + 1), double(last - first + 1)};
}

Rectangle drawnArea(const DisplayObject& picture) {
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&picture))
    return bitmap->bitmapData() ? opaqueBox(*bitmap->bitmapData()) : Rectangle{};
  if (dynamic_cast<const Container*>(&picture)) {
    Rectangle area;
    for (const auto& child : picture.displayedChildren())
      area = area.united(child->matrix().apply(drawnArea(*child)));
    return area;
  }
  return picture.localBounds();
}

}  // namespace vt
