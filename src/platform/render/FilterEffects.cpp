/*
 * Turns filter settings into painted pixels and into the margin those pixels need. Both paths
 * first pass a filter through the same clamping visitor, so the room measured for it rests on the
 * very values it is painted with. One visitor then works out the reach and another calls the blur,
 * shadow or bevel painter. The margin has to be in the image before painting, since filters work
 * in place and cannot enlarge it. Colour transforms stand apart and go through lookup tables.
 */
#include "platform/render/FilterEffects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/raster/BoxBlur.h"
#include "platform/raster/Image.h"
#include "platform/raster/Pixels.h"
#include "platform/render/EffectLayers.h"

namespace vt {

namespace {

// Filter values held to the ranges the effects are made for; a value that is not a number counts as 0.
double held(double v, double lo, double hi) { return std::isnan(v) ? 0.0 : std::clamp(v, lo, hi); }

// Each overload takes its filter by value, so the caller's filter stays as it was and the clamped
// copy is returned. The helpers build on one another: placed() includes shaped(), which includes
// common().
struct Hold {
  template <class F>
  static void common(F& f) {
    f.blurX = held(f.blurX, 0, 255);
    f.blurY = held(f.blurY, 0, 255);
    f.quality = std::clamp(f.quality, 1, 15);
  }
  template <class F>
  static void shaped(F& f) {
    common(f);
    f.strength = held(f.strength, 0, 255);
  }
  template <class F>
  static void placed(F& f) {
    shaped(f);
    f.distance = held(f.distance, -255, 255);
    f.angle = held(f.angle, -3600, 3600);
  }
  BitmapFilter operator()(BlurFilter f) const { return common(f), f; }
  BitmapFilter operator()(GlowFilter f) const { return shaped(f), f.alpha = held(f.alpha, 0, 1), f; }
  BitmapFilter operator()(DropShadowFilter f) const { return placed(f), f.alpha = held(f.alpha, 0, 1), f; }
  BitmapFilter operator()(BevelFilter f) const { return placed(f), f; }
  BitmapFilter operator()(GradientBevelFilter f) const { return placed(f), f; }
};

BitmapFilter holdToRange(const BitmapFilter& filter) { return std::visit(Hold{}, filter); }

// Blur 4 at quality 3 reaches ceil(2 * 3) + 1 = 7 pixels. The extra pixel also takes up the half
// pixel at most by which a shadow's shift is rounded.
double blurReach(double blur, int quality) { return std::ceil(std::max(0.0, blur / 2) * std::max(1, quality)) + 1; }

struct ReachOf {
  FilterReach operator()(const BlurFilter& f) const { return even(blurReach(f.blurX, f.quality), blurReach(f.blurY, f.quality)); }
  // Inner effects need the margin too: the blurred outside must be there to reach in.
  FilterReach operator()(const GlowFilter& f) const {
    return even(blurReach(f.blurX, f.quality), blurReach(f.blurY, f.quality));
  }
  FilterReach operator()(const DropShadowFilter& f) const {
    return offset(f.distance, f.angle, blurReach(f.blurX, f.quality), blurReach(f.blurY, f.quality));
  }
  FilterReach operator()(const BevelFilter& f) const { return bevelReach(f.type, f.distance, f.blurX, f.blurY, f.quality); }
  FilterReach operator()(const GradientBevelFilter& f) const {
    return bevelReach(f.type, f.distance, f.blurX, f.blurY, f.quality);
  }

  static FilterReach even(double x, double y) { return {x, y, x, y}; }
  static FilterReach offset(double distance, double angle, double x, double y) {
    const double radians = angle * std::numbers::pi / 180;
    const double dx = distance * std::cos(radians), dy = distance * std::sin(radians);
    // The blur reaches out on all four sides, and the shift adds to the side it points to.
    // Distance 10 at angle 0 with blur 4 and quality 1 gives 13 on the right and 3 on the others.
    return {x + std::max(0.0, -dx), y + std::max(0.0, -dy), x + std::max(0.0, dx), y + std::max(0.0, dy)};
  }
  static FilterReach bevelReach(BevelType type, double distance, double bx, double by, int quality) {
    // An inner bevel is scaled by the object's own alpha, so it paints nothing outside the object.
    if (type == BevelType::Inner) return {};
    // The two blurred copies move in opposite directions, so the distance counts on each side
    // whatever its sign or angle.
    const double d = std::ceil(std::abs(distance));
    return even(blurReach(bx, quality) + d, blurReach(by, quality) + d);
  }
};

struct Apply {
  cairo_surface_t* image;
  void operator()(const BlurFilter& f) const { boxBlur(image, f.blurX, f.blurY, f.quality); }
  void operator()(const GlowFilter& f) const {
    paintShadowOrGlow(image, {.colour = f.color, .alpha = f.alpha, .blurX = f.blurX, .blurY = f.blurY,
                              .strength = f.strength, .quality = f.quality, .inner = f.inner, .knockout = f.knockout});
  }
  void operator()(const DropShadowFilter& f) const {
    const double radians = f.angle * std::numbers::pi / 180;
    paintShadowOrGlow(image, {.dx = f.distance * std::cos(radians), .dy = f.distance * std::sin(radians),
                              .colour = f.color, .alpha = f.alpha, .blurX = f.blurX, .blurY = f.blurY,
                              .strength = f.strength, .quality = f.quality, .inner = f.inner, .knockout = f.knockout,
                              .hideObject = f.hideObject});
  }
  void operator()(const BevelFilter& f) const { paintBevel(image, f); }
  void operator()(const GradientBevelFilter& f) const { paintGradientBevel(image, f); }
};

}  // namespace

FilterReach filterReach(const FilterList& filters) {
  FilterReach total;
  for (const auto& filter : filters) {
    const FilterReach r = std::visit(ReachOf{}, holdToRange(filter));
    // Each filter works on the result of the one before, so the reaches add up: two blurs reaching
    // 3 pixels each need 6.
    total.left += r.left, total.top += r.top, total.right += r.right, total.bottom += r.bottom;
  }
  return total;
}

void applyFilter(cairo_surface_t* surface, const BitmapFilter& filter) { std::visit(Apply{surface}, holdToRange(filter)); }

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& t) {
  // Each straight channel's new value depends on its old one alone: one table a channel.
  struct Channel {
    std::uint8_t to[256];
    Channel(double m, double o) {
      // lround returns long, hence the long bounds. With multiplier 1 and offset 100, 200 becomes
      // 300 and is held to 255; multiplier -1 with offset 255 inverts the channel.
      for (int v = 0; v < 256; ++v) to[v] = static_cast<std::uint8_t>(std::clamp(std::lround(v * m + o), 0L, 255L));
    }
  };
  const Channel alpha(t.alphaMultiplier, t.alphaOffset), red(t.redMultiplier, t.redOffset),
      green(t.greenMultiplier, t.greenOffset), blue(t.blueMultiplier, t.blueOffset);
  Image image(surface);
  for (int y = 0; y < image.height; ++y) {
    std::uint32_t* row = image.row(y);
    for (int x = 0; x < image.width; ++x) {
      // The old alpha is divided out before the tables are used, and the new alpha is the one
      // multiplied back in.
      const std::uint32_t s = pixels::unpremultiply(row[x]);
      row[x] = pixels::premultiply(std::uint32_t(alpha.to[s >> 24]) << 24 | std::uint32_t(red.to[(s >> 16) & 0xFF]) << 16 |
                                   std::uint32_t(green.to[(s >> 8) & 0xFF]) << 8 | blue.to[s & 0xFF]);
    }
  }
}

}  // namespace vt
