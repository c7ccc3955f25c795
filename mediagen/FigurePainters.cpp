// Character cards of the pick bonus and the help pages' diagrams.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Diagram.h"
#include "Look.h"
#include "ReelArt.h"

namespace vt::media {

namespace {

constexpr double PI = std::numbers::pi;

// A hatted silhouette standing in the box.
void silhouette(Canvas& c, double x, double y, double w, double h, const Colour& colour) {
  cairo_t* cr = c.cr();
  double cx = x + w / 2, head = std::min(w * 0.2, h * 0.09);
  c.setColour(colour);
  cairo_arc(cr, cx, y + h * 0.2, head, 0, 2 * PI);
  cairo_fill(cr);
  c.roundedRect(cx - head * 2.2, y + h * 0.2 - head * 1.5, head * 4.4, head * 0.5, head * 0.2);
  c.roundedRect(cx - head * 1.1, y + h * 0.2 - head * 2.4, head * 2.2, head * 1.2, head * 0.3);
  cairo_fill(cr);
  c.roundedRect(cx - w * 0.32, y + h * 0.2 + head * 1.2, w * 0.64, h * 0.5, w * 0.12);
  cairo_fill(cr);
  c.roundedRect(cx - w * 0.22, y + h * 0.62, w * 0.18, h * 0.34, w * 0.06);
  c.roundedRect(cx + w * 0.04, y + h * 0.62, w * 0.18, h * 0.34, w * 0.06);
  cairo_fill(cr);
}

void diagramSymbols(Canvas& c, std::initializer_list<int> ids, double y, double size) {
  double gap = 16, total = ids.size() * size + (ids.size() - 1) * gap;
  double x = (c.width() - total) / 2;
  for (int id : ids) {
    drawSymbol(c, id, x, y, size);
    x += size + gap;
  }
}

}  // namespace

void paintFigure(Canvas& c, const PaintJob& job) {
  Colour colour = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  c.panel(1, 1, w - 2, h - 2, std::min(w, h) * 0.12, colour.lighter(0.45), colour.darker(0.3),
          job.pressed ? Colour::hex(0xFFFFFF) : Colour::hex(0xFFD24A), std::max(2.0, w / 30));
  silhouette(c, w * 0.1, h * 0.08, w * 0.8, h * 0.8, colour.darker(0.65).withAlpha(0.9));
  std::string caption = job.row.caption;
  c.text(caption, 4, h * 0.84, w - 8, h * 0.14, std::max(10.0, w * 0.16), Colour::hex(0xFFFFFF), Align::Centre,
         true, colour.darker(0.7), 3);
}

void paintDiagram(Canvas& c, const PaintJob& job) {
  std::string kind = job.row.caption;
  Colour base = Colour::hex(job.row.colour);
  double w = c.width(), h = c.height();
  c.panel(0, 0, w, h, 20, base.lighter(0.15).withAlpha(0.85), base.darker(0.5).withAlpha(0.85),
          Colour::hex(0xD4A017), 3);
  if (kind == "lines") {
    // Every pay line over a miniature of the reels, numbered.
    double scale = std::min((w - 40) / 678.0, (h - 40) / 377.0);
    double ox = (w - 678 * scale) / 2, oy = (h - 377 * scale) / 2;
    for (int r = 0; r < 5; ++r)
      for (int row = 0; row < 3; ++row) {
        static constexpr int reelX[5] = {7, 144, 278, 414, 550};
        c.roundedRect(ox + reelX[r] * scale, oy + (7 + row * 121) * scale, 117 * scale, 117 * scale, 6);
        c.setColour(Colour::hex(0xFFFFFF, 0.12));
        cairo_fill(c.cr());
      }
    for (int i = 0; i < PAY_LINE_COUNT; ++i)
      drawPayLine(c, i, ox + PAY_LINES[i].x * scale, oy + PAY_LINES[i].y * scale, scale, 5);
  } else if (kind == "paytable") {
    // Each pay text of the page lists what a run of 5, 4 and 3 of one symbol pays; that symbol is
    // drawn left of the text. The page writes its texts at these stage points; the picture stands
    // at (51, 70).
    struct Pairing {
      double textX, textY;
      int symbol;  // whose pays the text lists
    };
    static constexpr Pairing PAIRS[] = {
        {201, 85, 8},   // "5 - 5x", "4 - 3x", "3 - 1x": the bonus symbol, over "SCATTER BONUS"
        {475, 85, 1},   // "5 - 250x", "4 - 75x", "3 - 25x": the jackpot symbol, over "LINE JACKPOT BONUS"
        {760, 85, 9},   // "5 - 5x", "4 - 3x", "3 - 2x": the scatter, over "SCATTER BONUS"
        {201, 225, 4},  // "5 - 50x", "4 - 20x", "3 - 12x": the bell
        {475, 225, 0},  // "5 - 250x", "4 - 75x", "3 - 25x": the wild, over "WILD FOR ALL EXCEPT SCATTERS"
        {760, 225, 2},  // "5 - 100x", "4 - 40x", "3 - 20x": the seven
        {175, 372, 6},  // "5 - 40x", "4 - 15x", "3 - 10x": the diamond
        {380, 372, 5},  // "5 - 50x", "4 - 20x", "3 - 12x": the cherries
        {565, 372, 7},  // "5 - 40x", "4 - 15x", "3 - 10x": the clover
        {782, 372, 3},  // "5 - 60x", "4 - 25x", "3 - 15x": the bar
    };
    for (const Pairing& pair : PAIRS) drawSymbol(c, pair.symbol, pair.textX - 51 - 86, pair.textY - 70 - 12, 76);
  } else if (kind == "scatter") {
    // "3" before the page's "OR MORE" at (190, 150); the picture stands at (51, 72).
    c.text("3", 92, 66, 46, 70, 64, Colour::hex(0xFFFF80), Align::Centre, true, base.darker(0.6), 3);
    diagramSymbols(c, {9, 9, 9}, 20, 110);
    drawFreeSpinsDiagram(c);
  } else if (kind == "bonus") {
    // "3" and a bonus symbol in the gap the page leaves between "GET AT LEAST" at (270, 115) and
    // "SCATTERED ANYWHERE" at (530, 115); the picture stands at (54, 71).
    c.text("3", 372, 34, 40, 48, 40, Colour::hex(0xFFFF80), Align::Centre, true, base.darker(0.6), 3);
    drawSymbol(c, 8, 416, 32, 50);
    diagramSymbols(c, {8, 8, 8}, 200, 110);
  } else if (kind == "jackpot") {
    diagramSymbols(c, {1, 1, 1, 1, 1}, 20, 100);
    drawJackpotDiagram(c);
  } else if (kind == "cards") {
    for (int i = 0; i < 4; ++i) {
      double x = w / 2 - 2 * 110 + i * 110;
      const double y = (h - 138) / 2;
      c.roundedRect(x + 6, y, 96, 138, 10);
      c.setColour(i % 2 ? Colour::hex(0xC8322F) : Colour::hex(0xFFFFFF));
      cairo_fill(c.cr());
      if (i % 2 == 0) c.text(i == 0 ? "K\u2665" : "Q\u2666", x + 6, y, 96, 138, 40, Colour::hex(0xC8322F));
    }
  } else {
    drawScreenDiagram(c);
  }
}

}  // namespace vt::media
