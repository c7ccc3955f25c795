#pragma once
#include <cstdint>
#include <variant>
#include <vector>

namespace vt {

// Filters are plain data; the renderer applies them in list order to an object's offscreen image.
// Distances and blur sizes are in stage pixels, angles in degrees, colours 0xRRGGBB, alphas 0..1.
// `quality` is the number of box-blur passes (3 is the usual "high").

struct BlurFilter {
  double blurX = 4, blurY = 4;
  int quality = 1;
  bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;
  std::uint32_t color = 0x000000;
  double alpha = 1;
  double blurX = 4, blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;
  bool operator==(const DropShadowFilter&) const = default;
};

// Where a bevel shows: inside the shape, outside it, or both.
enum class BevelType { Inner, Outer, Full };

struct BevelFilter {
  double distance = 4;
  double angle = 45;
  std::uint32_t highlightColor = 0xFFFFFF;
  double highlightAlpha = 1;
  std::uint32_t shadowColor = 0x000000;
  double shadowAlpha = 1;
  double blurX = 4, blurY = 4;
  double strength = 1;
  int quality = 1;
  BevelType type = BevelType::Inner;
  bool knockout = false;
  bool operator==(const BevelFilter&) const = default;
};

// A bevel whose colour comes from a gradient: ratio 0 is the shadow side, 255 the highlight side, 128 the
// flat face (usually transparent).
struct GradientBevelFilter {
  double distance = 4;
  double angle = 45;
  std::vector<std::uint32_t> colors;
  std::vector<double> alphas;
  std::vector<double> ratios;  // 0..255, ascending
  double blurX = 4, blurY = 4;
  double strength = 1;
  int quality = 1;
  BevelType type = BevelType::Inner;
  bool knockout = false;
  bool operator==(const GradientBevelFilter&) const = default;
};

using BitmapFilter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, BevelFilter, GradientBevelFilter>;
using FilterList = std::vector<BitmapFilter>;

}  // namespace vt
