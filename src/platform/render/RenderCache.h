#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/display/Geometry.h"

namespace vt {

// The processed offscreen image of one display object, and what it was made from.
struct RenderCache {
  std::uint64_t signature = 0;
  Matrix linear;  // the drawing transform without its whole-pixel translation
  int offsetX = 0, offsetY = 0;  // image position relative to the whole-pixel translation
  int width = 0, height = 0;
  cairo_surface_t* image = nullptr;

  RenderCache() = default;
  RenderCache(const RenderCache&) = delete;
  RenderCache& operator=(const RenderCache&) = delete;
  ~RenderCache() {
    if (image) cairo_surface_destroy(image);
  }
};

}  // namespace vt
