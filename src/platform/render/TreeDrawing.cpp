// The members of display objects that draw through the renderer: a picture of a subtree, the hit
// test by painted pixels, the stage's whole frame and a faded text field. Their classes live in
// platform/display, below the renderer, and never include it; their bodies live here, beside what
// they call.
#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/CairoMatrix.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/BandPainter.h"
#include "platform/render/Renderer.h"

namespace vt {

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
  if (!_surface) return;
  ownPixels();
  cairo_t* cr = cairo_create(_surface);
  setMatrix(cr, matrix);
  Renderer::drawUntransformed(cr, source, smoothing);
  cairo_destroy(cr);
  markChanged();
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(root()).contains(x, y);
  return Renderer::coversPoint(*this, Point{x, y});
}

void Stage::render(cairo_surface_t* surface, const Matrix& toSurface) const {
  BandPainter::paint(surface, *this, color(), toSurface,
                     BandPainter::allBands(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)));
}

void TextField::drawFaded(cairo_t* cr, double alpha) const {
  Renderer::drawLayer(cr, contentBounds(), alpha, [this](cairo_t* layer) { drawContent(layer, 1); });
}

}  // namespace vt
