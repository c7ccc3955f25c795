#pragma once
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// How far beyond an object's bounds a filter list can paint, in pixels on each side.
struct FilterReach {
  double left = 0, top = 0, right = 0, bottom = 0;

  // `r` grown by the reach on each side; an empty `r` grows too.
  Rectangle around(const Rectangle& r) const {
    return {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom};
  }
};
FilterReach filterReach(const FilterList& filters);

// Applies one filter to a premultiplied ARGB32 image in place. The image must already have room
// (transparent margin) for what the filter adds outside the object.
void applyFilter(cairo_surface_t* image, const BitmapFilter& filter);

// new = old * multiplier + offset per straight (not premultiplied) channel, clamped to 0..255.
void applyColorTransform(cairo_surface_t* image, const ColorTransform& transform);

}  // namespace vt
