// Full-screen pictures: backdrops, the slot screen and its reel frame, carriers, the world map.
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
constexpr int REEL_X[5] = {7, 144, 278, 414, 550};
constexpr int REEL_Y = 7;
constexpr int CELL = 121;

// A deterministic pseudo-random sequence for scattered decorations.
double scatter(int i, int salt) {
  double v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
  return v - std::floor(v);
}

struct Box {
  double x, y, width, height;
};

// The slot screen's top right corner: the jackpot window (x 820-950, to y 44), which the game draws
// half transparent while the bet is too small for the jackpot, and the max-bet notice under it (to
// y 66). A sky shown under the slot screen and a sheet over it keep their sparkles out of it, where
// they would show through the dimmed amount and glint over the notice's small letters.
constexpr Box JACKPOT_CORNER{812, 0, 148, 74};

// Sparkles scattered over the picture, none of whose glow reaches into `clear`.
void sparkles(Canvas& c, int count, int salt, const Colour& colour, double maxRadius, const Box* clear = nullptr) {
  for (int i = 0; i < count; ++i) {
    double x = scatter(i, salt) * c.width();
    double y = scatter(i, salt + 1) * c.height();
    double r = 1 + scatter(i, salt + 2) * maxRadius;
    if (clear && x + r * 3 > clear->x && x - r * 3 < clear->x + clear->width && y + r * 3 > clear->y &&
        y - r * 3 < clear->y + clear->height)
      continue;
    c.radialGlow(x, y, r * 3, colour.withAlpha(0.35));
    c.setColour(colour.withAlpha(0.9));
    c.star(x, y, r, r * 0.35, 4);
    cairo_fill(c.cr());
  }
}

// A skyline of towers along the bottom, its heights varied by `salt`.
void skyline(Canvas& c, int salt, const Colour& colour) {
  double base = c.height();
  double x = 0;
  c.setColour(colour);
  for (int i = 0; x < c.width(); ++i) {
    double w = 30 + scatter(i, salt) * 60;
    double h = 60 + scatter(i, salt + 5) * 160;
    cairo_rectangle(c.cr(), x, base - h, w - 4, h);
    if (scatter(i, salt + 9) > 0.6) {
      cairo_move_to(c.cr(), x + (w - 4) / 2, base - h - 40);
      cairo_line_to(c.cr(), x + w - 4, base - h);
      cairo_line_to(c.cr(), x, base - h);
    }
    x += w;
  }
  cairo_fill(c.cr());
}

// A sky in the colour `base`: a gradient, a glow, sparkles (none in `clear`) and a skyline along
// the bottom.
void sky(Canvas& c, const PaintJob& job, const Colour& base, const Box* clear = nullptr) {
  c.verticalGradient(0, 0, c.width(), c.height(), base.darker(0.6), base.lighter(0.15));
  c.radialGlow(c.width() * 0.5, c.height() * 0.35, c.width() * 0.55, base.lighter(0.5).withAlpha(0.45));
  sparkles(c, c.width() / 12, job.number + 3, Colour::hex(0xFFF2B0), 2.5, clear);
  if (c.height() >= 200) skyline(c, job.number + 11, base.darker(0.75).withAlpha(0.85));
}

}  // namespace

void paintScene(Canvas& c, const PaintJob& job) {
  Colour base = Colour::hex(job.row.colour);
  if (job.game.starts_with("SubSimpleScreen")) {
    // Each help page in its own shade of the house colour.
    int page = std::stoi(job.game.substr(15));
    base = Colour{base.r + 0.02 * (page % 4), base.g + 0.03 * (page % 3), base.b + 0.04 * (page % 5), 1};
  }
  // The slot game's backdrops (the free-spin sky) lie under its jackpot corner.
  const bool underSlotScreen = job.game == "MainSlots" && job.file.starts_with("BackDrops");
  sky(c, job, base, underSlotScreen ? &JACKPOT_CORNER : nullptr);
  // The caption is the scene's faint title, then after a line break an instruction for the player.
  const std::string caption = job.row.caption;
  c.text(caption.substr(0, caption.find('\n')), 20, c.height() * 0.2, c.width() - 40, c.height() * 0.25,
         c.height() / 7.0, Colour::hex(0xFFFFFF, 0.22), Align::Centre, true);
  // The instruction stands in the top band, between the corner windows of the screens.
  if (const auto lineBreak = caption.find('\n'); lineBreak != std::string::npos)
    c.text(caption.substr(lineBreak + 1), 200, 10, c.width() - 400, 40, 30, Colour::hex(0xFFFFFF), Align::Centre, true,
           base.darker(0.7), 4);
}

void paintLevelSky(Canvas& c, const PaintJob& job) {
  // The hue shifts with the level so that each level looks its own.
  const double t = job.number / 20.0;
  sky(c, job, Colour{0.16 + 0.5 * std::sin(t * PI), 0.08 + 0.3 * t, 0.35 + 0.3 * std::cos(t * PI * 1.5), 1},
      &JACKPOT_CORNER);
}

void paintSlotScreen(Canvas& c, const PaintJob& job) {
  Colour base = Colour::hex(job.row.colour);
  Colour gold = Colour::hex(0xD4A017);
  // Top bar and bottom console; the sky between them stays clear for the level backdrop.
  c.panel(-10, -10, c.width() + 20, 58, 12, base.lighter(0.2), base.darker(0.3), gold, 3);
  c.panel(-10, 436, c.width() + 20, 160, 18, base.lighter(0.1), base.darker(0.5), gold, 3);
  // The reel window: a dark well slightly larger than the reel set.
  c.panel(132, 47, 698, 397, 18, Colour::hex(0x120826), Colour::hex(0x1E0F3A), gold, 4);
  // Side pillars behind the level meter and the side lights.
  c.panel(28, 58, 94, 364, 14, base.withAlpha(0.75), base.darker(0.4).withAlpha(0.75), gold.withAlpha(0.8), 2);
  c.panel(846, 150, 106, 340, 14, base.withAlpha(0.75), base.darker(0.4).withAlpha(0.75), gold.withAlpha(0.8), 2);
  c.text("VANTRELLO", 300, 4, 360, 38, 30, gold, Align::Centre, true, base.darker(0.6), 3);
}

void paintReelFrame(Canvas& c, const PaintJob& job) {
  Colour gold = Colour::hex(job.row.colour);
  c.panel(0, 0, c.width(), c.height(), 14, gold.lighter(0.35), gold.darker(0.35), gold.darker(0.6), 2);
  // Cut the reel windows out, then rim them.
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
  for (int x : REEL_X) {
    cairo_rectangle(c.cr(), x, REEL_Y, CELL, CELL * 3);
    cairo_fill(c.cr());
  }
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
  for (int x : REEL_X) {
    cairo_rectangle(c.cr(), x - 1.5, REEL_Y - 1.5, CELL + 3, CELL * 3 + 3);
    c.setColour(gold.darker(0.55));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
  }
}

// The help hub's page covers the map above y 70 and from y 470 down (its title band and footer):
// a city's name keeps between them.
constexpr int HUB_MAP_TOP = 70;
constexpr int HUB_MAP_BOTTOM = 470;

void paintCarrier(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  if (std::string(job.row.caption) == "hub") {
    // The hub's page: a title band and a footer, the middle left open for the journey map.
    Colour base = colour;
    c.panel(-10, -10, c.width() + 20, HUB_MAP_TOP + 10, 16, base.lighter(0.2), base.darker(0.3),
            Colour::hex(0xD4A017), 3);
    c.panel(-10, HUB_MAP_BOTTOM, c.width() + 20, c.height() - HUB_MAP_BOTTOM + 10, 16, base.lighter(0.1),
            base.darker(0.5), Colour::hex(0xD4A017), 3);
    return;
  }
  // Mostly transparent: a few sparkles and a soft vignette so the text drawn on it stands out. A
  // sheet of the slot screen lies over its jackpot corner.
  c.radialGlow(c.width() / 2.0, c.height() / 2.0, c.height() * 0.45, colour.withAlpha(0.18));
  sparkles(c, 24, job.number, colour.lighter(0.5), 4, job.game == "MainSlots" ? &JACKPOT_CORNER : nullptr);
}

void paintBlank(Canvas&, const PaintJob&) {}

void drawWorld(Canvas& c, const Colour& sea) {
  c.verticalGradient(0, 0, MAP_WIDTH, MAP_HEIGHT, sea.darker(0.3), sea.lighter(0.15));
  // Meridians and parallels.
  c.setColour(Colour::hex(0xFFFFFF, 0.12));
  cairo_set_line_width(c.cr(), 1);
  for (int x = 0; x <= MAP_WIDTH; x += 60) {
    cairo_move_to(c.cr(), x, 0);
    cairo_line_to(c.cr(), x, MAP_HEIGHT);
  }
  for (int y = 0; y <= MAP_HEIGHT; y += 48) {
    cairo_move_to(c.cr(), 0, y);
    cairo_line_to(c.cr(), MAP_WIDTH, y);
  }
  cairo_stroke(c.cr());
  // Land: overlapping soft blobs around every city, so that each stop stands on its continent.
  Colour land = Colour::hex(0x4E8F3A);
  for (int i = 0; i < 20; ++i) {
    for (int k = 0; k < 6; ++k) {
      double dx = (scatter(i * 7 + k, 2) - 0.5) * 90;
      double dy = (scatter(i * 7 + k, 3) - 0.5) * 70;
      double r = 28 + scatter(i * 7 + k, 4) * 30;
      c.setColour(land.lighter(scatter(i, k) * 0.2).withAlpha(0.85));
      cairo_arc(c.cr(), CITIES[i].x + dx, CITIES[i].y + dy, r, 0, 2 * PI);
      cairo_fill(c.cr());
    }
  }
  for (const City& city : CITIES) {
    c.setColour(Colour::hex(0xFFFFFF, 0.9));
    cairo_arc(c.cr(), city.x, city.y, 3.5, 0, 2 * PI);
    cairo_fill(c.cr());
  }
}

void paintWorldMap(Canvas& c, const PaintJob& job) {
  drawWorld(c, Colour::hex(job.row.colour));
  c.text("THE JOURNEY", 0, 520, c.width(), 50, 30, Colour::hex(0xFFFFFF, 0.35), Align::Centre, true);
}

// A city's name stands under its point, below the pin that stands on the point. Where it would
// come within a few pixels of the hub's footer, it stands beside the point, level with it: on the
// side away from the route to the next city, or on the other side where that one has too little
// room before the map's edge.
void cityLabel(Canvas& c, const City& city, const City& next) {
  constexpr double WIDTH = 180, HEIGHT = 28, BELOW = 18, BESIDE = 24, EDGE = 4, CLEAR = 6, ROOM = 120;
  const Colour white = Colour::hex(0xFFFFFF), outline = Colour::hex(0x000000, 0.8);
  if (city.y + BELOW + HEIGHT <= HUB_MAP_BOTTOM - CLEAR) {
    const double x = std::min(std::max(city.x - WIDTH / 2, EDGE), c.width() - WIDTH - EDGE);
    c.text(city.name, x, city.y + BELOW, WIDTH, HEIGHT, 20, white, Align::Centre, true, outline, 4);
    return;
  }
  const double leftRoom = city.x - BESIDE - EDGE, rightRoom = c.width() - EDGE - city.x - BESIDE;
  bool left = next.x >= city.x;
  if ((left ? leftRoom : rightRoom) < ROOM) left = !left;
  const double width = std::min(WIDTH, left ? leftRoom : rightRoom);
  const double x = left ? city.x - BESIDE - width : city.x + BESIDE;
  c.text(city.name, x, city.y - HEIGHT / 2, width, HEIGHT, 20, white, left ? Align::Right : Align::Left, true,
         outline, 4);
}

void paintCityMark(Canvas& c, const PaintJob& job) {
  const int index = (job.number - 1 + 20) % 20;
  const City& city = CITIES[index];
  Colour colour = Colour::hex(job.row.colour);
  c.radialGlow(city.x, city.y, 46, colour.withAlpha(0.55));
  c.setColour(colour);
  cairo_set_line_width(c.cr(), 4);
  cairo_arc(c.cr(), city.x, city.y, 16, 0, 2 * PI);
  cairo_stroke(c.cr());
  c.setColour(colour.lighter(0.6));
  cairo_arc(c.cr(), city.x, city.y, 6, 0, 2 * PI);
  cairo_fill(c.cr());
  cityLabel(c, city, CITIES[std::min(index + 1, 19)]);
}

}  // namespace vt::media
