#pragma once
// The filters as first written: plain loops over float planes, one channel at a time. The renderer's
// faster filters must give exactly these pixels; the tests compare the two on many images.
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/raster/BoxBlur.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt::reference {

using vt::Plane;

void blurPlane(Plane& plane, double blurX, double blurY, int passes);
void boxBlur(cairo_surface_t* surface, double blurX, double blurY, int passes);
// `filter` must be within the ranges the renderer holds filters to.
void applyFilter(cairo_surface_t* image, const BitmapFilter& filter);
void applyColorTransform(cairo_surface_t* image, const ColorTransform& transform);

}  // namespace vt::reference
