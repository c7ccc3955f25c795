#pragma once

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// Multiplies a premultiplied ARGB32 image (at whole device pixels left, top) into the context's target:
// result = source * target + source * (1 - target alpha) + target * (1 - source alpha). cairo's own
// multiply is generic and about thirty times slower; this handles image targets with rectangular clips
// and returns false for anything else, which the caller then draws with cairo.
bool multiplyInto(cairo_t* cr, cairo_surface_t* image, int left, int top, double alpha);

}  // namespace vt
