// Effect pictures: bursts, glows, cell rings, coins, badges and lamps.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "Canvas.h"
#include "Look.h"

namespace vt::media {
namespace {
constexpr double PI = std::numbers::pi;
}

void paintBurst(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  // Rays around the middle, so that the picture turns about its own centre.
  c.rays(cx, cy, r, 24, PI / 36, colour.withAlpha(0.9));
  c.radialGlow(cx, cy, r * 0.55, colour.lighter(0.6).withAlpha(0.8));
  std::string caption = job.row.caption;
  if (!caption.empty()) {
    c.setColour(colour.darker(0.2));
    c.star(cx, cy, r * 0.62, r * 0.45, 16);
    cairo_fill(c.cr());
    c.text(caption, cx - r * 0.5, cy - r * 0.3, r, r * 0.6, r * 0.22, Colour::hex(0xFFFFFF), Align::Centre, true,
           colour.darker(0.7), r / 40);
  }
}

void paintGlow(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  if (std::string_view(job.row.caption) == "column") {
    // A string of lights down the middle, clear of the picture's edges: it stands at the edge of
    // the screen, where a frame would look cut off.
    c.radialGlow(w / 2, h / 2, w * 0.45, colour.withAlpha(0.18));
    const int bulbs = std::max(3, static_cast<int>(h / 36));
    for (int i = 0; i < bulbs; ++i) {
      const double y = h * (i + 0.5) / bulbs;
      c.radialGlow(w / 2, y, w * 0.22, colour.lighter(0.6).withAlpha(0.85));
      c.setColour(colour.lighter(0.85));
      cairo_arc(c.cr(), w / 2, y, w * 0.06, 0, 2 * std::numbers::pi);
      cairo_fill(c.cr());
    }
    return;
  }
  double t = std::max(3.0, std::min(w, h) / 12);
  // A frame of light: bright rim fading inwards, clear in the middle.
  for (int i = 0; i < 6; ++i) {
    double inset = t * i / 3;
    c.roundedRect(inset + t / 2, inset + t / 2, w - 2 * inset - t, h - 2 * inset - t, t * 2);
    c.setColour(colour.withAlpha(0.5 / (i + 1)));
    cairo_set_line_width(c.cr(), t);
    cairo_stroke(c.cr());
  }
  // Bulbs along the rim.
  int across = std::max(2, static_cast<int>(w / 40)), down = std::max(2, static_cast<int>(h / 40));
  auto bulb = [&](double x, double y) {
    c.radialGlow(x, y, t * 1.4, colour.lighter(0.7).withAlpha(0.9));
  };
  for (int i = 0; i <= across; ++i) {
    bulb(t / 2 + (w - t) * i / across, t / 2);
    bulb(t / 2 + (w - t) * i / across, h - t / 2);
  }
  for (int i = 1; i < down; ++i) {
    bulb(t / 2, t / 2 + (h - t) * i / down);
    bulb(w - t / 2, t / 2 + (h - t) * i / down);
  }
}

void paintCellGlow(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  double s = c.width();
  c.radialGlow(s / 2, s / 2, s / 2, colour.withAlpha(0.35));
  c.roundedRect(4, 4, s - 8, s - 8, s * 0.16);
  c.setColour(colour);
  cairo_set_line_width(c.cr(), 5);
  cairo_stroke(c.cr());
  for (int i = 0; i < 4; ++i) {
    double x = (i % 2) ? s - 10 : 10, y = (i / 2) ? s - 10 : 10;
    c.setColour(colour.lighter(0.7));
    c.star(x, y, 9, 3, 4);
    cairo_fill(c.cr());
  }
}

void paintCoin(Canvas& c, const PaintJob& job) {
  Colour gold = Colour::hex(job.row.colour);
  double s = std::min(c.width(), c.height());
  double cx = c.width() / 2.0, cy = c.height() / 2.0, r = s / 2 - 1;
  c.ball(cx, cy, r, gold.lighter(0.6), gold.darker(0.35));
  c.setColour(gold.darker(0.5));
  cairo_set_line_width(c.cr(), std::max(1.0, s / 20));
  cairo_arc(c.cr(), cx, cy, r * 0.78, 0, 2 * PI);
  cairo_stroke(c.cr());
  c.glyphs("$", cx - r, cy - r, 2 * r, 2 * r, r * 1.1, gold.darker(0.45));
}

void paintBadge(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  if (w > h * 1.4) {
    // A wide badge: a rounded plate with the caption.
    c.panel(1, 1, w - 2, h - 2, h / 3, colour.lighter(0.35), colour.darker(0.35), colour.darker(0.6), 2);
    const TextBox box = insideRounded(1, 1, w - 2, h - 2, h / 3, 4);
    c.text(job.row.caption, box.x, box.y, box.width, box.height, h * 0.35, Colour::hex(0xFFFFFF), Align::Centre, true,
           colour.darker(0.6), 2);
    return;
  }
  c.setColour(colour.darker(0.45));
  c.star(cx, cy, r, r * 0.72, 12);
  cairo_fill(c.cr());
  c.setColour(colour);
  c.star(cx, cy, r * 0.9, r * 0.66, 12);
  cairo_fill(c.cr());
  c.radialGlow(cx - r * 0.2, cy - r * 0.2, r * 0.6, colour.lighter(0.7).withAlpha(0.7));
  // The caption's box stays inside the star's inner points, so that no point reaches it.
  c.text(job.row.caption, cx - r * 0.48, cy - r * 0.33, r * 0.96, r * 0.66, r * 0.3, Colour::hex(0xFFFFFF),
         Align::Centre, true, colour.darker(0.6), std::max(1.0, r / 30));
}

// Bulbs lit in the lamp's colour, set in a dark housing with a gold rim: a column of them down a
// tall lamp (every other one brighter, as a chaser stopped between steps), one in a round bezel.
void paintLamp(Canvas& c, const PaintJob& job) {
  const Colour light = Colour::hex(job.row.colour), gold = Colour::hex(0xD4A017), housing = Colour::hex(0x1A0C30);
  const double w = c.width(), h = c.height();
  const auto bulb = [&](double x, double y, double r, double glow) {
    c.radialGlow(x, y, r * 1.8, light.withAlpha(0.45 * glow));
    c.ball(x, y, r, light.lighter(0.75), light.darker(0.2 + 0.3 * (1 - glow)));
  };
  if (h > w * 1.5) {
    c.panel(1, 1, w - 2, h - 2, (w - 2) / 2, housing.lighter(0.15), housing, gold, 1.5);
    const int bulbs = std::max(2, static_cast<int>(h / 17));
    for (int i = 0; i < bulbs; ++i) bulb(w / 2, h * (i + 0.5) / bulbs, w * 0.28, i % 2 ? 0.55 : 1);
    return;
  }
  const double r = std::min(w, h) / 2 - 1;
  cairo_arc(c.cr(), w / 2, h / 2, r, 0, 2 * PI);
  c.setColour(housing);
  cairo_fill_preserve(c.cr());
  c.setColour(gold);
  cairo_set_line_width(c.cr(), 2.5);
  cairo_stroke(c.cr());
  bulb(w / 2, h / 2, r * 0.62, 1);
}

}  // namespace vt::media
