/*
 * Multiplies an image into the pixels a cairo context is drawing to, working on the memory
 * directly. It first checks that the target is a 32-bit image surface and that the clip is a list
 * of whole-pixel rectangles; if not, it returns false with nothing drawn. Each clip rectangle is
 * then cut to the image and the target and blended row by row, four pixels at a time with SSE2 and
 * singly for the rest. Both ways round alike.
 */
#include "platform/render/MultiplyBlend.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vt {

namespace {
// Rounds x / 255 to the nearest whole number without dividing, for x up to 255 * 255: 127 gives 0,
// 128 gives 1 and 65025 gives 255.
inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// One pixel: every channel, alpha included, is source*target + source*(1-ta) + target*(1-sa).
inline std::uint32_t multiplyPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t ks = 255 - (s >> 24), kd = 255 - (d >> 24);
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    // Alpha 128 on 128 gives 64 + 64 + 64 = 192. The cap catches pixels whose colour exceeds their
    // alpha, where the sum can pass 255.
    out |= std::min<std::uint32_t>(255, div255(sc * dc) + div255(sc * kd) + div255(dc * ks)) << shift;
  }
  return out;
}

#ifdef __SSE2__
// The largest product, 65025, grows to 65407 here and still fits 16 unsigned bits. The shifts must
// be logical, as such lanes would be negative if read as signed.
inline __m128i div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16-bit lanes.
inline __m128i multiplyPair(__m128i s, __m128i d) {
  const __m128i full = _mm_set1_epi16(255);
  // 0xFF copies lane 3 of each half, the pixel's alpha, into all four of its lanes.
  const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i da = _mm_shufflehi_epi16(_mm_shufflelo_epi16(d, 0xFF), 0xFF);
  const __m128i both = div255x8(_mm_mullo_epi16(s, d));
  const __m128i sourceOnly = div255x8(_mm_mullo_epi16(s, _mm_sub_epi16(full, da)));
  const __m128i targetOnly = div255x8(_mm_mullo_epi16(d, _mm_sub_epi16(full, sa)));
  // Sums reach 765 at most; packing them to bytes in multiplyRow() caps them at 255.
  return _mm_add_epi16(_mm_add_epi16(both, sourceOnly), targetOnly);
}

inline __m128i scalePair(__m128i s, __m128i alpha) { return div255x8(_mm_mullo_epi16(s, alpha)); }
#endif

// A row of `count` pixels; an opaque target's unused byte is read as full alpha.
void multiplyRow(std::uint32_t* target, const std::uint32_t* source, int count, std::uint32_t alpha, bool opaqueTarget) {
  // With the target's alpha forced to 255 the source-only term drops out and the result's alpha is
  // 255 again.
  const std::uint32_t forceAlpha = opaqueTarget ? 0xFF000000u : 0;
  int x = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i force = _mm_set1_epi32(int(forceAlpha));
  const __m128i scale = _mm_set1_epi16(short(alpha));
  for (; x + 4 <= count; x += 4) {
    const __m128i s4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i d4 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x)), force);
    __m128i sLo = _mm_unpacklo_epi8(s4, zero), sHi = _mm_unpackhi_epi8(s4, zero);
    // The source is premultiplied, so its colours are scaled along with its alpha; scaling by 255
    // would change nothing.
    if (alpha != 255) sLo = scalePair(sLo, scale), sHi = scalePair(sHi, scale);
    const __m128i lo = multiplyPair(sLo, _mm_unpacklo_epi8(d4, zero));
    const __m128i hi = multiplyPair(sHi, _mm_unpackhi_epi8(d4, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < count; ++x) {
    std::uint32_t s = source[x];
    if (alpha != 255)
      s = (div255((s >> 24) * alpha) << 24) | (div255(((s >> 16) & 0xFF) * alpha) << 16) |
          (div255(((s >> 8) & 0xFF) * alpha) << 8) | div255((s & 0xFF) * alpha);
    target[x] = multiplyPixel(s, target[x] | forceAlpha);
  }
}

void multiplyRect(cairo_surface_t* target, double offsetX, double offsetY, cairo_surface_t* image, int left, int top,
                  std::uint32_t alpha, const cairo_rectangle_t& clip) {
  // Everything in pixels of the target.
  const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
  const int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
  const int ox = int(offsetX), oy = int(offsetY);
  // The device offset turns `left`, `top` and the clip into target pixels. With left = 2 and ox =
  // -4 the image starts at -2, x0 becomes 0, and the first image column read is 0 - 2 + 4 = 2.
  const int x0 = std::max({left + ox, int(clip.x) + ox, 0});
  const int y0 = std::max({top + oy, int(clip.y) + oy, 0});
  const int x1 = std::min({left + ox + iw, int(clip.x + clip.width) + ox, tw});
  const int y1 = std::min({top + oy + ih, int(clip.y + clip.height) + oy, th});
  if (x1 <= x0 || y1 <= y0) return;
  unsigned char* tdata = cairo_image_surface_get_data(target);
  const unsigned char* idata = cairo_image_surface_get_data(image);
  const int tstride = cairo_image_surface_get_stride(target), istride = cairo_image_surface_get_stride(image);
  const bool opaqueTarget = cairo_image_surface_get_format(target) == CAIRO_FORMAT_RGB24;
  for (int y = y0; y < y1; ++y) {
    auto* trow = reinterpret_cast<std::uint32_t*>(tdata + y * tstride) + x0;
    const auto* irow = reinterpret_cast<const std::uint32_t*>(idata + (y - top - oy) * istride) + (x0 - left - ox);
    multiplyRow(trow, irow, x1 - x0, alpha, opaqueTarget);
  }
}
}  // namespace

bool multiplyInto(cairo_t* cr, cairo_surface_t* image, int left, int top, double alpha) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  cairo_save(cr);
  // The clip list comes back in user space, so the identity matrix is set to get it in the same
  // space as `left` and `top`.
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
  cairo_restore(cr);
  // A clip that cannot be given as rectangles shows up as a failed status; the list has to be
  // destroyed even then.
  if (clips->status != CAIRO_STATUS_SUCCESS) {
    cairo_rectangle_list_destroy(clips);
    return false;
  }
  // Clip rectangles that do not fall on whole pixels would need partial coverage.
  for (int i = 0; i < clips->num_rectangles; ++i) {
    const cairo_rectangle_t& r = clips->rectangles[i];
    if (r.x != std::floor(r.x) || r.y != std::floor(r.y) || r.width != std::floor(r.width) ||
        r.height != std::floor(r.height)) {
      cairo_rectangle_list_destroy(clips);
      return false;
    }
  }
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  // Cairo's pending drawing must reach memory before the pixels are read, and cairo must be told
  // afterwards that they changed.
  cairo_surface_flush(target);
  cairo_surface_flush(image);
  const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  // An empty clip has no rectangles, so nothing is drawn and the result is still true.
  for (int i = 0; i < clips->num_rectangles; ++i)
    multiplyRect(target, offsetX, offsetY, image, left, top, a, clips->rectangles[i]);
  cairo_rectangle_list_destroy(clips);
  cairo_surface_mark_dirty(target);
  return true;
}

}  // namespace vt
