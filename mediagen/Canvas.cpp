#include "Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vt::media {

Colour Colour::hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour Colour::lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
Colour Colour::darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }

TextBox insideRounded(double x, double y, double w, double h, double radius, double margin) {
  const double r = std::min({radius, w / 2, h / 2});
  const double down = margin + 1;
  // Where the inner curve, `margin` inside the corner's arc, reaches at that height.
  double across = margin;
  if (down < r && r > margin) {
    const double inner = r - margin, rise = r - down;
    across = std::max(margin, r - std::sqrt(std::max(0.0, inner * inner - rise * rise)));
  }
  return {x + across, y + down, w - 2 * across, h - 2 * down};
}

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
  cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(_cr);
  cairo_surface_destroy(_surface);
}

void Canvas::setColour(const Colour& c) { cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a); }

void Canvas::roundedRect(double x, double y, double w, double h, double radius) {
  double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(_cr);
  cairo_arc(_cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(_cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(_cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(_cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
  cairo_close_path(_cr);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(_cr);
  for (int i = 0; i < points * 2; ++i) {
    double radius = (i % 2 == 0) ? outer : inner;
    double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
    double px = cx + radius * std::cos(angle);
    double py = cy + radius * std::sin(angle);
    if (i == 0) cairo_move_to(_cr, px, py);
    else cairo_line_to(_cr, px, py);
  }
  cairo_close_path(_cr);
}

void Canvas::verticalGradient(double x, double y, double w, double h, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(_cr, p);
  cairo_rectangle(_cr, x, y, w, h);
  cairo_fill(_cr);
  cairo_pattern_destroy(p);
}

void Canvas::panel(double x, double y, double w, double h, double radius, const Colour& top, const Colour& bottom,
                   const Colour& rim, double rimWidth) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  roundedRect(x, y, w, h, radius);
  cairo_set_source(_cr, p);
  cairo_fill(_cr);
  cairo_pattern_destroy(p);
  // Gloss on the upper half, reaching the rim: a gloss set in from it would draw a second, light
  // rim inside it.
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.35 * top.a);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
  double inset = std::min(rimWidth, w / 4);
  roundedRect(x + inset, y + inset, w - 2 * inset, h * 0.5, std::max(0.0, radius - inset));
  cairo_set_source(_cr, gloss);
  cairo_fill(_cr);
  cairo_pattern_destroy(gloss);
  if (rimWidth > 0 && rim.a > 0) {
    roundedRect(x + rimWidth / 2, y + rimWidth / 2, w - rimWidth, h - rimWidth, std::max(0.0, radius - rimWidth / 2));
    setColour(rim);
    cairo_set_line_width(_cr, rimWidth);
    cairo_stroke(_cr);
  }
}

void Canvas::radialGlow(double cx, double cy, double radius, const Colour& centre) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, centre.r, centre.g, centre.b, centre.a);
  cairo_pattern_add_color_stop_rgba(p, 1, centre.r, centre.g, centre.b, 0);
  cairo_set_source(_cr, p);
  cairo_arc(_cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_fill(_cr);
  cairo_pattern_destroy(p);
}

void Canvas::ball(double cx, double cy, double radius, const Colour& light, const Colour& dark) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius / 3, cy - radius / 3, radius / 8, cx, cy, radius);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_arc(_cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_set_source(_cr, p);
  cairo_fill(_cr);
  cairo_pattern_destroy(p);
}

void Canvas::rays(double cx, double cy, double radius, int count, double width, const Colour& colour) {
  for (int i = 0; i < count; ++i) {
    const double a0 = i * 2 * std::numbers::pi / count, a1 = a0 + width;
    cairo_move_to(_cr, cx, cy);
    cairo_line_to(_cr, cx + std::cos(a0) * radius, cy + std::sin(a0) * radius);
    cairo_line_to(_cr, cx + std::cos(a1) * radius, cy + std::sin(a1) * radius);
    cairo_close_path(_cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(_cr, p);
  cairo_fill(_cr);
  cairo_pattern_destroy(p);
}

void Canvas::text(const std::string& text, double x, double y, double w, double h, double size, const Colour& fill,
                  Align align, bool bold, const Colour& outline, double outlineWidth) {
  if (_withTexts) drawText(text, x, y, w, h, size, fill, align, bold, outline, outlineWidth);
}

void Canvas::glyphs(const std::string& text, double x, double y, double w, double h, double size, const Colour& fill,
                    Align align, const Colour& outline, double outlineWidth) {
  drawText(text, x, y, w, h, size, fill, align, true, outline, outlineWidth);
}

void Canvas::drawText(const std::string& text, double x, double y, double w, double h, double size,
                      const Colour& fill, Align align, bool bold, const Colour& outline, double outlineWidth) {
  if (text.empty()) return;
  PangoLayout* layout = pango_cairo_create_layout(_cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, "DejaVu Sans");
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Shrink until the drawn glyphs, their outline included, fit the box, so that every caption stays
  // inside its picture; then centre that ink in the box. Glyphs may reach past the line's logical
  // box (accents, a slash's descent), so the ink extents decide, not the line height.
  const double pad = outline.a > 0 ? outlineWidth / 2 : 0;
  for (double s = size; s >= 4; s -= 1) {
    pango_font_description_set_absolute_size(font, s * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, align == Align::Left    ? PANGO_ALIGN_LEFT
                                       : align == Align::Right ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double inkTop = ink.y - pad, inkHeight = ink.height + 2 * pad;
    const double inkLeft = ink.x - pad, inkRight = ink.x + ink.width + pad;
    const bool inside = inkHeight <= h && inkRight - inkLeft <= w && logical.width <= w;
    bool oneWordPerLine = pango_layout_is_wrapped(layout) && text.find(' ') == std::string::npos;
    if ((inside && !oneWordPerLine) || s <= 4) {
      // Ink that reaches past the line's own box (the hook of a "J") is moved back inside.
      const double dx = std::max(0.0, -inkLeft) - std::max(0.0, inkRight - w);
      cairo_move_to(_cr, x + dx, y + (h - inkHeight) / 2 - inkTop);
      pango_cairo_layout_path(_cr, layout);
      if (outline.a > 0) {
        setColour(outline);
        cairo_set_line_width(_cr, outlineWidth);
        cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(_cr);
      }
      setColour(fill);
      cairo_fill(_cr);
      break;
    }
  }
  pango_font_description_free(font);
  g_object_unref(layout);
}

void Canvas::writePng(const std::filesystem::path& path) {
  cairo_surface_flush(_surface);
  cairo_status_t status = cairo_surface_write_to_png(_surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

}  // namespace vt::media
