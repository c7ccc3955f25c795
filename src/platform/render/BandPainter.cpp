/*
 * Repaints a surface band by band, each from a cleared background or from pixels an Underlay kept
 * earlier. For each band the underlay names the object to resume at and the one to keep pixels at,
 * the Renderer draws the tree and reports whether both happened, and bands that failed either are
 * dropped from the underlay.
 */
#include "platform/render/BandPainter.h"

#include <cairo.h>

#include <algorithm>

#include "platform/display/CairoMatrix.h"
#include "platform/render/Renderer.h"

namespace vt {

PixelRect BandPainter::bandAt(int y, int surfaceWidth, int surfaceHeight) {
  // Row 100 gives top 96; on a surface 120 high that last band is 24 rows.
  const int top = y - y % BAND_HEIGHT;
  return PixelRect{0, top, surfaceWidth, std::min(BAND_HEIGHT, surfaceHeight - top)};
}

Region BandPainter::allBands(int surfaceWidth, int surfaceHeight) {
  Region bands;
  for (int y = 0; y < surfaceHeight; y += BAND_HEIGHT) bands.add(bandAt(y, surfaceWidth, surfaceHeight));
  return bands;
}

void BandPainter::paint(cairo_surface_t* surface, const DisplayObject& root, std::uint32_t background,
                        const Matrix& toSurface, const Region& bands, std::uint64_t repainter, std::uint64_t frame,
                        Underlay* underlay) {
  const PixelRect whole{0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  cairo_surface_flush(surface);
  cairo_t* cr = cairo_create(surface);
  auto paintBand = [&](const PixelRect& band, const DisplayObject* resumeAt, const DisplayObject* keepAt) {
    // A cairo clip can only shrink, so without this save the next band would be clipped to
    // nothing.
    cairo_save(cr);
    cairo_rectangle(cr, band.x, band.y, band.width, band.height);
    cairo_clip(cr);
    if (resumeAt) {
      underlay->restore(surface, band);
    } else {
      cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                           (background & 0xFF) / 255.0);
      cairo_paint(cr);
    }
    // Set after the clip and the clearing, because the band is in surface pixels.
    setMatrix(cr, toSurface);
    Renderer::RepaintArea area{repainter, frame, band, whole, resumeAt, keepAt, {}};
    if (keepAt) area.keep = [&] { underlay->keep(surface, band); };
    const Renderer::Resumed done = Renderer::drawUntransformed(cr, root, area);
    cairo_restore(cr);
    return done;
  };
  for (const auto& band : bands.rects()) {
    const DisplayObject* resumeAt = underlay ? underlay->resumeAt(band.y) : nullptr;
    const DisplayObject* keepAt = underlay ? underlay->keepAt(band.y) : nullptr;
    Renderer::Resumed done = paintBand(band, resumeAt, keepAt);
    // This branch uses the underlay unchecked, so the renderer has to report `resumed` whenever it
    // was given no resume point.
    if (!done.resumed) {  // the kept pixels could not be used after all: the band is drawn whole
      underlay->drop(band.y);
      keepAt = underlay->keepAt(band.y);
      done = paintBand(band, nullptr, keepAt);
    }
    if (keepAt && !done.kept) underlay->drop(band.y);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
}

}  // namespace vt
