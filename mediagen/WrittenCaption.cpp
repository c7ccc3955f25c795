#include "WrittenCaption.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace vt::media {
namespace {

// The laid-out height of one line of the caption in its face.
double lineHeight(const WrittenCaption& caption) {
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(fonts);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_from_string(caption.face.pango);
  pango_font_description_set_absolute_size(font, caption.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, caption.text, -1);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  pango_font_description_free(font);
  g_object_unref(layout);
  g_object_unref(context);
  // The ink of a glyph can reach past the line's logical box; the larger bottom counts.
  return std::max(logical.y + logical.height, ink.y + ink.height);
}

}  // namespace

double captionTop(const WrittenCaption& caption, int height) {
  return caption.yOffset + (height - lineHeight(caption)) / 3;
}

int heightHolding(const WrittenCaption& caption, int height) {
  // top + gutter + line <= height - margin, with top = offset + (height - line) / 3, gives
  // height >= 1.5 * (offset + gutter + margin) + line.
  const double line = lineHeight(caption);
  const double needed = 1.5 * (caption.yOffset + CAPTION_GUTTER + CAPTION_MARGIN) + line;
  return std::max(height, static_cast<int>(std::ceil(needed)));
}

}  // namespace vt::media
