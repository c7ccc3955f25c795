#include "widgets/DrawnArea.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"

namespace vt {

namespace {
constexpr std::uint32_t HALF_OPAQUE = 0x80;

Rectangle opaqueBox(const BitmapData& data) {
  int left = data.width(), top = data.height(), right = -1, bottom = -1;
  for (int y = 0; y < data.height(); ++y)
    for (int x = 0; x < data.width(); ++x) {
      if ((data.getPixel32(x, y) >> 24) < HALF_OPAQUE) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  if (right < 0) return {};
  return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}
}  // namespace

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
