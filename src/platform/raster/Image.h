#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace vt {

// The pixels of an image surface, row by row, for the effects that work on them in place: the
// surface is flushed before they are read and marked dirty once they have been written.
class Image {
 public:
  explicit Image(cairo_surface_t* surface) : _surface(surface) {
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    _stride = cairo_image_surface_get_stride(surface);
    _data = cairo_image_surface_get_data(surface);
  }
  ~Image() { cairo_surface_mark_dirty(_surface); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(_data + std::size_t(y) * _stride); }
  int width = 0, height = 0;

 private:
  cairo_surface_t* _surface;
  int _stride = 0;
  unsigned char* _data = nullptr;
};

}  // namespace vt
