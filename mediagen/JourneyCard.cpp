// The story page's picture of the journey: the world map in small with the route from city to city,
// and the three cities the story names: the first, the turning point and the last.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Cities.h"
#include "Look.h"

namespace vt::media {
namespace {

constexpr double PI = std::numbers::pi;
// The cities the story names, by level: the start, the turning point and the goal.
constexpr int FIRST = 1, TURN = 17, LAST = 20;

// A map pin standing on (x, y).
void pin(Canvas& c, double x, double y, const Colour& colour) {
  cairo_t* cr = c.cr();
  c.setColour(Colour::hex(0x000000, 0.35));
  cairo_arc(cr, x, y, 3, 0, 2 * PI);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - 5, y - 10);
  cairo_arc(cr, x, y - 12, 5.5, PI * 0.85, PI * 2.15);
  cairo_close_path(cr);
  c.setColour(colour);
  cairo_fill_preserve(cr);
  c.setColour(colour.darker(0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  c.setColour(Colour::hex(0xFFFFFF));
  cairo_arc(cr, x, y - 12, 2, 0, 2 * PI);
  cairo_fill(cr);
}

}  // namespace

void paintJourneyCard(Canvas& c, const PaintJob& job) {
  const double w = c.width(), h = c.height();
  const Colour gold = Colour::hex(0xD4A017);
  // The map, scaled to the card's width and moved up so that every city stands inside it.
  const double scale = w / MAP_WIDTH;
  const double top = 26 - 130 * scale;
  const auto at = [&](const City& city) { return std::pair{city.x * scale, top + city.y * scale}; };
  cairo_save(c.cr());
  c.roundedRect(1, 1, w - 2, h - 2, 12);
  cairo_clip(c.cr());
  cairo_save(c.cr());
  cairo_translate(c.cr(), 0, top);
  cairo_scale(c.cr(), scale, scale);
  drawWorld(c, Colour::hex(job.row.colour));
  cairo_restore(c.cr());
  // The route through the cities in level order, out to the turning point and back.
  cairo_set_line_width(c.cr(), 1.5);
  const double dash[] = {5, 3};
  cairo_set_dash(c.cr(), dash, 2, 0);
  c.setColour(Colour::hex(0xFFD24A, 0.95));
  for (int level = FIRST; level <= LAST; ++level) {
    const auto [x, y] = at(CITIES[level - 1]);
    if (level == FIRST) cairo_move_to(c.cr(), x, y);
    else cairo_line_to(c.cr(), x, y);
  }
  cairo_stroke(c.cr());
  cairo_set_dash(c.cr(), nullptr, 0, 0);
  // A stop at every city.
  for (const City& city : CITIES) {
    const auto [x, y] = at(city);
    cairo_arc(c.cr(), x, y, 2.5, 0, 2 * PI);
    c.setColour(Colour::hex(0xFFFFFF));
    cairo_fill_preserve(c.cr());
    c.setColour(Colour::hex(0x000000, 0.5));
    cairo_set_line_width(c.cr(), 1);
    cairo_stroke(c.cr());
  }
  cairo_restore(c.cr());
  // The named cities: a pin on each and its name beside it, in the card's corners' reach.
  struct Named {
    int level;
    double dx, dy;  // where the name stands from the city
    Align align;
  };
  const Named named[] = {{FIRST, 8, 4, Align::Left}, {TURN, -8, 4, Align::Right}, {LAST, -4, -34, Align::Left}};
  const Colour pins[] = {Colour::hex(0x1FA84A), Colour::hex(0xE08A00), Colour::hex(0xC8322F)};
  for (std::size_t i = 0; i < std::size(named); ++i) {
    const City& city = CITIES[named[i].level - 1];
    const auto [x, y] = at(city);
    pin(c, x, y, pins[i]);
    std::string name = city.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::toupper(ch); });
    const double boxW = 120, boxX = named[i].align == Align::Right ? x + named[i].dx - boxW : x + named[i].dx;
    c.text(name, std::clamp(boxX, 6.0, w - 6 - boxW), y + named[i].dy, boxW, 18, 13, Colour::hex(0xFFFFFF),
           named[i].align, true, Colour::hex(0x000000, 0.85), 3);
  }
  c.roundedRect(2, 2, w - 4, h - 4, 11);
  c.setColour(gold);
  cairo_set_line_width(c.cr(), 3);
  cairo_stroke(c.cr());
}

}  // namespace vt::media
