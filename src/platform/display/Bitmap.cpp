#include "platform/display/Bitmap.h"

#include <cairo.h>

namespace vt {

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
  // Pixels beyond the edge stay transparent rather than smeared. Unsmoothed, nothing beyond the edge
  // is sampled at all, and a turned picture is best left without a clip (cairo would build a mask).
  cairo_save(cr);
  if (_smoothing) {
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
