#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/render/Region.h"
#include "platform/render/Underlay.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// Paints a tree on a surface in bands of whole rows, each band on its own with a clip to it. cairo
// cuts the shapes it fills at the clip and works gradients out along each row from where the row's
// span starts, so pixels depend in their last bit on the clip they were drawn under. Painting every
// frame in the same bands makes a repaint of a few bands give exactly the pixels that painting them
// all does.
class BandPainter {
 public:
  static constexpr int BAND_HEIGHT = 48;

  // The band holding row `y`.
  static PixelRect bandAt(int y, int surfaceWidth, int surfaceHeight);
  // Every band of a surface.
  static Region allBands(int surfaceWidth, int surfaceHeight);

  // Clears each band of `bands` to `background` and draws `root` over it through `toSurface` (the
  // root's own placement ignored). With a repainter's id and frame, objects whose bounds recorded
  // by it this frame miss a band are left out of that band. With an underlay, a band that it holds
  // starts from its pixels at its point, and bands are kept at the point it plans.
  static void paint(cairo_surface_t* surface, const DisplayObject& root, std::uint32_t background,
                    const Matrix& toSurface, const Region& bands, std::uint64_t repainter = 0,
                    std::uint64_t frame = 0, Underlay* underlay = nullptr);
};

}  // namespace vt
