/*
 * Paints what lies behind other content: the screen's layers under a picture, and bordered plates
 * under texts. Both functions draw straight into the caller's canvas.
 */
#include "Page.h"

#include <algorithm>

#include "Canvas.h"
#include "MediaGenerator.h"

namespace vt::media {

void paintPageUnder(Canvas& canvas, const std::string& game, int x, int y) {
  for (const PageLayer& layer : pageLayers(game)) {
    // Asking for PNG also ends the recursion, since paintPicture calls back here only for a JPEG.
    const ManifestEntry entry{game, layer.file, MediaFormat::Png, layer.file};
    const std::unique_ptr<Canvas> picture = MediaGenerator::paintPicture(entry);
    // Shifts from screen to picture coordinates: under a picture at (100, 50), a layer at (0, 0)
    // lands at (-100, -50).
    cairo_set_source_surface(canvas.cr(), picture->surface(), layer.x - x, layer.y - y);
    cairo_paint(canvas.cr());
  }
}

void drawPlate(Canvas& canvas, double x, double y, double width, double height, std::uint32_t colour,
               bool hanging) {
  const Colour base = Colour::hex(colour);
  const double rim = 2, radius = std::min(12.0, height / 3);
  // A hanging plate's outline starts above its top, so that its rounded corners and its top rim lie
  // outside it.
  const double top = hanging ? y - radius - rim : y, fullHeight = hanging ? height + radius + rim : height;
  cairo_save(canvas.cr());
  cairo_rectangle(canvas.cr(), x, y, width, height);
  // The clip cuts off what a hanging outline has above y; cairo_restore lifts it again.
  cairo_clip(canvas.cr());
  canvas.roundedRect(x, top, width, fullHeight, radius);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + height);
  const Colour light = base.lighter(0.05), dark = base.darker(0.05);
  cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
  cairo_set_source(canvas.cr(), fill);
  cairo_fill(canvas.cr());
  cairo_pattern_destroy(fill);
  // A stroke straddles its path, so insetting by half the rim keeps its full width inside the
  // plate.
  canvas.roundedRect(x + rim / 2, top + rim / 2, width - rim, fullHeight - rim, std::max(0.0, radius - rim / 2));
  canvas.setColour(Colour::hex(0xFFD24A));
  cairo_set_line_width(canvas.cr(), rim);
  cairo_stroke(canvas.cr());
  cairo_restore(canvas.cr());
}

}  // namespace vt::media
