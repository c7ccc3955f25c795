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
  Colour top = job.pressed ? base.darker(0.15) : base.lighter(0.35);
  Colour bottom = job.pressed ? base.darker(0.55) : base.darker(0.25);
  c.setColour(base.darker(0.7));
  c.roundedRect(0, 2, w, h - 2, h * 0.28);
  cairo_fill(c.cr());
  c.panel(0, sink, w, h - 2, h * 0.28, top, bottom, Colour::hex(0xFFFFFF, 0.55), 2);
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
    c.text(std::string(caption), 4, sink, w - 8, h - 4, h * 0.42, Colour::hex(0xFFFFFF), Align::Centre, true,
           base.darker(0.6), 3);
  }
}

void paintMeter(Canvas& c, const PaintJob& job) {
  Colour rim = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  c.panel(0, 0, w, h, std::min(10.0, h / 3), Colour::hex(0x1A1030), Colour::hex(0x050210), rim, 2);
  std::string caption = job.row.caption;
  if (!caption.empty() && h >= 40)
    c.text(caption, 6, 1, w - 12, std::min(15.0, h * 0.36), 11, rim.lighter(0.3), Align::Left, true);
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
  if (vertical) c.text(job.row.caption, 0, sy + sh + 2, w, h - sy - sh - 2, 11, rim.lighter(0.3));
  else c.text(job.row.caption, 2, sy, sx - 4, sh, 11, rim.lighter(0.3));
}

void paintPanel(Canvas& c, const PaintJob& job) {
  Colour base = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  double r = std::min(24.0, h / 3);
  c.panel(1, 1, w - 2, h - 2, r, base.lighter(0.3).withAlpha(0.95), base.darker(0.45).withAlpha(0.95),
          Colour::hex(0xFFD24A), std::max(1.5, std::min(4.0, h / 12)));
  c.text(job.row.caption, w * 0.05, h * 0.08, w * 0.9, h * 0.84, h * 0.5, Colour::hex(0xFFFFFF), Align::Centre,
         true, base.darker(0.7), std::max(2.0, h / 14));
}

void paintPlate(Canvas& c, const PaintJob& job) { drawPlate(c, 1, 1, c.width() - 2, c.height() - 2, job.row.colour); }

}  // namespace vt::media
