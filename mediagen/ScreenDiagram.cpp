// The slot screen in small for the REELS SCREEN help page: each control its captions explain is
// drawn on the side of the picture where its caption stands.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Canvas.h"
#include "Diagram.h"
#include "Icons.h"
#include "ReelArt.h"

namespace vt::media {
namespace {

const Colour GOLD = Colour::hex(0xD4A017);
const Colour WHITE = Colour::hex(0xFFFFFF);

// A glossy button with a caption (a no-break space keeps a two-word caption on one line).
void button(Canvas& c, double x, double y, double w, double h, std::uint32_t colour, const std::string& caption) {
  const Colour base = Colour::hex(colour);
  c.panel(x, y, w, h, h * 0.28, base.lighter(0.35), base.darker(0.25), Colour::hex(0xFFFFFF, 0.55), 1.5);
  c.text(caption, x + 3, y + 2, w - 6, h - 4, h * 0.5, WHITE, Align::Centre, true, base.darker(0.6), 2);
}

}  // namespace

void diagramMeter(Canvas& c, double x, double y, double w, double h, const std::string& caption,
                  const std::string& value, const Colour& valueColour) {
  c.panel(x, y, w, h, 6, Colour::hex(0x1A1030), Colour::hex(0x050210), GOLD, 1.5);
  // The caption and the value grow with a window taller than the slot screen's in small.
  const double captionSize = std::max(8.0, h * 0.2);
  if (!caption.empty())
    c.text(caption, x + 4, y + 2, w - 8, captionSize + 1, captionSize, GOLD.lighter(0.3), Align::Left, true);
  const double top = caption.empty() ? y + 3 : y + captionSize + 3;
  c.text(value, x + 4, top, w - 8, y + h - 3 - top, std::max(15.0, h * 0.4), valueColour, Align::Centre, true);
}

// Laid out on the picture's 570 x 370 drawn part, which stands at (205, 69) on the page: the sound
// button and the jackpot at the top corners beside "SOUND ON / OFF" and the jackpot caption, the
// level bar down the left beside "THE BAR ...", the gamble and autoplay buttons down the right
// beside their captions, and the stake and lines controls along the bottom above "CHANGE STAKE"
// (x 292-424 on the page) and "CHANGE LINES PLAYED" (x 472-668).
void drawScreenDiagram(Canvas& c) {
  // Top bar: sound, title, jackpot.
  c.panel(6, 6, 558, 40, 10, Colour::hex(0x4A2A80), Colour::hex(0x1E0F3A), GOLD, 1.5);
  button(c, 12, 10, 38, 32, 0x2F6FD6, "");
  drawIcon(c, "sound", 16, 13, 30, 26);
  c.text("VANTRELLO", 180, 12, 210, 28, 20, GOLD, Align::Centre, true);
  diagramMeter(c, 430, 9, 128, 34, "JACKPOT", "$1,000.00", Colour::hex(0xF5C623));
  // The level bar, half full.
  c.panel(8, 56, 44, 236, 8, Colour::hex(0x2A1450), Colour::hex(0x0A0418), GOLD, 1.5);
  cairo_rectangle(c.cr(), 20, 64, 20, 196);
  c.setColour(Colour::hex(0x000000, 0.6));
  cairo_fill(c.cr());
  cairo_rectangle(c.cr(), 20, 150, 20, 110);
  c.setColour(Colour::hex(0xE10000));
  cairo_fill(c.cr());
  c.text("LEVEL", 9, 266, 42, 20, 9, GOLD.lighter(0.3), Align::Centre, true);
  // The reels.
  constexpr double CELL = 70, GAP = 6, LEFT = 62, TOP = 56;
  c.panel(LEFT - 6, TOP - 6, 5 * CELL + 4 * GAP + 12, 3 * CELL + 2 * GAP + 12, 10, Colour::hex(0x120826),
          Colour::hex(0x1E0F3A), GOLD, 2);
  for (int reel = 0; reel < 5; ++reel)
    for (int row = 0; row < 3; ++row)
      drawSymbol(c, (reel * 3 + row * 2) % 10, LEFT + reel * (CELL + GAP), TOP + row * (CELL + GAP), CELL);
  // Gamble and autoplay down the right.
  button(c, 468, 128, 92, 54, 0xC8322F, "GAMBLE");
  button(c, 468, 238, 92, 54, 0x1FA84A, "AUTO\u00a0PLAY");
  // The console: credit, stake down, stake, stake up, lines, line count, max bet, spin.
  c.panel(6, 302, 558, 62, 10, Colour::hex(0x3A2070), Colour::hex(0x1A0C38), GOLD, 1.5);
  diagramMeter(c, 12, 310, 74, 46, "CREDIT", "$200.00", Colour::hex(0xF5C623));
  button(c, 92, 318, 30, 30, 0x7A3FC8, "-");
  diagramMeter(c, 126, 316, 58, 34, "", "$0.10", Colour::hex(0xAAFFAA));
  button(c, 188, 318, 30, 30, 0x7A3FC8, "+");
  button(c, 270, 316, 78, 34, 0x7A3FC8, "LINES +");
  diagramMeter(c, 352, 316, 34, 34, "", "9", Colour::hex(0xAAFFAA));
  button(c, 392, 316, 70, 34, 0xC8322F, "MAX\u00a0BET");
  button(c, 470, 312, 88, 44, 0x1FA84A, "SPIN");
}

}  // namespace vt::media
