// The playing cards of the gamble (the back, and the faces a turned card shows) and its banner.
#include <cmath>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Look.h"
#include "Page.h"

namespace vt::media {
namespace {

constexpr double PI = std::numbers::pi;

// The emblem of a court card in the box: a crown for the king, a tiara for the queen, a feathered
// cap for the jack.
void courtEmblem(Canvas& c, char rank, double x, double y, double w, double h, const Colour& colour) {
  cairo_t* cr = c.cr();
  c.setColour(colour);
  if (rank == 'K') {
    // Five points rising to the middle one over a band, a jewel on each point.
    constexpr double TIPS[] = {0.22, 0.1, 0, 0.1, 0.22};
    cairo_move_to(cr, x, y + h);
    for (int i = 0; i < 5; ++i) {
      cairo_line_to(cr, x + w * i / 4, y + h * TIPS[i]);
      if (i < 4) cairo_line_to(cr, x + w * (i + 0.5) / 4, y + h * 0.55);
    }
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    cairo_fill(cr);
    c.setColour(colour.darker(0.35));
    cairo_rectangle(cr, x, y + h * 0.78, w, h * 0.22);
    cairo_fill(cr);
    c.setColour(Colour::hex(0xFFD24A));
    for (int i = 0; i < 5; ++i) {
      cairo_arc(cr, x + w * i / 4, y + h * TIPS[i], h * 0.09, 0, 2 * PI);
      cairo_fill(cr);
    }
  } else if (rank == 'Q') {
    // A low band under three rounded arches.
    c.roundedRect(x, y + h * 0.62, w, h * 0.38, h * 0.08);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, x + w * (i + 0.5) / 3, y + h * 0.62, w / 6.5, PI, 2 * PI);
      cairo_fill(cr);
    }
    c.setColour(Colour::hex(0xFFD24A));
    cairo_arc(cr, x + w / 2, y + h * 0.62 - w / 6.5, h * 0.12, 0, 2 * PI);
    cairo_fill(cr);
  } else {
    // A cap with a feather over it.
    cairo_arc(cr, x + w / 2, y + h, w * 0.42, PI, 2 * PI);
    cairo_fill(cr);
    c.setColour(colour.lighter(0.35));
    cairo_move_to(cr, x + w * 0.55, y + h * 0.5);
    cairo_curve_to(cr, x + w * 0.75, y, x + w, y, x + w, y + h * 0.1);
    cairo_curve_to(cr, x + w * 0.85, y + h * 0.3, x + w * 0.7, y + h * 0.5, x + w * 0.6, y + h * 0.62);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// The rank over the suit in a card's corner.
void cornerIndex(Canvas& c, const std::string& rank, const std::string& suit, double x, double y, const Colour& colour) {
  c.glyphs(rank, x, y, 24, 28, 24, colour);
  c.glyphs(suit, x, y + 28, 24, 22, 20, colour);
}

// A small face card turned by `angle` about the point below its middle (cx, cy), as held in a fan.
void fannedCard(Canvas& c, double cx, double cy, double angle, const std::string& rank, const std::string& suit,
                const Colour& colour) {
  constexpr double W = 46, H = 66;
  cairo_save(c.cr());
  cairo_translate(c.cr(), cx, cy);
  cairo_rotate(c.cr(), angle);
  cairo_translate(c.cr(), -W / 2, -H - 8);
  c.roundedRect(0, 0, W, H, 6);
  c.setColour(Colour::hex(0xFFFFFF));
  cairo_fill_preserve(c.cr());
  c.setColour(Colour::hex(0x333333));
  cairo_set_line_width(c.cr(), 1.5);
  cairo_stroke(c.cr());
  c.glyphs(rank, 4, 3, 16, 18, 16, colour);
  c.glyphs(suit, 8, 22, W - 16, H - 28, 34, colour);
  cairo_restore(c.cr());
}

// A gold coin marked "X2", the double the gamble pays.
void doubleCoin(Canvas& c, double cx, double cy, double r) {
  const Colour gold = Colour::hex(0xD4A017);
  c.radialGlow(cx, cy, r * 1.5, Colour::hex(0xFFD24A, 0.5));
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * PI);
  c.setColour(gold);
  cairo_fill_preserve(c.cr());
  c.setColour(gold.darker(0.45));
  cairo_set_line_width(c.cr(), 2);
  cairo_stroke(c.cr());
  c.glyphs("X2", cx - r * 0.75, cy - r * 0.6, r * 1.5, r * 1.2, r, Colour::hex(0xFFFFFF), Align::Centre,
           gold.darker(0.55), 2);
}

}  // namespace

void paintBanner(Canvas& c, const PaintJob& job) {
  const double w = c.width(), h = c.height();
  drawPlate(c, 1, 1, w - 2, h - 2, job.row.colour);
  // The game's name across the top, clear above the line the game writes from y 101 on the plain
  // plate below it.
  const Colour red = Colour::hex(0xC8322F);
  c.text(job.row.caption, 140, 14, w - 280, 62, 46, red, Align::Centre, true, red.darker(0.6), 3);
  // Fans of three cards at both ends: red on the left, black on the right, which is how a card
  // doubles or loses; the double's coin in front of each.
  const Colour black = Colour::hex(0x202020);
  const char* ranks[] = {"J", "Q", "K"};
  const char* redSuits[] = {"\u2665", "\u2666", "\u2665"};
  const char* blackSuits[] = {"\u2660", "\u2663", "\u2660"};
  for (int i = 0; i < 3; ++i) {
    fannedCard(c, 66, 122, (i - 1) * 0.38, ranks[i], redSuits[i], red);
    fannedCard(c, w - 66, 122, (i - 1) * 0.38, ranks[i], blackSuits[i], black);
  }
  doubleCoin(c, 98, 104, 17);
  doubleCoin(c, w - 34, 104, 17);
}

void paintCard(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  std::string side = job.row.caption;
  c.roundedRect(1, 1, w - 2, h - 2, 14);
  c.setColour(Colour::hex(0xFFFFFF));
  cairo_fill_preserve(c.cr());
  c.setColour(Colour::hex(0x333333));
  cairo_set_line_width(c.cr(), 2);
  cairo_stroke(c.cr());
  if (side == "back") {
    c.panel(10, 10, w - 20, h - 20, 10, colour.lighter(0.2), colour.darker(0.3), colour.darker(0.6), 2);
    for (int i = 0; i < 6; ++i) {
      c.setColour(Colour::hex(0xFFFFFF, 0.25));
      c.star(w / 2, h / 2, 20 + i * 14, 12 + i * 14, 8, i * 0.2);
      cairo_set_line_width(c.cr(), 2);
      cairo_stroke(c.cr());
    }
    return;
  }
  // Face cards: a king, queen or jack by item number, in red (the back's colour) or black. The
  // rank and suit stand in two corners, outside the framed middle; in the frame the court's emblem
  // stands above and a large pip below, and the band between is left plain for the caption the
  // game writes a little above the card's middle.
  const char ranks[] = {'K', 'Q', 'J', 'K'};
  const char* suits[] = {"\u2665", "\u2666", "\u2665", "\u2666"};
  const char* blackSuits[] = {"\u2660", "\u2663", "\u2660", "\u2663"};
  const int n = (job.number < 0 ? 0 : job.number) % 4;
  const std::string rank(1, ranks[n]), suit = side == "red" ? suits[n] : blackSuits[n];
  const double frameX = 32, frameY = 18, frameW = w - 2 * frameX, frameH = h - 2 * frameY;
  cornerIndex(c, rank, suit, 5, 8, colour);
  cairo_save(c.cr());
  cairo_translate(c.cr(), w, h);
  cairo_rotate(c.cr(), PI);
  cornerIndex(c, rank, suit, 5, 8, colour);
  cairo_restore(c.cr());
  c.roundedRect(frameX, frameY, frameW, frameH, 10);
  c.setColour(colour.lighter(0.88));
  cairo_fill_preserve(c.cr());
  c.setColour(colour.lighter(0.3));
  cairo_set_line_width(c.cr(), 2);
  cairo_stroke(c.cr());
  courtEmblem(c, ranks[n], frameX + frameW * 0.2, frameY + 22, frameW * 0.6, 58, colour);
  c.glyphs(suit, frameX, frameY + frameH - 84, frameW, 70, 64, colour);
}

}  // namespace vt::media
