/*
 * Converts single pixels between straight and premultiplied alpha in integer arithmetic rounded to
 * nearest; low alpha loses colour precision, and alpha 0 loses the colour entirely.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace vt::pixels {

// cairo keeps pixels premultiplied by alpha; callers see straight 0xAARRGGBB.
inline std::uint32_t premultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto channel = [a](std::uint32_t v) { return (v * a + 127) / 255; };
  return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) | channel(argb & 0xFF);
}

inline std::uint32_t unpremultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 255) return pixel;
  if (a == 0) return 0;
  // A channel above its alpha would overflow its byte: 100 at alpha 50 gives 510, held to 255.
  auto channel = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
  return (a << 24) | (channel((pixel >> 16) & 0xFF) << 16) | (channel((pixel >> 8) & 0xFF) << 8) |
         channel(pixel & 0xFF);
}

}  // namespace vt::pixels
