#include "platform/raster/BoxBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster/Image.h"
#include "platform/raster/Lanes.h"

namespace vt {

namespace {

// The box's half-width split into whole pixels and the weight of the pixel beyond them.
struct Box {
  int whole;
  float part;
  float norm;
  explicit Box(double half)
      : whole(static_cast<int>(std::floor(half))), part(float(half - whole)), norm(float(1.0 / (2 * half + 1))) {}
};

// Blurs `count` entries of eight lanes with a running sum. `in` has readable zeros for `whole + 1`
// entries before and after the data, so that the loop needs no bounds checks; `out` may not be `in`.
void blurLine(const LaneOctet* in, LaneOctet* out, int count, const Box& box) {
  const FloatQuad part = FloatQuad{} + box.part, norm = FloatQuad{} + box.norm;
  FloatQuad low = {}, high = {};
  for (int i = -box.whole; i <= box.whole; ++i) low += in[i].low, high += in[i].high;
  const int ahead = box.whole + 1, behind = box.whole;
  if (box.part > 0) {
    for (int i = 0; i < count; ++i) {
      const LaneOctet &before = in[i - ahead], &after = in[i + ahead], &leaving = in[i - behind];
      out[i].low = (low + part * (before.low + after.low)) * norm;
      out[i].high = (high + part * (before.high + after.high)) * norm;
      low += after.low - leaving.low;
      high += after.high - leaving.high;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const LaneOctet &after = in[i + ahead], &leaving = in[i - behind];
      out[i].low = low * norm;
      out[i].high = high * norm;
      low += after.low - leaving.low;
      high += after.high - leaving.high;
    }
  }
}

// Blurs along the rows. A row holds `width` pixels of `channels` (1 or 4) interleaved values; the
// values of LANES / channels rows are gathered into lanes and blurred side by side.
void blurRows(float* values, int width, int height, int channels, const Box& box) {
  const int rowsPerGroup = LANES / channels, pad = box.whole + 1;
  const std::size_t rowLength = std::size_t(width) * channels;
  std::vector<LaneOctet> line(std::size_t(width) + 2 * pad + 1), out(width);
  const std::vector<float> zeros(rowLength, 0.0f);
  const float* rows[LANES];
  float* targets[LANES];
  std::vector<float> discarded(rowLength);
  for (int top = 0; top < height; top += rowsPerGroup) {
    // Rows past the bottom read zeros and write to scratch.
    for (int r = 0; r < rowsPerGroup; ++r) {
      const bool inside = top + r < height;
      rows[r] = inside ? values + (top + r) * rowLength : zeros.data();
      targets[r] = inside ? values + (top + r) * rowLength : discarded.data();
    }
    gatherLanes(rows, channels, width, line.data() + pad);
    blurLine(line.data() + pad, out.data(), width, box);
    scatterLanes(out.data(), channels, width, targets);
  }
}

// Blurs every column at once, row by row, so that memory is read in order. `width` counts values.
// The running sums are doubles; `source` is scratch the size of `values`.
void blurColumns(std::vector<float>& values, std::vector<float>& source, int width, int height, const Box& box) {
  source = values;
  const std::vector<float> zeros(width, 0.0f);
  auto row = [&](int y) -> const float* { return y < 0 || y >= height ? nullptr : source.data() + std::size_t(y) * width; };
  auto rowOrZeros = [&](int y) { const float* r = box.part > 0 ? row(y) : nullptr; return r ? r : zeros.data(); };
  std::vector<double> sum(width, 0.0);
  for (int y = -box.whole; y <= box.whole; ++y)
    if (const float* r = row(y))
      for (int x = 0; x < width; ++x) sum[x] += r[x];
  for (int y = 0; y < height; ++y) {
    float* out = values.data() + std::size_t(y) * width;
    const float *above = rowOrZeros(y - box.whole - 1), *below = rowOrZeros(y + box.whole + 1);
    const float *entering = row(y + box.whole + 1), *leaving = row(y - box.whole);
    const auto step = entering ? (leaving ? columnStep<true, true> : columnStep<true, false>)
                               : (leaving ? columnStep<false, true> : columnStep<false, false>);
    step(out, sum.data(), above, below, entering, leaving, box.part, box.norm, width);
  }
}

// The blur of rows of `channels` interleaved values: `values` is `width` pixels wide.
void blurInterleaved(std::vector<float>& values, int width, int height, int channels, double blurX, double blurY,
                     int passes) {
  const double halfX = std::max(0.0, (blurX - 1) / 2), halfY = std::max(0.0, (blurY - 1) / 2);
  std::vector<float> scratch;
  for (int pass = 0; pass < std::max(1, passes); ++pass) {
    if (halfX > 0) blurRows(values.data(), width, height, channels, Box(halfX));
    if (halfY > 0) blurColumns(values, scratch, width * channels, height, Box(halfY));
  }
}

// lround for the values a blur of bytes gives, held to 0..255 (what is not a number gives 0).
std::uint32_t toByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint32_t>(double(v) + 0.5);  // exact: a float below 256 plus a half is a double
}

}  // namespace

void blurPlane(Plane& plane, double blurX, double blurY, int passes) {
  blurInterleaved(plane.values, plane.width, plane.height, 1, blurX, blurY, passes);
}

void boxBlur(cairo_surface_t* surface, double blurX, double blurY, int passes) {
  if ((blurX <= 1 && blurY <= 1) || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
  Image image(surface);
  const int w = image.width, h = image.height;
  // The four channels of each pixel side by side, lowest byte first.
  std::vector<float> channels(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* pixels = image.row(y);
    float* out = channels.data() + std::size_t(y) * w * 4;
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = float((pixels[x] >> (8 * c)) & 0xFF);
  }
  blurInterleaved(channels, w, h, 4, blurX, blurY, passes);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* pixels = image.row(y);
    const float* in = channels.data() + std::size_t(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      // Rounding may leave a colour channel above its alpha; premultiplied pixels must not.
      const std::uint32_t a = toByte(in[x * 4 + 3]);
      std::uint32_t p = a << 24;
      for (int c = 0; c < 3; ++c) p |= std::min(toByte(in[x * 4 + c]), a) << (8 * c);
      pixels[x] = p;
    }
  }
}

}  // namespace vt
