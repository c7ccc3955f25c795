#include "Page.h"

#include "Canvas.h"
#include "MediaGenerator.h"

namespace vt::media {

void paintPageUnder(Canvas& canvas, const std::string& game, int x, int y) {
  for (const PageLayer& layer : pageLayers(game)) {
    const ManifestEntry entry{game, layer.file, MediaFormat::Png, layer.file};
    const std::unique_ptr<Canvas> picture = MediaGenerator::paintPicture(entry);
    cairo_set_source_surface(canvas.cr(), picture->surface(), layer.x - x, layer.y - y);
    cairo_paint(canvas.cr());
  }
}

void drawPlate(Canvas& canvas, double x, double y, double width, double height, std::uint32_t colour) {
  const Colour base = Colour::hex(colour);
  const double rim = 2;
  canvas.roundedRect(x, y, width, height, std::min(12.0, height / 3));
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + height);
  const Colour top = base.lighter(0.05), bottom = base.darker(0.05);
  cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(canvas.cr(), fill);
  cairo_fill(canvas.cr());
  cairo_pattern_destroy(fill);
  canvas.roundedRect(x + rim / 2, y + rim / 2, width - rim, height - rim, std::max(0.0, std::min(12.0, height / 3) - rim / 2));
  canvas.setColour(Colour::hex(0xFFD24A));
  cairo_set_line_width(canvas.cr(), rim);
  cairo_stroke(canvas.cr());
}

}  // namespace vt::media
