/*
 * Applies glow, shadow, bevel and blur filters and colour transforms to a surface pixel by pixel,
 * in the simplest form, as a yardstick for the renderer. A filter is dispatched by its type:
 * shadows and glows share one routine, both bevels share another, and a plain blur goes straight
 * to the box blur. The shared routines take the object's alpha as a plane, blur and shift it, turn
 * it into an amount of colour and blend that with the existing pixels. Blending works on
 * premultiplied floats, which are rounded to bytes at the end.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "ReferenceFilters.h"
#include "platform/raster/Pixels.h"

namespace vt::reference {

namespace {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// Gives a colour in the range 0 to 1 that is not multiplied by its alpha: 0xFFCC00 becomes (1,
// 0.8, 0). Only alpha needs clamping, since the masks already bound the colours.
Rgba rgba(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
          float(std::clamp(alpha, 0.0, 1.0))};
}

// Gives direct access to a surface's pixels. The constructor flushes pending drawing and the
// destructor reports the change to cairo, so the surface must outlive this object, which does not
// own it. The pixels are read as ARGB32 without a check of the format.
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
  std::uint32_t& pixel(int x, int y) { return reinterpret_cast<std::uint32_t*>(_data + y * _stride)[x]; }
  // Returns a separate plane, so later writes to the pixels do not alter it.
  Plane alpha() {
    Plane plane(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) plane.at(x, y) = (pixel(x, y) >> 24) / 255.0f;
    return plane;
  }
  int width = 0, height = 0;

 private:
  cairo_surface_t* _surface;
  int _stride = 0;
  unsigned char* _data = nullptr;
};

// Expects premultiplied values. Adding 0.5 before truncation rounds to nearest, so 0.5 becomes
// 128. Colours are capped at the alpha byte, because separate rounding could lift them above it.
std::uint32_t pack(float r, float g, float b, float a) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); };
  const std::uint32_t ab = byte(a);
  return (ab << 24) | (std::min(byte(r), ab) << 16) | (std::min(byte(g), ab) << 8) | std::min(byte(b), ab);
}

// How the new colour meets the old pixel: under it, over it, or in its place.
enum class Stack { Behind, Atop, Alone };

void composeColour(Image& image, const Plane& amount, const Rgba& colour, Stack stack) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& p = image.pixel(x, y);
      const float la = amount.at(x, y) * colour.a;
      // Where there is no colour the pixel can stay as it is, except with Alone, which must still
      // erase the object there.
      if (la <= 0 && stack != Stack::Alone) continue;
      // Nothing shows from behind an opaque pixel, and skipping it also spares it a round trip
      // through floats.
      if (stack == Stack::Behind && (p >> 24) == 255) continue;
      const float lr = colour.r * la, lg = colour.g * la, lb = colour.b * la;
      const float oa = (p >> 24) / 255.0f, orr = ((p >> 16) & 0xFF) / 255.0f, og = ((p >> 8) & 0xFF) / 255.0f,
                  ob = (p & 0xFF) / 255.0f;
      // Each case weights the lower layer by what the upper one lets through. With old and new
      // alpha both 0.5, Behind gives 0.5 + 0.5 * 0.5 = 0.75.
      switch (stack) {
        case Stack::Behind: p = pack(orr + lr * (1 - oa), og + lg * (1 - oa), ob + lb * (1 - oa), oa + la * (1 - oa)); break;
        case Stack::Atop: p = pack(lr + orr * (1 - la), lg + og * (1 - la), lb + ob * (1 - la), la + oa * (1 - la)); break;
        case Stack::Alone: p = pack(lr, lg, lb, la); break;
      }
    }
}

Plane shifted(const Plane& source, double dx, double dy) {
  // Offsets are rounded to whole pixels, so a distance of 0.2 shifts nothing. Positive values move
  // the content right and down.
  const int sx = static_cast<int>(std::lround(dx)), sy = static_cast<int>(std::lround(dy));
  if (sx == 0 && sy == 0) return source;
  Plane out(source.width, source.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.at(x, y) = source.sample(x - sx, y - sy);
  return out;
}

void shadowOrGlow(Image& image, double dx, double dy, std::uint32_t colour, double alpha, double blurX, double blurY,
                  double strength, int quality, bool inner, bool knockout, bool hideObject) {
  const Plane objectAlpha = image.alpha();
  Plane amount = objectAlpha;
  // An inner effect is cast by what surrounds the object, so the alpha is inverted before the
  // shift and the blur.
  if (inner)
    for (float& v : amount.values) v = 1 - v;
  amount = shifted(amount, dx, dy);
  reference::blurPlane(amount, blurX, blurY, quality);
  // Strength is applied and clamped before the masking below. The other way round, a high strength
  // would lift the object's soft edge to full cover.
  for (float& v : amount.values) v = std::clamp(float(v * strength), 0.0f, 1.0f);
  for (std::size_t i = 0; i < amount.values.size(); ++i) {
    // The mask uses the alpha before shift and blur. Inner takes precedence over knockout here,
    // and hiding the object alone adds no mask, so the shadow stays whole beneath it.
    if (inner) amount.values[i] *= objectAlpha.values[i];
    else if (knockout) amount.values[i] *= 1 - objectAlpha.values[i];
  }
  const Stack stack = (knockout || hideObject) ? Stack::Alone : inner ? Stack::Atop : Stack::Behind;
  composeColour(image, amount, rgba(colour, alpha), stack);
}

// The slope at a pixel is the difference between the blurred alpha ahead and behind along the
// angle. The paint callable turns it, scaled and clamped to -1 to 1, into a colour.
template <class Paint>
void bevel(Image& image, double distance, double angle, double blurX, double blurY, double strength, int quality,
           BevelType type, bool knockout, Paint&& paint) {
  const Plane objectAlpha = image.alpha();
  Plane blurred = objectAlpha;
  reference::blurPlane(blurred, blurX, blurY, quality);
  const double radians = angle * std::numbers::pi / 180;
  const double dx = distance * std::cos(radians), dy = distance * std::sin(radians);
  // Shifting by -dx makes a pixel read the value at x + dx. At a top-left edge with an angle of
  // 45, ahead therefore looks into the object and behind looks out of it, so the difference is
  // positive.
  const Plane ahead = shifted(blurred, -dx, -dy), behind = shifted(blurred, dx, dy);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const float a = objectAlpha.at(x, y);
      // Limits the effect to the object, to its surroundings, or not at all. Soft edge pixels
      // share it in proportion to their alpha.
      const float cover = type == BevelType::Inner ? a : type == BevelType::Outer ? 1 - a : 1.0f;
      const float diff = std::clamp(float((ahead.at(x, y) - behind.at(x, y)) * strength), -1.0f, 1.0f);
      const Rgba c = paint(diff);
      const float la = c.a * cover;
      std::uint32_t& p = image.pixel(x, y);
      // With knockout the old pixel counts as empty, so only the bevel's own colour is left.
      const float oa = knockout ? 0 : (p >> 24) / 255.0f;
      const float orr = knockout ? 0 : ((p >> 16) & 0xFF) / 255.0f, og = knockout ? 0 : ((p >> 8) & 0xFF) / 255.0f,
                  ob = knockout ? 0 : (p & 0xFF) / 255.0f;
      p = pack(c.r * la + orr * (1 - la), c.g * la + og * (1 - la), c.b * la + ob * (1 - la), la + oa * (1 - la));
    }
}

Rgba gradientAt(const GradientBevelFilter& f, double ratio) {
  // Only as many stops count as the shortest of the three lists has, and with none the result is
  // transparent.
  const std::size_t n = std::min({f.colors.size(), f.alphas.size(), f.ratios.size()});
  if (n == 0) return {};
  if (ratio <= f.ratios[0]) return rgba(f.colors[0], f.alphas[0]);
  for (std::size_t i = 1; i < n; ++i) {
    if (ratio > f.ratios[i]) continue;
    const double span = f.ratios[i] - f.ratios[i - 1];
    // The position between two stops: with ratios 0 and 128, a ratio of 64 gives 0.5. Colour and
    // alpha are then mixed separately.
    const float t = span <= 0 ? 1.0f : float((ratio - f.ratios[i - 1]) / span);
    const Rgba a = rgba(f.colors[i - 1], f.alphas[i - 1]), b = rgba(f.colors[i], f.alphas[i]);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  return rgba(f.colors[n - 1], f.alphas[n - 1]);
}

struct Apply {
  Image& image;
  cairo_surface_t* surface;
  // std::visit needs an overload for each kind of filter the variant can hold.
  void operator()(const BlurFilter& f) const { boxBlur(surface, f.blurX, f.blurY, f.quality); }
  void operator()(const GlowFilter& f) const {
    shadowOrGlow(image, 0, 0, f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner, f.knockout, false);
  }
  void operator()(const DropShadowFilter& f) const {
    const double radians = f.angle * std::numbers::pi / 180;
    shadowOrGlow(image, f.distance * std::cos(radians), f.distance * std::sin(radians), f.color, f.alpha, f.blurX,
                 f.blurY, f.strength, f.quality, f.inner, f.knockout, f.hideObject);
  }
  void operator()(const BevelFilter& f) const {
    const Rgba light = rgba(f.highlightColor, f.highlightAlpha), dark = rgba(f.shadowColor, f.shadowAlpha);
    bevel(image, f.distance, f.angle, f.blurX, f.blurY, f.strength, f.quality, f.type, f.knockout, [&](float d) {
      const Rgba& c = d >= 0 ? light : dark;
      // The sign of the slope picks light or dark and its size scales the alpha, so flat areas get
      // no colour.
      return Rgba{c.r, c.g, c.b, c.a * std::abs(d)};
    });
  }
  void operator()(const GradientBevelFilter& f) const {
    Rgba table[256];
    for (int i = 0; i < 256; ++i) table[i] = gradientAt(f, i);
    // Maps the slope to a table entry: -1 gives 0, 0 gives 127.5, which rounds to 128, and 1 gives
    // 255.
    bevel(image, f.distance, f.angle, f.blurX, f.blurY, f.strength, f.quality, f.type, f.knockout,
          [&](float d) { return table[std::clamp(int(std::lround((d + 1) * 127.5)), 0, 255)]; });
  }
};

}  // namespace

void applyFilter(cairo_surface_t* surface, const BitmapFilter& filter) {
  // A blur is handled before an Image exists, since boxBlur does its own flush and change report.
  if (const auto* blur = std::get_if<BlurFilter>(&filter)) return boxBlur(surface, blur->blurX, blur->blurY, blur->quality);
  Image image(surface);
  std::visit(Apply{image, surface}, filter);
}

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& t) {
  Image image(surface);
  // Rounds first and clamps afterwards: 200 * 1.5 gives 300 and is held at 255.
  auto channel = [](std::uint32_t v, double m, double o) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(v * m + o), 0L, 255L));
  };
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& p = image.pixel(x, y);
      // Multipliers and offsets apply to the plain colour, so alpha is divided out first. The
      // result is premultiplied again with the new alpha, not the old one.
      const std::uint32_t s = pixels::unpremultiply(p);
      const std::uint32_t a = channel(s >> 24, t.alphaMultiplier, t.alphaOffset);
      const std::uint32_t r = channel((s >> 16) & 0xFF, t.redMultiplier, t.redOffset);
      const std::uint32_t g = channel((s >> 8) & 0xFF, t.greenMultiplier, t.greenOffset);
      const std::uint32_t b = channel(s & 0xFF, t.blueMultiplier, t.blueOffset);
      p = pixels::premultiply((a << 24) | (r << 16) | (g << 8) | b);
    }
}

}  // namespace vt::reference
