/*
 * Keeps one pixel buffer for the surface and two flags per band: _held for what the last frame
 * left, _next for what this one will leave. After fit, a frame calls plan, then resumeAt and
 * keepAt with restore, keep or drop for a repainted band, and last finish, which makes _next
 * current.
 */
#include "platform/render/Underlay.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace vt {

void Underlay::fit(int width, int height, int bandHeight) {
  if (width == _width && height == _height && bandHeight == _bandHeight) return;
  _width = width, _height = height, _bandHeight = std::max(1, bandHeight);
  _pixels.clear();
  _pixels.shrink_to_fit();
  // Rounds up so that a short last band counts: 100 rows in bands of 32 give 131 / 32 = 4.
  _held.assign((height + _bandHeight - 1) / _bandHeight, false);
  _next = _held;
  _pointId = 0;
}

void Underlay::clear() {
  std::fill(_held.begin(), _held.end(), false);
  std::fill(_next.begin(), _next.end(), false);
  _pointId = 0;
}

void Underlay::plan(const DisplayObject* resumeFrom, const DisplayObject* point) {
  _resumeFrom = resumeFrom && resumeFrom->id() == _pointId ? resumeFrom : nullptr;
  _point = point;
  if (_resumeFrom && _point == _resumeFrom)
    _next = _held;
  else
    std::fill(_next.begin(), _next.end(), false);
}

const DisplayObject* Underlay::resumeAt(int top) const {
  const int b = band(top);
  return _resumeFrom && b < int(_held.size()) && _held[b] ? _resumeFrom : nullptr;
}

// A band resuming at the point itself already holds those pixels, so null spares copying them
// again.
const DisplayObject* Underlay::keepAt(int top) const { return resumeAt(top) == _point ? nullptr : _point; }

void Underlay::keep(cairo_surface_t* from, const PixelRect& area) {
  const int b = band(area.y);
  if (b >= int(_next.size()) || cairo_image_surface_get_width(from) != _width ||
      cairo_image_surface_get_height(from) != _height)
    return;
  if (_pixels.empty()) _pixels.resize(std::size_t(_width) * _height);
  cairo_surface_flush(from);
  const unsigned char* data = cairo_image_surface_get_data(from);
  const int stride = cairo_image_surface_get_stride(from);
  for (int y = area.y; y < area.bottom(); ++y)
    std::memcpy(&_pixels[std::size_t(y) * _width], data + std::size_t(y) * stride, std::size_t(_width) * 4);
  _next[b] = true;
}

// Needs an earlier keep, which allocates _pixels; a non-null resumeAt for the band implies one.
void Underlay::restore(cairo_surface_t* to, const PixelRect& area) const {
  cairo_surface_flush(to);
  unsigned char* data = cairo_image_surface_get_data(to);
  const int stride = cairo_image_surface_get_stride(to);
  for (int y = area.y; y < area.bottom(); ++y)
    std::memcpy(data + std::size_t(y) * stride, &_pixels[std::size_t(y) * _width], std::size_t(_width) * 4);
  cairo_surface_mark_dirty_rectangle(to, area.x, area.y, area.width, area.height);
}

void Underlay::drop(int top) {
  const int b = band(top);
  if (b >= int(_held.size())) return;
  // _held stops a resume in this frame, _next in the following one.
  _held[b] = false;
  _next[b] = false;
}

void Underlay::finish() {
  _held = _next;
  // Only the id outlives the frame, so no pointer is kept to an object that may be gone by the
  // next plan.
  _pointId = _point ? _point->id() : 0;
  _resumeFrom = _point = nullptr;
}

}  // namespace vt
