/*
 * Turns text-style numbers into glow, shadow and bevel filters and collects them in a queue. Each
 * setter appends one filter if its size counts, so the order of calls is the order of the filters,
 * and repeated calls add up instead of replacing one another.
 */
#include "widgets/TextEffects.h"

#include <cmath>

namespace vt {

namespace {
// Three blur passes: the platform's high quality.
constexpr int HIGH_QUALITY = 3;

// NaN is tested apart because it compares unequal to 0 and would pass. Negative sizes do pass.
bool queues(double size) { return size != 0 && !std::isnan(size); }
}  // namespace

GlowFilter TextEffects::outline(double size, std::uint32_t color) {
  GlowFilter glow;
  glow.color = color;
  glow.alpha = 1;
  // Sizes count in tenths on top of a blur of 1: size 10 gives 2, size 25 gives 3.5.
  glow.blurX = glow.blurY = 1 + size / 10;
  glow.strength = 10;
  glow.quality = HIGH_QUALITY;
  return glow;
}

DropShadowFilter TextEffects::dropShadow(double depth, std::uint32_t color, double blur, double alpha) {
  DropShadowFilter shadow;
  shadow.distance = depth;
  shadow.angle = 45;
  shadow.color = color;
  shadow.alpha = alpha;
  shadow.blurX = shadow.blurY = blur;
  shadow.strength = 2;
  shadow.quality = HIGH_QUALITY;
  return shadow;
}

BevelFilter TextEffects::bevel(double size, std::uint32_t highlight, std::uint32_t shadow) {
  BevelFilter bevel;
  // Here too the size is in tenths, so size 10 moves the bevel by 1; its blur and strength stay
  // fixed.
  bevel.distance = size / 10;
  bevel.angle = 45;
  bevel.highlightColor = highlight;
  bevel.highlightAlpha = 1;
  bevel.shadowColor = shadow;
  bevel.shadowAlpha = 1;
  bevel.blurX = bevel.blurY = 2;
  bevel.strength = 5;
  bevel.quality = HIGH_QUALITY;
  bevel.type = BevelType::Inner;
  return bevel;
}

void TextEffects::setOutLine(double size, std::uint32_t outLineColor) {
  if (queues(size)) _queue.emplace_back(outline(size, outLineColor));
}

void TextEffects::setDropShadow(double depth, std::uint32_t shadowColor, double blur, double transparency) {
  if (queues(depth)) _queue.emplace_back(dropShadow(depth, shadowColor, blur, transparency));
}

void TextEffects::setBevel(double size, std::uint32_t highLightColor, std::uint32_t shadowColor) {
  if (queues(size)) _queue.emplace_back(bevel(size, highLightColor, shadowColor));
}

}  // namespace vt
