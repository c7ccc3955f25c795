/*
 * Paints glows, shadows and bevels in place over the object's own pixels. Each painter first
 * copies the alpha it needs into float planes, shifts and blurs those, and then composes row by
 * row through LayerCompose, so the effect is built from the alpha as it was before painting.
 * Shadows shift before they blur; bevels blur once and shift the result two ways.
 */
#include "platform/render/EffectLayers.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/raster/BoxBlur.h"
#include "platform/raster/Image.h"
#include "platform/render/LayerCompose.h"

namespace vt {

namespace {

Rgba rgba(std::uint32_t rgb, double alpha) {
  return {unitOf(rgb >> 16), unitOf(rgb >> 8), unitOf(rgb), float(std::clamp(alpha, 0.0, 1.0))};
}

// The alpha of every pixel of an image, 0..1.
Plane alphaOf(Image& image) {
  Plane plane(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* pixels = image.row(y);
    float* out = plane.row(y);
    for (int x = 0; x < image.width; ++x) out[x] = unitOf(pixels[x] >> 24);
  }
  return plane;
}

// `source` moved by whole pixels (rounded), zero where it moved in from outside; `inverse` takes
// 1 - value of the source pixels.
Plane moved(const Plane& source, double dx, double dy, bool inverse) {
  const int sx = static_cast<int>(std::lround(dx)), sy = static_cast<int>(std::lround(dy));
  Plane out(source.width, source.height);
  // The columns written are those whose source column exists. With a width of 10, sx = 3 writes
  // 3..9 from 0..6, and sx = -3 writes 0..6 from 3..9.
  const int x0 = std::clamp(sx, 0, source.width), x1 = std::clamp(source.width + sx, 0, source.width);
  for (int y = std::max(0, sy); y < std::min(source.height, source.height + sy); ++y) {
    const float* in = source.row(y - sy);
    float* row = out.row(y);
    if (inverse)
      for (int x = x0; x < x1; ++x) row[x] = 1 - in[x - sx];
    else
      std::copy(in + x0 - sx, in + x1 - sx, row + x0);
  }
  return out;
}

// Bevels: the difference of the blurred alpha on either side along the light's direction. Positive
// is the lit side, negative the shaded side.
struct BevelPlanes {
  Plane objectAlpha, ahead, behind;
};

BevelPlanes bevelPlanes(Image& image, double distance, double angle, double blurX, double blurY, int quality) {
  BevelPlanes planes{alphaOf(image), {}, {}};
  Plane blurred = planes.objectAlpha;
  blurPlane(blurred, blurX, blurY, quality);
  const double radians = angle * std::numbers::pi / 180;
  const double dx = distance * std::cos(radians), dy = distance * std::sin(radians);
  // Moving the plane back by the step makes each pixel read the alpha one step ahead. At distance
  // 4 and angle 45 the step rounds to 3 by 3, so on an upper left edge `ahead` samples inside the
  // object and `behind` outside: the edge is lit.
  planes.ahead = moved(blurred, -dx, -dy, false);
  planes.behind = moved(blurred, dx, dy, false);
  return planes;
}

// The colour of a gradient at 0..255, straight.
Rgba gradientAt(const GradientBevelFilter& f, double ratio) {
  // The shortest of the three lists sets how many stops count; with none the colour is
  // transparent.
  const std::size_t n = std::min({f.colors.size(), f.alphas.size(), f.ratios.size()});
  if (n == 0) return {};
  if (ratio <= f.ratios[0]) return rgba(f.colors[0], f.alphas[0]);
  for (std::size_t i = 1; i < n; ++i) {
    // The first stop at or above `ratio` ends the search, so the one before it lies below. Between
    // stops at 0 and 128, ratio 64 gives t = 0.5.
    if (ratio > f.ratios[i]) continue;
    const double span = f.ratios[i] - f.ratios[i - 1];
    const float t = span <= 0 ? 1.0f : float((ratio - f.ratios[i - 1]) / span);
    const Rgba a = rgba(f.colors[i - 1], f.alphas[i - 1]), b = rgba(f.colors[i], f.alphas[i]);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  return rgba(f.colors[n - 1], f.alphas[n - 1]);
}

}  // namespace

void paintShadowOrGlow(cairo_surface_t* surface, const ShadowOrGlow& s) {
  Image image(surface);
  const Plane objectAlpha = alphaOf(image);
  // An inner effect blurs the inverse of the alpha, so what spreads is the outside reaching in
  // over the edge.
  Plane amount = moved(objectAlpha, s.dx, s.dy, s.inner);
  blurPlane(amount, s.blurX, s.blurY, s.quality);
  const LayerLook look{rgba(s.colour, s.alpha), s.strength, s.inner, s.knockout,
                       (s.knockout || s.hideObject) ? Stack::Alone : s.inner ? Stack::Atop : Stack::Behind};
  for (int y = 0; y < image.height; ++y) composeLayerRow(image.row(y), {amount.row(y), objectAlpha.row(y)}, look, image.width);
}

void paintBevel(cairo_surface_t* surface, const BevelFilter& f) {
  Image image(surface);
  const BevelPlanes planes = bevelPlanes(image, f.distance, f.angle, f.blurX, f.blurY, f.quality);
  const BevelLook look{rgba(f.highlightColor, f.highlightAlpha), rgba(f.shadowColor, f.shadowAlpha), f.strength, f.type,
                       f.knockout};
  for (int y = 0; y < image.height; ++y)
    composeBevelRow(image.row(y), {planes.objectAlpha.row(y), planes.ahead.row(y), planes.behind.row(y)}, look,
                    image.width);
}

void paintGradientBevel(cairo_surface_t* surface, const GradientBevelFilter& f) {
  Rgba table[256];
  for (int i = 0; i < 256; ++i) table[i] = gradientAt(f, i);
  Image image(surface);
  const BevelPlanes planes = bevelPlanes(image, f.distance, f.angle, f.blurX, f.blurY, f.quality);
  for (int y = 0; y < image.height; ++y) {
    std::uint32_t* pixels = image.row(y);
    for (int x = 0; x < image.width; ++x) {
      const float d = bevelSlope(planes.ahead.at(x, y), planes.behind.at(x, y), f.strength);
      // Slope -1 picks entry 0, 0 picks 128 (127.5 rounds up) and 1 picks 255. The alpha is the
      // table's own, not scaled by the slope, so flat parts take the gradient's middle colour.
      const Rgba& c = table[std::clamp(int(std::lround((d + 1) * 127.5)), 0, 255)];
      composeBevelPixel(pixels[x], c, bevelCover(f.type, planes.objectAlpha.at(x, y)), f.knockout);
    }
  }
}

}  // namespace vt
