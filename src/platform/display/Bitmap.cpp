#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <cmath>

namespace vt {

namespace {

// Whether a picture of this size drawn at the context's transform lies unturned with every edge on
// a whole pixel of the target.
bool landsOnWholePixels(cairo_t* cr, int width, int height) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.yx != 0 || m.xy != 0) return false;
  auto whole = [](double v) { return v == std::floor(v); };
  return whole(m.x0) && whole(m.y0) && whole(m.x0 + m.xx * width) && whole(m.y0 + m.yy * height);
}

}  // namespace

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {}

void Bitmap::setBitmapData(BitmapDataPtr data) {
  if (data == _data) return;
  _data = std::move(data);
  changed();
}

void Bitmap::setSmoothing(bool v) {
  if (v == _smoothing) return;
  _smoothing = v;
  changed();
}

ContentVersion Bitmap::contentVersion() const {
  if (!_data) return DisplayObject::contentVersion();
  return {DisplayObject::contentVersion().revision, _data->id(), _data->version()};
}

Rectangle Bitmap::contentBounds() const { return _data ? _data->rect() : Rectangle{}; }

void Bitmap::drawContent(cairo_t* cr, double alpha) const {
  if (!_data || _data->disposed()) return;
  cairo_set_source_surface(cr, _data->surface(), 0, 0);
  cairo_pattern_t* source = cairo_get_source(cr);
  cairo_pattern_set_filter(source, _smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  // The picture is clipped to its edge, so that pixels beyond it stay transparent rather than smeared
  // and its edge is antialiased. An unsmoothed picture drawn unturned on whole pixels needs no clip:
  // its edges fall between pixels, where the clip would change none of them.
  cairo_save(cr);
  if (_smoothing || !landsOnWholePixels(cr, _data->width(), _data->height())) {
    cairo_rectangle(cr, 0, 0, _data->width(), _data->height());
    cairo_clip(cr);
  }
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace vt
