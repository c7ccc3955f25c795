/*
 * Computes box blurs in plain floating-point steps, as the yardstick for the renderer's own blur.
 * The surface version splits a picture into its four channels, blurs each as a plane, rounds it
 * back to bytes and finally repairs the premultiplied form. The plane version runs the row and
 * column passes with a sliding sum, treating everything outside the plane as zero. Tests compare
 * results to the bit, so the order of additions and the float and double types are part of the
 * result.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ReferenceFilters.h"

namespace vt::reference {

namespace {
// A window of 2 * half + 1 pixels: whole full pixels on each side, then one more weighted by part.
// A blur of 2.5 has half 0.75, so whole is 0, part is 0.75 and norm is 1 / 2.5 = 0.4. Members
// initialise in order of declaration, so whole must stay ahead of part, which reads it.
struct Box {
  int whole;
  float part;
  float norm;
  explicit Box(double half)
      : whole(static_cast<int>(std::floor(half))), part(float(half - whole)), norm(float(1.0 / (2 * half + 1))) {}
};

void blurRow(float* data, int count, const Box& box, std::vector<float>& line) {
  // The zero padding holds one pixel more than whole, because the fractional edge and the sliding
  // step both read at distance whole + 1. No bounds checks are needed after that.
  const int pad = box.whole + 1;
  line.assign(std::size_t(count) + 2 * pad + 1, 0.0f);
  std::copy(data, data + count, line.begin() + pad);
  const float* in = line.data() + pad;
  float sum = 0;
  for (int i = -box.whole; i <= box.whole; ++i) sum += in[i];
  for (int i = 0; i < count; ++i) {
    data[i] = box.part > 0 ? (sum + box.part * (in[i - box.whole - 1] + in[i + box.whole + 1])) * box.norm
                           : sum * box.norm;
    // Moves the window one pixel on. The difference is formed first and then added, and splitting
    // it into two steps could change the last bits.
    sum += in[i + box.whole + 1] - in[i - box.whole];
  }
}

void blurColumns(Plane& plane, const Box& box) {
  const int w = plane.width, h = plane.height;
  // The passes overwrite the plane row by row while later rows still need the old values, so they
  // read from a copy.
  const std::vector<float> source = plane.values;
  auto row = [&](int y) -> const float* { return y < 0 || y >= h ? nullptr : source.data() + std::size_t(y) * w; };
  std::vector<double> sum(w, 0.0);
  // Fills the sums for row 0. Rows outside the plane come back as null and add nothing.
  for (int y = -box.whole; y <= box.whole; ++y)
    if (const float* r = row(y))
      for (int x = 0; x < w; ++x) sum[x] += r[x];
  for (int y = 0; y < h; ++y) {
    float* out = plane.values.data() + std::size_t(y) * w;
    const float* above = box.part > 0 ? row(y - box.whole - 1) : nullptr;
    const float* below = box.part > 0 ? row(y + box.whole + 1) : nullptr;
    for (int x = 0; x < w; ++x) {
      const float edges = (above ? above[x] : 0.0f) + (below ? below[x] : 0.0f);
      // The sums are doubles and are narrowed to float before the multiplication by norm, so
      // rounding happens at exactly this point.
      out[x] = float(sum[x] + box.part * edges) * box.norm;
    }
    const float* entering = row(y + box.whole + 1);
    const float* leaving = row(y - box.whole);
    if (entering)
      for (int x = 0; x < w; ++x) sum[x] += entering[x];
    if (leaving)
      for (int x = 0; x < w; ++x) sum[x] -= leaving[x];
  }
}
}  // namespace

void blurPlane(Plane& plane, double blurX, double blurY, int passes) {
  // A blur of 1 or less gives a half width of 0, and that direction is skipped.
  const double halfX = std::max(0.0, (blurX - 1) / 2), halfY = std::max(0.0, (blurY - 1) / 2);
  std::vector<float> line;
  for (int pass = 0; pass < std::max(1, passes); ++pass) {
    if (halfX > 0)
      for (int y = 0; y < plane.height; ++y) blurRow(&plane.at(0, y), plane.width, Box(halfX), line);
    if (halfY > 0) blurColumns(plane, Box(halfY));
  }
}

void boxBlur(cairo_surface_t* surface, double blurX, double blurY, int passes) {
  if ((blurX <= 1 && blurY <= 1) || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  auto pixel = [&](int x, int y) -> std::uint32_t& { return reinterpret_cast<std::uint32_t*>(data + y * stride)[x]; };
  for (int shift = 0; shift < 32; shift += 8) {
    Plane channel(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) channel.at(x, y) = float((pixel(x, y) >> shift) & 0xFF);
    reference::blurPlane(channel, blurX, blurY, passes);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Halves round away from zero, so 127.5 becomes 128.
        const auto v = static_cast<std::uint32_t>(std::clamp(std::lround(channel.at(x, y)), 0L, 255L));
        pixel(x, y) = (pixel(x, y) & ~(0xFFu << shift)) | (v << shift);
      }
  }
  // Channels are rounded independently, so a colour could end up above its alpha. This has to wait
  // until alpha, the last channel at shift 24, has been blurred.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t& p = pixel(x, y);
      const std::uint32_t a = p >> 24;
      for (int shift = 0; shift < 24; shift += 8)
        if (((p >> shift) & 0xFF) > a) p = (p & ~(0xFFu << shift)) | (a << shift);
    }
  cairo_surface_mark_dirty(surface);
}

}  // namespace vt::reference
