// The pictures of the FREE SPINS BONUS and JACKPOT BONUS help pages: right of the page's text, under
// the row of symbols, what the feature does: scatters anywhere in view start free spins; five
// jackpot symbols on a played line win the jackpot.
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Diagram.h"
#include "ReelArt.h"

namespace vt::media {
namespace {

constexpr double PI = std::numbers::pi;
const Colour GOLD = Colour::hex(0xD4A017);
const Colour LIGHT_GOLD = Colour::hex(0xFFD24A);

// The reels in small, five by three, the symbol of each cell given row by row, in a dark well.
constexpr double CELL = 50, GAP = 6, LEFT = 300;
using Rows = int[3][5];

double cellX(int reel) { return LEFT + reel * (CELL + GAP); }
double cellY(double top, int row) { return top + row * (CELL + GAP); }

void miniReels(Canvas& c, double top, const Rows& symbols) {
  c.panel(LEFT - 8, top - 8, 5 * CELL + 4 * GAP + 16, 3 * CELL + 2 * GAP + 16, 10, Colour::hex(0x120826),
          Colour::hex(0x1E0F3A), GOLD, 2);
  for (int row = 0; row < 3; ++row)
    for (int reel = 0; reel < 5; ++reel) drawSymbol(c, symbols[row][reel], cellX(reel), cellY(top, row), CELL);
}

// A ring of light round one cell of the small reels.
void ringCell(Canvas& c, double top, int reel, int row) {
  const double x = cellX(reel), y = cellY(top, row);
  c.radialGlow(x + CELL / 2, y + CELL / 2, CELL * 0.8, LIGHT_GOLD.withAlpha(0.45));
  c.roundedRect(x - 2, y - 2, CELL + 4, CELL + 4, 8);
  c.setColour(LIGHT_GOLD);
  cairo_set_line_width(c.cr(), 3);
  cairo_stroke(c.cr());
}

// A broad arrow pointing right from (x, y), `length` long.
void arrow(Canvas& c, double x, double y, double length) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x, y - 8);
  cairo_line_to(cr, x + length - 20, y - 8);
  cairo_line_to(cr, x + length - 20, y - 18);
  cairo_line_to(cr, x + length, y);
  cairo_line_to(cr, x + length - 20, y + 18);
  cairo_line_to(cr, x + length - 20, y + 8);
  cairo_line_to(cr, x, y + 8);
  cairo_close_path(cr);
  c.setColour(LIGHT_GOLD);
  cairo_fill_preserve(cr);
  c.setColour(GOLD.darker(0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Rays round a star with the words in it, as the slot screen shows when free spins start.
void freeSpinsBurst(Canvas& c, double cx, double cy, double r) {
  const Colour green = Colour::hex(0x1FA84A);
  c.rays(cx, cy, r, 24, PI / 30, LIGHT_GOLD.withAlpha(0.9));
  c.setColour(green.darker(0.35));
  c.star(cx, cy, r * 0.7, r * 0.56, 16);
  cairo_fill(c.cr());
  c.setColour(green);
  c.star(cx, cy, r * 0.64, r * 0.5, 16);
  cairo_fill(c.cr());
  c.glyphs("FREE\nSPINS", cx - r * 0.45, cy - r * 0.36, r * 0.9, r * 0.72, r * 0.3, Colour::hex(0xFFFFFF),
           Align::Centre, green.darker(0.7), 3);
}

// A heap of gold coins standing on (cx, bottom).
void coinHeap(Canvas& c, double cx, double bottom) {
  constexpr int ROWS[] = {5, 4, 3, 2};
  constexpr double R = 15;
  for (int level = 0; level < 4; ++level)
    for (int i = 0; i < ROWS[level]; ++i) {
      const double x = cx + (i - (ROWS[level] - 1) / 2.0) * 2 * R * 0.92, y = bottom - R * 0.6 - level * R * 0.9;
      cairo_save(c.cr());
      cairo_translate(c.cr(), x, y);
      cairo_scale(c.cr(), 1, 0.55);
      cairo_arc(c.cr(), 0, 0, R, 0, 2 * PI);
      cairo_restore(c.cr());
      c.setColour(GOLD.lighter(0.15 * ((i + level) % 3)));
      cairo_fill_preserve(c.cr());
      c.setColour(GOLD.darker(0.45));
      cairo_set_line_width(c.cr(), 1.5);
      cairo_stroke(c.cr());
    }
}

}  // namespace

void drawFreeSpinsDiagram(Canvas& c) {
  // Three scatters lie anywhere in view, each on its own reel and row.
  constexpr double TOP = 172;
  constexpr Rows symbols = {{2, 5, 9, 7, 4}, {9, 6, 3, 5, 2}, {7, 4, 2, 6, 9}};
  miniReels(c, TOP, symbols);
  for (const auto& [reel, row] : {std::pair{2, 0}, std::pair{0, 1}, std::pair{4, 2}}) ringCell(c, TOP, reel, row);
  arrow(c, 588, TOP + 3 * CELL / 2 + GAP, 60);
  freeSpinsBurst(c, 748, TOP + 3 * CELL / 2 + GAP, 90);
}

void drawJackpotDiagram(Canvas& c) {
  // Five jackpot symbols along the middle line at a bet over $10, and the jackpot they win.
  constexpr double TOP = 178;
  constexpr Rows symbols = {{5, 2, 7, 4, 6}, {1, 1, 1, 1, 1}, {3, 6, 5, 2, 7}};
  const Colour red = Colour::hex(0xC8322F);
  c.panel(LEFT - 8, 136, 5 * CELL + 4 * GAP + 16, 26, 8, red.lighter(0.25), red.darker(0.3), LIGHT_GOLD, 1.5);
  c.glyphs("BET OVER $10", LEFT, 139, 5 * CELL + 4 * GAP, 20, 16, Colour::hex(0xFFFFFF), Align::Centre,
           red.darker(0.6), 2);
  miniReels(c, TOP, symbols);
  const double line = cellY(TOP, 1) + CELL / 2;
  c.radialGlow(LEFT + 2.5 * CELL + 2 * GAP, line, 160, LIGHT_GOLD.withAlpha(0.25));
  cairo_move_to(c.cr(), LEFT - 6, line);
  cairo_line_to(c.cr(), cellX(4) + CELL + 6, line);
  c.setColour(red);
  cairo_set_line_width(c.cr(), 5);
  cairo_stroke(c.cr());
  arrow(c, 594, line, 56);
  c.radialGlow(745, 232, 110, LIGHT_GOLD.withAlpha(0.4));
  diagramMeter(c, 660, 196, 170, 66, "JACKPOT", "$1,000.00", Colour::hex(0xF5C623));
  coinHeap(c, 745, 344);
}

}  // namespace vt::media
