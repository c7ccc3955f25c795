#include "platform/render/BandPainter.h"

#include <cairo.h>

#include <algorithm>

#include "platform/render/CairoMatrix.h"
#include "platform/render/Renderer.h"

namespace vt {

PixelRect BandPainter::bandAt(int y, int surfaceWidth, int surfaceHeight) {
  const int top = y - y % BAND_HEIGHT;
  return PixelRect{0, top, surfaceWidth, std::min(BAND_HEIGHT, surfaceHeight - top)};
}

Region BandPainter::allBands(int surfaceWidth, int surfaceHeight) {
  Region bands;
  for (int y = 0; y < surfaceHeight; y += BAND_HEIGHT) bands.add(bandAt(y, surfaceWidth, surfaceHeight));
  return bands;
}

void BandPainter::paint(cairo_surface_t* surface, const DisplayObject& root, std::uint32_t background,
                        const Matrix& toSurface, const Region& bands, std::uint64_t repainter, std::uint64_t frame) {
  const PixelRect whole{0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  cairo_surface_flush(surface);
  cairo_t* cr = cairo_create(surface);
  Region one;
  for (const auto& band : bands.rects()) {
    one.clear();
    one.add(band);
    cairo_save(cr);
    cairo_rectangle(cr, band.x, band.y, band.width, band.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                         (background & 0xFF) / 255.0);
    cairo_paint(cr);
    setMatrix(cr, toSurface);
    Renderer::drawUntransformed(cr, root, Renderer::RepaintArea{repainter, frame, &one, whole});
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
}

}  // namespace vt
