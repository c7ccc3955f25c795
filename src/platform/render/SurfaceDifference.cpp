/*
 * Narrows the comparison in steps, whole buffer, then row, then pixel, so equal surfaces cost one
 * memcmp and only differing rows are walked pixel by pixel.
 */
#include "platform/render/SurfaceDifference.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vt {

SurfaceDifference differenceOf(cairo_surface_t* a, cairo_surface_t* b) {
  SurfaceDifference d;
  const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  // Null data on either side gives an empty difference; the stride of `a` serves both buffers.
  if (!pa || !pb || std::memcmp(pa, pb, std::size_t(stride) * height) == 0) return d;
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const unsigned char* rowA = pa + std::size_t(y) * stride;
    const unsigned char* rowB = pb + std::size_t(y) * stride;
    if (std::memcmp(rowA, rowB, std::size_t(width) * 4) == 0) continue;
    for (int x = 0; x < width; ++x) {
      if (std::memcmp(rowA + x * 4, rowB + x * 4, 4) == 0) continue;
      ++d.pixels;
      left = std::min(left, x), top = std::min(top, y);
      right = std::max(right, x), bottom = std::max(bottom, y);
    }
  }
  // Both edges are inclusive, so the size adds one: differing pixels at x 3 and 5 in row 2 give
  // {3, 2, 3, 1}.
  if (d.pixels > 0) d.bounds = {left, top, right - left + 1, bottom - top + 1};
  return d;
}

}  // namespace vt
