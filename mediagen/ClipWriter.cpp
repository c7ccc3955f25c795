// Generated clips: a PNG sheet of frames and the small JSON descriptor that names it.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "Canvas.h"
#include "Clip.h"
#include "Look.h"

namespace vt::media {
namespace {

constexpr double PI = std::numbers::pi;

double wave(int frame, int count) { return std::sin(2 * PI * frame / count); }

void coin(Canvas& c, double cx, double cy, double r, double squeeze, const Colour& gold) {
  cairo_save(c.cr());
  cairo_translate(c.cr(), cx, cy);
  cairo_scale(c.cr(), std::max(0.08, std::fabs(squeeze)), 1);
  cairo_arc(c.cr(), 0, 0, r, 0, 2 * PI);
  cairo_restore(c.cr());
  c.setColour(gold);
  cairo_fill_preserve(c.cr());
  c.setColour(gold.darker(0.45));
  cairo_set_line_width(c.cr(), std::max(1.0, r / 6));
  cairo_stroke(c.cr());
}

}  // namespace

void drawClipFrame(Canvas& c, const ClipRow& row, int frame, double x, double y) {
  double w = row.frameWidth, h = row.frameHeight;
  double cx = x + w / 2, cy = y + h / 2;
  Colour colour = Colour::hex(row.colour);
  int n = row.frameCount;
  switch (row.motion) {
    case Motion::ChasingLights: {
      // Bulbs chasing round the level meter, which the clip covers from (-21, 31): the meter
      // stands at (39, 67) and is 72 x 346, so the ring runs 8 px outside it, inside the stage.
      const double left = x + 52, top = y + 28, right = x + 140, bottom = y + 390;
      const int bulbs = 24;
      const double perimeter = 2 * ((right - left) + (bottom - top));
      for (int i = 0; i < bulbs; ++i) {
        double d = perimeter * i / bulbs, bx = left, by = top;
        if (d < right - left) bx = left + d;
        else if ((d -= right - left) < bottom - top) bx = right, by = top + d;
        else if ((d -= bottom - top) < right - left) bx = right - d, by = bottom;
        else by = bottom - (d - (right - left));
        const bool lit = (i + frame) % 4 == 0;
        c.radialGlow(bx, by, lit ? 14 : 7, (lit ? colour.lighter(0.6) : colour.darker(0.3)).withAlpha(0.95));
      }
      break;
    }
    case Motion::CoinShower:
      for (int i = 0; i < 36; ++i) {
        double px = x + std::fmod(i * 97.3, w - 40) + 20;
        double fall = std::fmod(i * 61.7 + frame * h / n, h + 40) - 20;
        coin(c, px, y + fall, 14 + (i % 3) * 4, std::cos((frame + i) * PI / 4), colour.lighter((i % 4) * 0.1));
      }
      break;
    case Motion::StarSpin:
      c.radialGlow(cx, cy, w / 2, colour.withAlpha(0.5 + 0.3 * wave(frame, n)));
      c.setColour(colour.lighter(0.5));
      c.star(cx, cy, w * (0.38 + 0.06 * wave(frame, n)), w * 0.16, 5, frame * 2 * PI / (5 * n));
      cairo_fill(c.cr());
      break;
    case Motion::LevelUp: {
      // The game writes the level's description at (200, 180) in 550 x 230 and its number at
      // (440, 85) in 70 x 70: the panel frames both, the title sits above the number. It ends at
      // y 424, so that the stars on its lower rim stay above the credit and win meters at y 439.
      const double left = x + 170, top = y + 8, width = 620, height = h - 24;
      c.radialGlow(left + width / 2, top + height / 2, width / 2, Colour::hex(0xFFD24A, 0.4));
      c.panel(left, top, width, height, 30, colour.lighter(0.3), colour.darker(0.4), Colour::hex(0xFFD24A), 4);
      c.text("LEVEL UP!", left + 30, top + 8, width - 60, 66, 52, Colour::hex(0xFFFFFF), Align::Centre, true,
             colour.darker(0.7), 5);
      // Stars twinkle on the rim, at the corners and the middles of the sides but the lower one,
      // which the last line of a four-line description comes down to: clear of the texts.
      for (int i = 0; i < 7; ++i) {
        const double across[] = {0, 0.5, 1, 1, 1, 0, 0}, down[] = {0, 0, 0, 0.5, 1, 1, 0.5};
        const double size = 9 + 5 * ((i + frame) % 2);
        c.setColour(Colour::hex(0xFFF2B0, 0.9));
        c.star(left + across[i] * width, top + down[i] * height, size, size / 3, 4);
        cairo_fill(c.cr());
      }
      break;
    }
    case Motion::CoinSpin:
      coin(c, cx, cy, w / 2 - 3, std::cos(frame * 2 * PI / n), colour);
      break;
    case Motion::PinBob: {
      double lift = 4 * (1 - std::fabs(wave(frame, n)));
      double top = y + 4 - lift;
      c.setColour(Colour::hex(0x000000, 0.35));
      cairo_save(c.cr());
      cairo_translate(c.cr(), cx, y + h - 4);
      cairo_scale(c.cr(), 1, 0.35);
      cairo_arc(c.cr(), 0, 0, 8, 0, 2 * PI);
      cairo_restore(c.cr());
      cairo_fill(c.cr());
      cairo_move_to(c.cr(), cx, y + h - 6 - lift);
      cairo_line_to(c.cr(), cx - w * 0.42, top + w * 0.45);
      cairo_arc(c.cr(), cx, top + w * 0.42, w * 0.42, PI, 0);
      cairo_close_path(c.cr());
      c.setColour(colour);
      cairo_fill(c.cr());
      c.setColour(Colour::hex(0xFFFFFF));
      cairo_arc(c.cr(), cx, top + w * 0.42, w * 0.16, 0, 2 * PI);
      cairo_fill(c.cr());
      break;
    }
    case Motion::Sparkle:
      for (int i = 0; i < 5; ++i) {
        double phase = std::fmod(frame / static_cast<double>(n) + i / 5.0, 1.0);
        double a = i * 2 * PI / 5;
        double px = cx + std::cos(a) * w * 0.3 * phase, py = cy + std::sin(a) * h * 0.3 * phase;
        c.setColour(colour.withAlpha(1 - phase));
        c.star(px, py, 3 + 7 * (1 - phase), 1.5, 4);
        cairo_fill(c.cr());
      }
      break;
  }
}

void writeClip(const ClipRow& row, const std::filesystem::path& descriptor) {
  int rows = (row.frameCount + row.columns - 1) / row.columns;
  Canvas sheet(row.frameWidth * row.columns, row.frameHeight * rows);
  for (int f = 0; f < row.frameCount; ++f) {
    cairo_save(sheet.cr());
    double x = (f % row.columns) * row.frameWidth, y = (f / row.columns) * row.frameHeight;
    cairo_rectangle(sheet.cr(), x, y, row.frameWidth, row.frameHeight);
    cairo_clip(sheet.cr());
    drawClipFrame(sheet, row, f, x, y);
    cairo_restore(sheet.cr());
  }
  std::string sheetName = clipSheetName(row.game, row.name);
  sheet.writePng(descriptor.parent_path() / sheetName);

  std::ofstream out(descriptor, std::ios::binary);
  out << "{\"sheet\": \"" << sheetName << "\", \"frameWidth\": " << row.frameWidth
      << ", \"frameHeight\": " << row.frameHeight << ", \"frameCount\": " << row.frameCount
      << ", \"frameRate\": " << row.frameRate << ", \"columns\": " << row.columns << "}\n";
  if (!out.flush()) throw std::runtime_error("cannot write " + descriptor.string());
}

// A still of a clip's first frame: a picture that stands in for the clip while it waits to start.
void paintClipFrame(Canvas& c, const PaintJob& job) { drawClipFrame(c, findClip(job.game, job.row.caption), 0, 0, 0); }

}  // namespace vt::media
