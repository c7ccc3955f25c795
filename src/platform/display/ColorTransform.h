#pragma once

namespace vt {

// Per-channel multipliers and offsets applied to every pixel of an object: new = old * multiplier + offset,
// clamped to 0..255. A multiplier above 1 brightens.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool operator==(const ColorTransform&) const = default;
  bool isIdentity() const { return *this == ColorTransform{}; }

  // Every colour channel offset by the same amount (-255..255): the usual brighten/darken.
  static ColorTransform brightness(double offset) { return {1, 1, 1, 1, offset, offset, offset, 0}; }

  // This transform applied after `inner`.
  ColorTransform concat(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            alphaMultiplier * inner.alphaMultiplier,
            inner.redOffset * redMultiplier + redOffset,
            inner.greenOffset * greenMultiplier + greenOffset,
            inner.blueOffset * blueMultiplier + blueOffset,
            inner.alphaOffset * alphaMultiplier + alphaOffset};
  }
};

}  // namespace vt
