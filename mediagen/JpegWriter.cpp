// Writes a canvas as a baseline JPEG with libjpeg. JPEG has no alpha: the picture is flattened on
// black, which the pictures stored as JPEG never need since they are opaque.
#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>
#include <vector>

#include "Canvas.h"

namespace vt::media {

void Canvas::writeJpeg(const std::filesystem::path& path, int quality) {
  cairo_surface_flush(_surface);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path.string());

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(_width);
  info.image_height = static_cast<JDIMENSION>(_height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);

  const unsigned char* pixels = cairo_image_surface_get_data(_surface);
  int stride = cairo_image_surface_get_stride(_surface);
  std::vector<unsigned char> row(static_cast<std::size_t>(_width) * 3);
  while (info.next_scanline < info.image_height) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(pixels + info.next_scanline * stride);
    for (int x = 0; x < _width; ++x) {
      std::uint32_t argb = src[x];  // premultiplied, so it is already flattened on black
      row[x * 3] = static_cast<unsigned char>((argb >> 16) & 0xFF);
      row[x * 3 + 1] = static_cast<unsigned char>((argb >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<unsigned char>(argb & 0xFF);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vt::media
