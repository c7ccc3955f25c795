#pragma once
#include <vector>

#include "platform/display/Geometry.h"

namespace vt {

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  // The whole pixels that a rectangle touches; every pixel when a side of it is not finite.
  static PixelRect covering(const Rectangle& r);
  bool isEmpty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  long long area() const { return isEmpty() ? 0 : static_cast<long long>(width) * height; }
  PixelRect united(const PixelRect& o) const;
  PixelRect intersected(const PixelRect& o) const;
  bool intersects(const PixelRect& o) const { return !intersected(o).isEmpty(); }
  bool operator==(const PixelRect&) const = default;
};

// Parts of a surface as rectangles that do not overlap, top to bottom.
class Region {
 public:
  void add(const PixelRect& rect) {
    if (!rect.isEmpty()) _rects.push_back(rect);
  }
  void clear() { _rects.clear(); }
  bool isEmpty() const { return _rects.empty(); }
  const std::vector<PixelRect>& rects() const { return _rects; }
  PixelRect bounds() const;
  long long area() const;
  bool intersects(const PixelRect& rect) const;

 private:
  std::vector<PixelRect> _rects;
};

}  // namespace vt
