#pragma once
#include "platform/render/Region.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// Where two image surfaces of one size and format differ: how many pixels, and the whole pixels
// holding them all.
struct SurfaceDifference {
  long pixels = 0;
  PixelRect bounds;
  bool none() const { return pixels == 0; }
};

// Compares two flushed image surfaces of one size pixel by pixel.
SurfaceDifference differenceOf(cairo_surface_t* a, cairo_surface_t* b);

}  // namespace vt
