/*
 * Blurs by averaging a box along the rows and then the columns, once per pass, with prefix sums so
 * that the cost per pixel does not grow with the box. Surfaces are unpacked one byte channel at a
 * time into a Plane, blurred there as floats and packed back rounded. Values beyond the edges
 * count as zero, so borders fade.
 */
#include "platform/render/BoxBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vt {

namespace {
// Blurs `count` values spaced `step` apart starting at `data`, with the box's half-width `half`.
void blurLine(float* data, int count, std::ptrdiff_t step, double half, std::vector<double>& prefix) {
  // A size of 4 gives half 1.5: whole 1, part 0.5, norm 1/4, so three pixels count fully and one
  // on each side by half.
  const int whole = static_cast<int>(std::floor(half));
  const double part = half - whole;
  const double norm = 1.0 / (2 * half + 1);
  // prefix[i] is the sum of the first i values, so a range is one subtraction; the buffer is
  // reused between lines.
  prefix.assign(std::size_t(count) + 1, 0.0);
  for (int i = 0; i < count; ++i) prefix[i + 1] = prefix[i] + data[i * step];
  auto at = [&](int i) { return i < 0 || i >= count ? 0.0 : double(data[i * step]); };
  auto sum = [&](int from, int to) {  // inclusive, clamped to the line
    from = std::max(from, 0);
    to = std::min(to, count - 1);
    return to < from ? 0.0 : prefix[to + 1] - prefix[from];
  };
  // Results go to a separate line because `at` still reads unblurred neighbours from `data`.
  std::vector<float> out(count);
  for (int i = 0; i < count; ++i) {
    double total = sum(i - whole, i + whole);
    if (part > 0) total += part * (at(i - whole - 1) + at(i + whole + 1));
    out[i] = static_cast<float>(total * norm);
  }
  for (int i = 0; i < count; ++i) data[i * step] = out[i];
}
}  // namespace

void blurPlane(Plane& plane, double blurX, double blurY, int passes) {
  const double halfX = std::max(0.0, (blurX - 1) / 2), halfY = std::max(0.0, (blurY - 1) / 2);
  std::vector<double> prefix;
  for (int pass = 0; pass < std::max(1, passes); ++pass) {
    if (halfX > 0)
      for (int y = 0; y < plane.height; ++y) blurLine(&plane.at(0, y), plane.width, 1, halfX, prefix);
    if (halfY > 0)
      for (int x = 0; x < plane.width; ++x) blurLine(&plane.at(x, 0), plane.height, plane.width, halfY, prefix);
  }
}

void boxBlur(cairo_surface_t* surface, double blurX, double blurY, int passes) {
  if ((blurX <= 1 && blurY <= 1) || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Alpha, at shift 24, comes last, so the colours can be held to their blurred alpha only after
  // this loop.
  for (int shift = 0; shift < 32; shift += 8) {
    Plane channel(w, h);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < w; ++x) channel.at(x, y) = float((row[x] >> shift) & 0xFF);
    }
    blurPlane(channel, blurX, blurY, passes);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < w; ++x) {
        const auto v = static_cast<std::uint32_t>(std::clamp(std::lround(channel.at(x, y)), 0L, 255L));
        // Replaces this channel's byte alone; the higher ones are still waiting to be read
        // unblurred.
        row[x] = (row[x] & ~(0xFFu << shift)) | (v << shift);
      }
    }
  }
  // Rounding may leave a colour channel above its alpha; premultiplied pixels must not.
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = row[x] >> 24;
      std::uint32_t p = row[x];
      for (int shift = 0; shift < 24; shift += 8)
        if (((p >> shift) & 0xFF) > a) p = (p & ~(0xFFu << shift)) | (a << shift);
      row[x] = p;
    }
  }
  // Cairo cannot see direct writes to its pixels and must be told of them.
  cairo_surface_mark_dirty(surface);
}

}  // namespace vt
