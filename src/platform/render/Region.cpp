#include "platform/render/Region.h"

#include <algorithm>
#include <cmath>

namespace vt {

PixelRect PixelRect::covering(const Rectangle& r) {
  // Far beyond any surface: kept within int range.
  static constexpr double LIMIT = 1 << 28;
  // A side that is not finite (an object placed at infinity or not-a-number) says nothing of where
  // the pixels are: the rectangle covers them all, so that a repaint of it misses nothing.
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height) ||
      !std::isfinite(r.right()) || !std::isfinite(r.bottom()))
    return {-int(LIMIT), -int(LIMIT), 2 * int(LIMIT), 2 * int(LIMIT)};
  if (r.isEmpty()) return {};
  auto whole = [](double v) { return static_cast<int>(std::clamp(v, -LIMIT, LIMIT)); };
  const int left = whole(std::floor(r.x)), top = whole(std::floor(r.y));
  return {left, top, whole(std::ceil(r.right())) - left, whole(std::ceil(r.bottom())) - top};
}

PixelRect PixelRect::united(const PixelRect& o) const {
  if (isEmpty()) return o;
  if (o.isEmpty()) return *this;
  const int left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
  const int left = std::max(x, o.x), top = std::max(y, o.y);
  const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  if (r <= left || b <= top) return {};
  return {left, top, r - left, b - top};
}

PixelRect Region::bounds() const {
  PixelRect all;
  for (const auto& r : _rects) all = all.united(r);
  return all;
}

long long Region::area() const {
  long long sum = 0;
  for (const auto& r : _rects) sum += r.area();
  return sum;
}

bool Region::intersects(const PixelRect& rect) const {
  return std::any_of(_rects.begin(), _rects.end(), [&](const PixelRect& r) { return r.intersects(rect); });
}

}  // namespace vt
