// Buttons, value windows and captioned panels.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "Canvas.h"
#include "Icons.h"
#include "Look.h"
#include "Page.h"
#include "WrittenCaption.h"

namespace vt::media {
namespace {
constexpr double PI = std::numbers::pi;
// A caption keeps this far inside the rim it is drawn within, so that it reads apart from it.
constexpr double CLEAR_OF_RIM = 3;
// The rim of a button's face.
constexpr double BUTTON_RIM = 2;
}  // namespace

void drawIcon(Canvas& c, std::string_view icon, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  double s = std::min(w, h);
  double cx = x + w / 2, cy = y + h / 2;
  c.setColour(Colour::hex(0xFFFFFF));
  cairo_set_line_width(cr, std::max(2.0, s / 10));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (icon == "next" || icon == "previous" || icon == "play") {
    double dir = icon == "previous" ? -1 : 1;
    cairo_move_to(cr, cx - dir * s * 0.3, cy - s * 0.35);
    cairo_line_to(cr, cx + dir * s * 0.35, cy);
    cairo_line_to(cr, cx - dir * s * 0.3, cy + s * 0.35);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (icon == "stop") {
    cairo_rectangle(cr, cx - s * 0.28, cy - s * 0.28, s * 0.56, s * 0.56);
    cairo_fill(cr);
  } else if (icon == "home") {
    cairo_move_to(cr, cx, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_line_to(cr, cx + s * 0.28, cy);
    cairo_line_to(cr, cx + s * 0.28, cy + s * 0.36);
    cairo_line_to(cr, cx - s * 0.28, cy + s * 0.36);
    cairo_line_to(cr, cx - s * 0.28, cy);
    cairo_line_to(cr, cx - s * 0.4, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (icon == "sound" || icon == "mute") {
    cairo_move_to(cr, cx - s * 0.35, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.15, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.15, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.35, cy + s * 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (icon == "sound") {
      for (double r : {0.18, 0.32}) {
        cairo_arc(cr, cx + s * 0.05, cy, s * r, -PI / 4, PI / 4);
        cairo_stroke(cr);
      }
    } else {
      cairo_move_to(cr, cx + s * 0.15, cy - s * 0.15);
      cairo_line_to(cr, cx + s * 0.4, cy + s * 0.15);
      cairo_move_to(cr, cx + s * 0.4, cy - s * 0.15);
      cairo_line_to(cr, cx + s * 0.15, cy + s * 0.15);
      cairo_stroke(cr);
    }
  } else if (icon == "globe" || icon == "help") {
    cairo_arc(cr, cx, cy, s * 0.38, 0, 2 * PI);
    cairo_stroke(cr);
    if (icon == "globe") {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 0.45, 1);
      cairo_arc(cr, 0, 0, s * 0.38, 0, 2 * PI);
      cairo_restore(cr);
      cairo_move_to(cr, cx - s * 0.38, cy);
      cairo_line_to(cr, cx + s * 0.38, cy);
      cairo_stroke(cr);
    } else {
      c.text("?", cx - s / 2, cy - s / 2, s, s, s * 0.6, Colour::hex(0xFFFFFF));
    }
  } else if (icon == "cards") {
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      cairo_translate(cr, cx + (i - 0.5) * s * 0.3, cy);
      cairo_rotate(cr, (i - 0.5) * 0.5);
      c.roundedRect(-s * 0.2, -s * 0.3, s * 0.4, s * 0.6, s * 0.06);
      c.setColour(Colour::hex(0xFFFFFF));
      cairo_fill_preserve(cr);
      c.setColour(Colour::hex(0x000000, 0.5));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
}

void paintButton(Canvas& c, const PaintJob& job) {
  Colour base = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  // A pressed face is darker and sits one pixel lower; every pixel inside the shape is opaque,
  // because the button's hit area is made from its opaque pixels.
  double sink = job.pressed ? 2 : 0;
  // A button the game writes a caption into keeps its corners tight, clear of the caption's ends.
  const double radius = job.written ? std::min(h * 0.28, 14.0) : h * 0.28;
  Colour top = job.pressed ? base.darker(0.15) : base.lighter(0.35);
  Colour bottom = job.pressed ? base.darker(0.55) : base.darker(0.25);
  c.setColour(base.darker(0.7));
  c.roundedRect(0, 2, w, h - 2, radius);
  cairo_fill(c.cr());
  c.panel(0, sink, w, h - 2, radius, top, bottom, Colour::hex(0xFFFFFF, 0.55), BUTTON_RIM);
  std::string_view caption = job.row.caption;
  // A button whose caption the game writes into it keeps its icon above that caption.
  double iconH = job.written ? captionTop(*job.written, static_cast<int>(h)) + CAPTION_GUTTER : h;
  if (caption.starts_with("icon:")) {
    std::string_view icon = caption.substr(5);
    // A toggle's face names the state it shows after its icon ("icon:cards OFF"): the icon on the
    // left, the word on the right.
    if (const auto space = icon.find(' '); space != std::string_view::npos) {
      const double iconW = (w - 8) * 0.45;
      drawIcon(c, icon.substr(0, space), 4, sink + 3, iconW, iconH - 6);
      c.text(std::string(icon.substr(space + 1)), 4 + iconW, sink + 3, w - 8 - iconW, iconH - 6, 20,
             Colour::hex(0xFFFFFF), Align::Centre, true, base.darker(0.6), 3);
    } else {
      drawIcon(c, icon, 4, sink + 3, w - 8, iconH - 6);
    }
  } else {
    const TextBox box = insideRounded(0, sink, w, h - 2, radius, BUTTON_RIM + CLEAR_OF_RIM);
    c.text(std::string(caption), box.x, box.y, box.width, box.height, h * 0.42, Colour::hex(0xFFFFFF), Align::Centre,
           true, base.darker(0.6), 3);
  }
}

void paintMeter(Canvas& c, const PaintJob& job) {
  Colour rim = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  const double radius = std::min(10.0, h / 3), rimWidth = 2;
  c.panel(0, 0, w, h, radius, Colour::hex(0x1A1030), Colour::hex(0x050210), rim, rimWidth);
  // The caption names the value in small letters in the top left corner, above the value the
  // game writes.
  std::string caption = job.row.caption;
  if (!caption.empty() && h >= 40) {
    const TextBox inside = insideRounded(0, 0, w, h, radius, rimWidth + CLEAR_OF_RIM - 1);
    c.text(caption, inside.x, inside.y - 1, inside.width, 12, 11, rim.lighter(0.3), Align::Left, true);
  }
}

void paintLevelMeter(Canvas& c, const PaintJob& job) {
  Colour rim = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  bool vertical = h > w;
  // The slot where the game draws the level bar under this picture.
  double sx = vertical ? 18 : 47, sy = vertical ? 13 : 11;
  double sw = vertical ? 35 : 246, sh = vertical ? 302 : 31;
  c.panel(0, 0, w, h, 12, Colour::hex(0x2A1450), Colour::hex(0x0A0418), rim, 2);
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(c.cr(), sx, sy, sw, sh);
  cairo_fill(c.cr());
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
  c.setColour(rim);
  cairo_set_line_width(c.cr(), 2);
  cairo_rectangle(c.cr(), sx - 2, sy - 2, sw + 4, sh + 4);
  cairo_stroke(c.cr());
  // Tick marks beside the slot: one per level.
  for (int i = 0; i <= 20; ++i) {
    double t = i / 20.0;
    if (vertical) {
      cairo_move_to(c.cr(), sx + sw + 4, sy + sh - t * sh);
      cairo_line_to(c.cr(), sx + sw + (i % 5 == 0 ? 14 : 8), sy + sh - t * sh);
    } else {
      cairo_move_to(c.cr(), sx + t * sw, sy + sh + 4);
      cairo_line_to(c.cr(), sx + t * sw, sy + sh + (i % 5 == 0 ? 10 : 6));
    }
  }
  cairo_stroke(c.cr());
  // The caption between the slot's rim and the picture's, clear of both.
  const double clear = 3 + CLEAR_OF_RIM;
  if (vertical) c.text(job.row.caption, 0, sy + sh + clear, w, h - sy - sh - 2 * clear, 11, rim.lighter(0.3));
  else c.text(job.row.caption, 2, sy, sx - 4, sh, 11, rim.lighter(0.3));
}

void paintPanel(Canvas& c, const PaintJob& job) {
  Colour base = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  double r = std::min(24.0, h / 3);
  // A thin rim on a small panel leaves room for the text the game writes on it.
  const double rim = std::clamp(h / 16, 1.5, 4.0);
  c.panel(1, 1, w - 2, h - 2, r, base.lighter(0.3).withAlpha(0.95), base.darker(0.45).withAlpha(0.95),
          Colour::hex(0xFFD24A), rim);
  const TextBox box = insideRounded(1, 1, w - 2, h - 2, r, rim + CLEAR_OF_RIM - 1);
  c.text(job.row.caption, box.x, box.y, box.width, box.height, h * 0.5, Colour::hex(0xFFFFFF), Align::Centre, true,
         base.darker(0.7), std::max(2.0, h / 14));
}

void paintPlate(Canvas& c, const PaintJob& job) {
  // A hanging plate meets the window above it at its top edge.
  const bool hanging = std::string_view(job.row.caption) == "hanging";
  drawPlate(c, 1, hanging ? 0 : 1, c.width() - 2, c.height() - (hanging ? 1 : 2), job.row.colour, hanging);
}

}  // namespace vt::media
