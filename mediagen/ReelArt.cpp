// Reel symbols and pay lines: the symbol strip, the pay-line pictures and the help diagrams use
// the same drawing.
#include "ReelArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Look.h"

namespace vt::media {
namespace {

// Draws the slot symbols and pay lines with cairo. drawSymbol paints one cell in layers: a card
// and glow, the glyph's body, details over it and the label last; glyphPath supplies the outline
// for the glyphs it shapes. drawPayLine takes its size from payLineSize and strokes one path
// twice. The two paint functions place these drawings in whole pictures, and both drawing
// functions take a position and a size or scale, so other diagrams can use them too.
constexpr double PI = std::numbers::pi;
// Left edges of the reels, with uneven steps (137, 134, 136, 136). ScreenPainters.cpp cuts the
// frame's windows at the same values, so the two arrays must change together.
constexpr int REEL_X[5] = {7, 144, 278, 414, 550};
// A double so that CELL / 2 gives 60.5, the exact centre of a cell.
constexpr double CELL = 121;

// Only adds the outline to the current path, in fractions of `s` around the centre; the caller
// must fill or stroke it. Wild, Seven and Bar fall to the default and add nothing.
void glyphPath(Canvas& c, Glyph glyph, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  switch (glyph) {
    case Glyph::Bell:
      cairo_move_to(cr, cx - s * 0.32, cy + s * 0.22);
      cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.1, cx - s * 0.22, cy - s * 0.34, cx, cy - s * 0.34);
      cairo_curve_to(cr, cx + s * 0.22, cy - s * 0.34, cx + s * 0.3, cy - s * 0.1, cx + s * 0.32, cy + s * 0.22);
      cairo_close_path(cr);
      // Without a new sub-path, cairo would join the current point to the start of the arc with a
      // straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy + s * 0.28, s * 0.08, 0, 2 * PI);
      break;
    case Glyph::Cherry:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - s * 0.16, cy + s * 0.16, s * 0.17, 0, 2 * PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + s * 0.18, cy + s * 0.2, s * 0.17, 0, 2 * PI);
      break;
    case Glyph::Diamond:
      cairo_move_to(cr, cx, cy - s * 0.36);
      cairo_line_to(cr, cx + s * 0.32, cy - s * 0.08);
      cairo_line_to(cr, cx, cy + s * 0.38);
      cairo_line_to(cr, cx - s * 0.32, cy - s * 0.08);
      cairo_close_path(cr);
      break;
    case Glyph::Clover:
      for (int i = 0; i < 4; ++i) {
        // Leaves sit on the diagonals at 45, 135, 225 and 315 degrees and overlap, so the fill has
        // no hole in the middle.
        double a = i * PI / 2 + PI / 4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * s * 0.15, cy + std::sin(a) * s * 0.15 - s * 0.05, s * 0.15, 0, 2 * PI);
      }
      break;
    case Glyph::Jackpot:
    case Glyph::Bonus:
      c.star(cx, cy - s * 0.06, s * 0.36, s * 0.16, glyph == Glyph::Bonus ? 6 : 5);
      break;
    case Glyph::Scatter:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy - s * 0.05, s * 0.32, 0, 2 * PI);
      break;
    case Glyph::Gem:
      for (int i = 0; i < 6; ++i) {
        double a = i * PI / 3;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * s * 0.34, cy + std::sin(a) * s * 0.34);
        else cairo_line_to(cr, cx + std::cos(a) * s * 0.34, cy + std::sin(a) * s * 0.34);
      }
      cairo_close_path(cr);
      break;
    default:
      break;
  }
}

}  // namespace

// `id` indexes SYMBOLS unchecked and must be 0 to SYMBOL_COUNT - 1.
void drawSymbol(Canvas& c, int id, double x, double y, double size) {
  const SymbolArt& art = SYMBOLS[id];
  Colour colour = Colour::hex(art.colour);
  double cx = x + size / 2, cy = y + size / 2;
  // Every cell is opaque: a light card with the symbol's colour glowing behind the glyph.
  c.panel(x + 2, y + 2, size - 4, size - 4, size * 0.12, Colour::hex(0xFDF8EC), Colour::hex(0xD9CDB4),
          colour.darker(0.2), std::max(1.5, size / 40));
  c.radialGlow(cx, cy, size * 0.42, colour.lighter(0.3).withAlpha(0.45));
  if (art.glyph == Glyph::Bar) {
    // Plates are 0.17 high at steps of 0.21, leaving gaps of 0.04. The middle one starts at cy -
    // 0.09 of the size, which is where the "BAR" text goes later.
    for (int i = 0; i < 3; ++i) {
      c.roundedRect(cx - size * 0.34, cy - size * 0.3 + i * size * 0.21, size * 0.68, size * 0.17, size * 0.04);
      c.setColour(colour);
      cairo_fill(c.cr());
    }
  } else if (art.glyph != Glyph::Wild && art.glyph != Glyph::Seven) {
    glyphPath(c, art.glyph, cx, cy, size);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy - size * 0.4, 0, cy + size * 0.4);
    cairo_pattern_add_color_stop_rgb(shade, 0, colour.lighter(0.45).r, colour.lighter(0.45).g, colour.lighter(0.45).b);
    cairo_pattern_add_color_stop_rgb(shade, 1, colour.darker(0.3).r, colour.darker(0.3).g, colour.darker(0.3).b);
    cairo_set_source(c.cr(), shade);
    // Keeps the path, because the dark outline below strokes the same shape.
    cairo_fill_preserve(c.cr());
    // Drops only this function's reference; the context held its own from cairo_set_source.
    cairo_pattern_destroy(shade);
    c.setColour(colour.darker(0.6));
    cairo_set_line_width(c.cr(), std::max(1.0, size / 60));
    cairo_stroke(c.cr());
  }
  // Details drawn over the shaded glyph.
  if (art.glyph == Glyph::Cherry) {
    c.setColour(Colour::hex(0x2E7D32));
    cairo_set_line_width(c.cr(), size / 30);
    // Each stem starts just inside the top of its cherry, and both end at the same point.
    cairo_move_to(c.cr(), cx - size * 0.16, cy);
    cairo_curve_to(c.cr(), cx - size * 0.1, cy - size * 0.2, cx, cy - size * 0.3, cx + size * 0.05, cy - size * 0.34);
    cairo_move_to(c.cr(), cx + size * 0.18, cy + size * 0.04);
    cairo_curve_to(c.cr(), cx + size * 0.14, cy - size * 0.16, cx + size * 0.08, cy - size * 0.28, cx + size * 0.05,
                   cy - size * 0.34);
    cairo_stroke(c.cr());
  } else if (art.glyph == Glyph::Scatter) {
    c.setColour(Colour::hex(0xFFFFFF, 0.6));
    cairo_set_line_width(c.cr(), size / 60);
    // The narrow scale turns the circle into an ellipse, a globe's meridian. Restoring before the
    // stroke keeps the path but not the scale, so the line has the same width all round.
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy - size * 0.05);
    cairo_scale(c.cr(), 0.45, 1);
    cairo_arc(c.cr(), 0, 0, size * 0.32, 0, 2 * PI);
    cairo_restore(c.cr());
    cairo_move_to(c.cr(), cx - size * 0.32, cy - size * 0.05);
    cairo_line_to(c.cr(), cx + size * 0.32, cy - size * 0.05);
    cairo_stroke(c.cr());
  } else if (art.glyph == Glyph::Bar) {
    c.text("BAR", x, cy - size * 0.09, size, size * 0.17, size * 0.15, Colour::hex(0xFFFFFF), Align::Centre, true);
  }
  if (art.glyph == Glyph::Seven) {
    c.text("7", x, y, size, size, size * 0.75, colour, Align::Centre, true, colour.darker(0.6), size / 25);
  } else if (art.glyph == Glyph::Wild) {
    c.text("WILD", x + 4, y, size - 8, size, size * 0.3, Colour::hex(0xFFFFFF), Align::Centre, true, colour,
           size / 14);
  } else if (*art.label && art.glyph != Glyph::Bar) {
    // A gem's number is centred on the whole cell; other labels lie in a band from 0.62 to 0.96 of
    // its height. Empty labels are skipped.
    bool onGlyph = art.glyph == Glyph::Gem;
    double ly = onGlyph ? y : y + size * 0.62;
    double lh = onGlyph ? size : size * 0.34;
    c.text(art.label, x + 4, ly, size - 8, lh, size * (onGlyph ? 0.28 : 0.17), Colour::hex(0xFFFFFF),
           Align::Centre, true, colour.darker(0.6), size / 30);
  }
}

void paintSymbolStrip(Canvas& c, const PaintJob&) {
  for (int id = 0; id < SYMBOL_COUNT; ++id) drawSymbol(c, id, 0, id * CELL, CELL);
}

// The 9 is the stroke width used by paintPayLine: a flat line is 9 high, and one spanning all
// three rows is 2 * 121 + 9 = 251. With x = 3 the width is 672.
void payLineSize(int index, int& width, int& height) {
  const PayLineArt& line = PAY_LINES[index];
  auto [lo, hi] = std::minmax_element(std::begin(line.rows), std::end(line.rows));
  width = 678 - 2 * line.x;
  height = (*hi - *lo) * static_cast<int>(CELL) + 9;
}

void drawPayLine(Canvas& c, int index, double dx, double dy, double scale, double lineWidth) {
  const PayLineArt& line = PAY_LINES[index];
  int minRow = *std::min_element(std::begin(line.rows), std::end(line.rows));
  // Lines through the same row are spread apart; the offset follows from the picture's corner.
  double offset = (line.y + 4.5) - (7 + CELL / 2 * (2 * minRow + 1));
  // Works out to 4.5 + 121 * (row - minRow), so the highest row always lies half a stroke below
  // the picture's top edge.
  auto rowY = [&](int reel) { return 7 + CELL / 2 * (2 * line.rows[reel] + 1) + offset - line.y; };
  int width = 0, height = 0;
  payLineSize(index, width, height);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, dx, dy + rowY(0) * scale);
  for (int r = 0; r < 5; ++r) cairo_line_to(cr, dx + (REEL_X[r] + CELL / 2 - line.x) * scale, dy + rowY(r) * scale);
  cairo_line_to(cr, dx + width * scale, dy + rowY(4) * scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Colour colour = Colour::hex(PAY_LINE_COLOURS[index]);
  c.setColour(colour.darker(0.5));
  // `lineWidth` is not multiplied by `scale`; callers give it in target units.
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke_preserve(cr);
  c.setColour(colour);
  // The brighter, narrower stroke leaves the darker one showing as a rim: at width 9 it is 4.95
  // wide, about 2 on each side.
  cairo_set_line_width(cr, lineWidth * 0.55);
  cairo_stroke(cr);
}

// Job numbers count from 1, so they must be 1 to PAY_LINE_COUNT.
void paintPayLine(Canvas& c, const PaintJob& job) { drawPayLine(c, job.number - 1, 0, 0, 1, 9); }

}  // namespace vt::media
