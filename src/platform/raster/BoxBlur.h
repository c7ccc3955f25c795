#pragma once
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace vt {

// One channel of an image as floats, row by row.
struct Plane {
  int width = 0, height = 0;
  std::vector<float> values;
  Plane() = default;
  Plane(int w, int h, float fill = 0) : width(w), height(h), values(std::size_t(w) * h, fill) {}
  float& at(int x, int y) { return values[std::size_t(y) * width + x]; }
  float at(int x, int y) const { return values[std::size_t(y) * width + x]; }
  float* row(int y) { return values.data() + std::size_t(y) * width; }
  const float* row(int y) const { return values.data() + std::size_t(y) * width; }
  // 0 outside the plane.
  float sample(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : values[std::size_t(y) * width + x];
  }
};

// A box blur `blurX` by `blurY` pixels wide (fractional sizes weight the outermost pixels), repeated
// `passes` times; repeated boxes approach a Gaussian. A size of 1 or less leaves that direction alone.
// The box sums are normalised, so the total of the plane is kept (apart from what spreads off its edge).
void blurPlane(Plane& plane, double blurX, double blurY, int passes);

// The same blur on every channel of a premultiplied ARGB32 image surface.
void boxBlur(cairo_surface_t* surface, double blurX, double blurY, int passes);

}  // namespace vt
