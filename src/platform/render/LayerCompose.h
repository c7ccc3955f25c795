#pragma once
#include <cstdint>

#include "platform/display/Filters.h"

namespace vt {

// A straight colour with its alpha, in 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// How an effect layer of one colour meets the object: drawn behind it, on top of it, or alone
// (knockout).
enum class Stack { Behind, Atop, Alone };

// What a glow or shadow layer is made of, row by row: its spread alpha (blurred, not yet
// strengthened) and the object's own alpha, both 0..1.
struct LayerRow {
  const float* spread;
  const float* objectAlpha;
};

struct LayerLook {
  Rgba colour;
  double strength = 1;
  bool inner = false, knockout = false;
  Stack stack = Stack::Behind;
};

// Puts one row of the layer together with `count` premultiplied pixels of the object: the layer's
// coverage is the spread times the strength, held to 0..1, kept inside the object (inner) or outside
// it (knockout), times the colour's alpha. Four pixels at a time where SSE2 is there; the results
// are those of one pixel at a time to the bit.
void composeLayerRow(std::uint32_t* pixels, const LayerRow& row, const LayerLook& look, int count);

// What a bevel is made of, row by row: the object's alpha and the blurred alpha a step towards the
// light and a step away from it.
struct BevelRow {
  const float* objectAlpha;
  const float* lit;
  const float* shaded;
};

struct BevelLook {
  Rgba light, dark;
  double strength = 1;
  BevelType type = BevelType::Inner;
  bool knockout = false;
};

// The difference of the two sides, strengthened and held to -1..1: lit is positive.
float bevelSlope(float lit, float shaded, double strength);
// How much of a bevel's colour lands on a pixel of the object with alpha `objectAlpha`.
float bevelCover(BevelType type, float objectAlpha);
// One pixel of a bevel of colour `c` (straight, its alpha already scaled by the slope).
void composeBevelPixel(std::uint32_t& p, const Rgba& c, float cover, bool knockout);
// A row of a two-colour bevel: the light's colour on the lit side, the shadow's on the other, with
// alpha in proportion to the slope. Four pixels at a time where SSE2 is there, to the same bits.
void composeBevelRow(std::uint32_t* pixels, const BevelRow& row, const BevelLook& look, int count);

// 0..1 values as bytes, each colour held to the alpha (premultiplied).
std::uint32_t pack(float r, float g, float b, float a);

// Bytes as 0..1 floats: v / 255.0f, looked up rather than divided.
struct UnitBytes {
  float of[256];
  constexpr UnitBytes() : of{} {
    for (int v = 0; v < 256; ++v) of[v] = float(v) / 255.0f;
  }
};
inline constexpr UnitBytes UNIT_BYTES{};
inline float unitOf(std::uint32_t byte) { return UNIT_BYTES.of[byte & 0xFF]; }

}  // namespace vt
