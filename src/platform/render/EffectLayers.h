#pragma once
#include <cstdint>

#include "platform/display/Filters.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// A glow or drop shadow: the object's alpha, moved by whole pixels, blurred, strengthened and laid
// in one colour behind the object, over it (inner), or alone (knockout, hidden object).
struct ShadowOrGlow {
  double dx = 0, dy = 0;
  std::uint32_t colour = 0;
  double alpha = 1;
  double blurX = 0, blurY = 0;
  double strength = 1;
  int quality = 1;
  bool inner = false, knockout = false, hideObject = false;
};

// These paint into a premultiplied ARGB32 image in place; the filters' values must be held to their
// ranges already.
void paintShadowOrGlow(cairo_surface_t* image, const ShadowOrGlow& layer);
void paintBevel(cairo_surface_t* image, const BevelFilter& filter);
void paintGradientBevel(cairo_surface_t* image, const GradientBevelFilter& filter);

}  // namespace vt
