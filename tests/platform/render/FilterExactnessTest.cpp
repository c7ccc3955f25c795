// The renderer's filters against the plain reference filters: the same pixels to the bit, on pictures
// of awkward sizes with soft edges, hard edges, noise and transparent margins.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "ReferenceFilters.h"
#include "platform/raster/BoxBlur.h"
#include "platform/render/FilterEffects.h"

namespace vt {
namespace {

// A premultiplied picture: a transparent margin around shapes, soft and hard edges, and noise.
cairo_surface_t* picture(int w, int h, std::uint32_t seed) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  // The fixed seed gives the same number sequence on each run, so a failing picture can be drawn
  // again.
  std::mt19937 random(seed);
  auto unit = [&] { return std::uniform_real_distribution<double>(0, 1)(random); };
  for (int i = 0; i < 6; ++i) {
    // Shapes 0 and 3 are opaque and the other four take a random alpha. The order in which the
    // unit() arguments are evaluated is left to the compiler, so pictures may differ between
    // builds. That does no harm, because both filters work on copies of one picture.
    cairo_set_source_rgba(cr, unit(), unit(), unit(), i % 3 == 0 ? 1.0 : unit());
    // Rectangles start at least two pixels in from the left and top, so a 1x1 picture gets none of
    // them. The arc's end angle of 6.3 is just over a full turn, which closes the circle.
    if (i % 2)
      cairo_arc(cr, w * unit(), h * unit(), (w + h) * 0.15 * unit(), 0, 6.3);
    else
      cairo_rectangle(cr, w * 0.2 * unit() + 2, h * 0.2 * unit() + 2, w * 0.6 * unit(), h * 0.6 * unit());
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  // Drawing that cairo still holds back must reach memory before the pixels are touched directly.
  cairo_surface_flush(s);
  // Noise in a band: every value a channel can take, each colour within its alpha.
  auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // The band leaves the shapes visible around it: on 37x23 it covers rows 7 to 10 and columns 9 to
  // 27. On 1x1 both row bounds are 0, so there is no noise.
  for (int y = h / 3; y < h / 2; ++y)
    for (int x = w / 4; x < w - w / 4; ++x) {
      const std::uint32_t a = random() & 0xFF;
      std::uint32_t p = a << 24;
      // The remainder by a + 1 lies in 0 to a, which keeps the pixel a valid premultiplied one.
      // Where alpha is 0 the colours are 0 too.
      for (int c = 0; c < 3; ++c) p |= (a ? random() % (a + 1) : 0) << (8 * c);
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = p;
    }
  // Tells cairo that the memory was changed behind its back, so it drops anything it cached.
  cairo_surface_mark_dirty(s);
  return s;
}

cairo_surface_t* copyOf(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // The block copy relies on both surfaces having the same stride, which holds because width and
  // format are equal. The source must therefore be ARGB32. The caller owns the returned copy.
  std::memcpy(cairo_image_surface_get_data(copy), cairo_image_surface_get_data(s),
              std::size_t(cairo_image_surface_get_stride(s)) * h);
  cairo_surface_mark_dirty(copy);
  return copy;
}

// The first pixel at which two pictures of one size differ, as text; empty when none does.
std::string firstDifference(cairo_surface_t* a, cairo_surface_t* b) {
  // Size and stride are read from the first picture only, so the second must have the same size
  // and format.
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto pa = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * stride)[x];
      const auto pb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * stride)[x];
      if (pa != pb) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d,%d): %08x, reference %08x", x, y, pa, pb);
        return text;
      }
    }
  return {};
}

struct Size {
  int w, h;
};
// Odd sizes: fewer rows than a group of lanes, lengths that are no multiple of four, a single pixel.
const Size SIZES[] = {{1, 1}, {3, 7}, {9, 2}, {37, 23}, {64, 48}, {131, 70}};

// Runs both filters on equal copies of one picture per size and compares the results. Both
// callables must work in place on the surface they are given.
template <class Apply, class Reference>
void expectSamePixels(const std::string& what, Apply&& apply, Reference&& reference) {
  // The seed restarts at 1 in each call and grows with the size, so every filter meets the same
  // six pictures, and the size in a failure message is enough to find the picture.
  std::uint32_t seed = 1;
  for (const Size& size : SIZES) {
    cairo_surface_t* mine = picture(size.w, size.h, seed++);
    cairo_surface_t* theirs = copyOf(mine);
    apply(mine);
    reference(theirs);
    // An EXPECT rather than an ASSERT, so that a mismatch still lets the surfaces be freed and the
    // remaining sizes run.
    EXPECT_EQ(firstDifference(mine, theirs), "") << what << " on " << size.w << "x" << size.h;
    cairo_surface_destroy(mine);
    cairo_surface_destroy(theirs);
  }
}

// Eleven blurs, three qualities and six sizes make 198 comparisons. The pair {1, 1} is the case
// where the reference returns without touching the picture.
TEST(FilterExactness, BoxBlurOfPicturesIsTheReferenceBlur) {
  // Sizes below a pixel, with and without a fractional part, wider than the picture, one direction only.
  const double blurs[][2] = {{2, 2},   {1.1, 1.1}, {2.5, 2.5}, {5, 5},   {13.6, 13.6}, {0, 29.73},
                             {7.3, 0}, {19.62, 3}, {60, 60},   {255, 1.5}, {1, 1}};
  for (const auto& blur : blurs)
    for (int quality : {1, 2, 3}) {
      const std::string what = "blur " + std::to_string(blur[0]) + "x" + std::to_string(blur[1]) + " q" +
                               std::to_string(quality);
      expectSamePixels(
          what, [&](cairo_surface_t* s) { boxBlur(s, blur[0], blur[1], quality); },
          [&](cairo_surface_t* s) { reference::boxBlur(s, blur[0], blur[1], quality); });
    }
}

// Compares the float planes before any rounding to bytes, which could hide a small difference in
// the order of additions.
TEST(FilterExactness, PlaneBlurIsTheReferenceBlurToTheLastBit) {
  std::mt19937 random(7);
  for (const Size& size : SIZES)
    for (double blur : {1.5, 3.0, 4.4, 12.2, 40.0})
      for (int quality : {1, 3}) {
        Plane mine(size.w, size.h);
        Plane theirs(size.w, size.h);
        for (std::size_t i = 0; i < mine.values.size(); ++i)
          mine.values[i] = theirs.values[i] = float(random() % 256) / 255.0f;
        // The vertical blur differs from the horizontal one, so swapped directions would show. For
        // 1.5 it is 1.05, barely above the width of 1 at which the reference skips a direction.
        blurPlane(mine, blur, blur * 0.7, quality);
        reference::blurPlane(theirs, blur, blur * 0.7, quality);
        // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different.
        EXPECT_EQ(std::memcmp(mine.values.data(), theirs.values.data(), mine.values.size() * sizeof(float)), 0)
            << size.w << "x" << size.h << " blur " << blur << " q" << quality;
      }
}

// Every kind of filter with the settings the game uses and their corners.
const BitmapFilter FILTERS[] = {
    GlowFilter{.color = 0xFFCC00, .alpha = 0.6, .blurX = 13.6, .blurY = 13.6, .strength = 3, .quality = 3},
    GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 1.1, .blurY = 1.1, .strength = 10, .quality = 3},
    GlowFilter{.color = 0x3366FF, .alpha = 0.8, .blurX = 6, .blurY = 4, .strength = 2, .quality = 1, .inner = true},
    GlowFilter{.color = 0xFF0000, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 4, .quality = 2, .knockout = true},
    GlowFilter{.color = 0x00FF00, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 1, .quality = 2, .inner = true,
               .knockout = true},
    DropShadowFilter{.distance = 1, .angle = 45, .blurX = 10, .blurY = 10, .strength = 2, .quality = 3},
    DropShadowFilter{.distance = 3, .angle = 135, .color = 0x202040, .alpha = 0.5, .blurX = 2, .blurY = 2, .quality = 3},
    DropShadowFilter{.distance = 4, .angle = 90, .blurX = 0, .blurY = 0, .strength = 2, .hideObject = true},
    DropShadowFilter{.distance = 2, .angle = -30, .blurX = 3, .blurY = 3, .inner = true},
    BevelFilter{.distance = 3, .blurX = 2, .blurY = 2, .strength = 5, .quality = 3},
    BevelFilter{.distance = 0.2, .angle = 60, .blurX = 2.5, .blurY = 2, .strength = 5, .quality = 3, .type = BevelType::Outer},
    BevelFilter{.distance = 2, .angle = 200, .blurX = 4, .blurY = 4, .quality = 2, .type = BevelType::Full, .knockout = true},
    GradientBevelFilter{.distance = 2,
                        .colors = {0x000000, 0xFF0000, 0xFFFFFF},
                        .alphas = {1, 0, 1},
                        .ratios = {0, 128, 255},
                        .blurX = 3,
                        .blurY = 3,
                        .strength = 2,
                        .quality = 2,
                        .type = BevelType::Full},
    BlurFilter{5, 5, 3},
};

// The index in a failure message is the filter's position in FILTERS, counted from zero, so
// inserting an entry renumbers those after it.
TEST(FilterExactness, EveryFilterGivesTheReferencePixels) {
  int index = 0;
  for (const BitmapFilter& filter : FILTERS)
    expectSamePixels(
        "filter " + std::to_string(index++), [&](cairo_surface_t* s) { applyFilter(s, filter); },
        [&](cairo_surface_t* s) { reference::applyFilter(s, filter); });
}

// Several transforms push channels beyond 0 to 255, so rounding and clamping have to agree as well
// as the arithmetic.
TEST(FilterExactness, ColourTransformsGiveTheReferencePixels) {
  const ColorTransform transforms[] = {ColorTransform::brightness(60), ColorTransform::brightness(-90),
                                       {0.5, 1.2, 2, 0.7, 10, -20, 0, 0}, {1, 1, 1, 1.5, 0, 0, 0, -40},
                                       {0, 0, 0, 1, 255, 128, 0, 30}};
  int index = 0;
  for (const ColorTransform& t : transforms)
    expectSamePixels(
        "transform " + std::to_string(index++), [&](cairo_surface_t* s) { applyColorTransform(s, t); },
        [&](cairo_surface_t* s) { reference::applyColorTransform(s, t); });
}

}  // namespace
}  // namespace vt
