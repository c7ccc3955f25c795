// The filters on pictures of the sizes the game filters every frame while something pulses or grows:
// a card with a soft glow, a caption with outline, shadow and bevel, a blurred panel.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <vector>

#include "platform/raster/BoxBlur.h"
#include "platform/render/FilterEffects.h"

namespace vt {
namespace {

// A rounded panel and a disc inside a transparent margin, as an object's offscreen image looks.
cairo_surface_t* offscreenImage(int w, int h, int margin) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_new_sub_path(cr);
  const double r = 12, x0 = margin, y0 = margin, x1 = w - margin, y1 = h - margin;
  cairo_arc(cr, x1 - r, y0 + r, r, -1.5708, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, 1.5708);
  cairo_arc(cr, x0 + r, y1 - r, r, 1.5708, 3.1416);
  cairo_arc(cr, x0 + r, y0 + r, r, 3.1416, 4.7124);
  cairo_set_source_rgba(cr, 0.9, 0.6, 0.1, 1);
  cairo_fill(cr);
  cairo_arc(cr, w / 2.0, h / 2.0, (h - 2 * margin) / 3.0, 0, 6.2832);
  cairo_set_source_rgba(cr, 0.2, 0.3, 0.9, 0.7);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

void applyEachFrame(benchmark::State& state, int w, int h, int margin, const FilterList& filters) {
  cairo_surface_t* original = offscreenImage(w, h, margin);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(image)) * h;
  for (auto _ : state) {
    cairo_surface_flush(image);
    __builtin_memcpy(cairo_image_surface_get_data(image), cairo_image_surface_get_data(original), bytes);
    cairo_surface_mark_dirty(image);
    for (const auto& filter : filters) applyFilter(image, filter);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(image));
  }
  state.SetItemsProcessed(state.iterations() * w * h);
  cairo_surface_destroy(image);
  cairo_surface_destroy(original);
}

// A gamble card pulsing with the effect player's glow (blur 13.6, three passes).
void BM_CardGlow(benchmark::State& state) {
  applyEachFrame(state, 231, 312, 26,
                 {GlowFilter{.color = 0xFFDD44, .alpha = 0.6, .blurX = 13.6, .blurY = 13.6, .strength = 3, .quality = 3}});
}

// A big caption's outline, drop shadow and bevel, remade while the caption grows in.
void BM_CaptionOutlineShadowBevel(benchmark::State& state) {
  applyEachFrame(state, 360, 190, 20,
                 {GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 1.1, .blurY = 1.1, .strength = 10, .quality = 3},
                  DropShadowFilter{.distance = 1, .angle = 45, .blurX = 10, .blurY = 10, .strength = 2, .quality = 3},
                  BevelFilter{.distance = 3, .blurX = 2, .blurY = 2, .strength = 5, .quality = 3}});
}

// A panel under a plain blur of all four channels.
void BM_PanelBlur(benchmark::State& state) { applyEachFrame(state, 400, 250, 12, {BlurFilter{5, 5, 3}}); }

BENCHMARK(BM_CardGlow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptionOutlineShadowBevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelBlur)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vt
