// The effect player's steps for strips and views, filters, brightness, alpha and the restore token.
#include <cmath>
#include <numbers>

#include "app/log/Loging.h"
#include "effects/MTween.h"
#include "platform/clip/Clip.h"

namespace vt {
namespace {

// Changes the item's look for the stage time t in milliseconds, which runs down to 0 in a reversed
// stage. spriteStep and panStep shift the item's scroll rectangle over its picture, filterStep
// builds glow and blur filters, and brightnessStep sets colour, alpha and visibility. They read
// the working values of the stage and keep their progress in members that stage set-up resets,
// such as the next sheet frame and the flags for filters already applied. panStep relies on the
// move step having run earlier in the same frame.
constexpr double PI = std::numbers::pi;

GlowFilter glowFilter(double blur, double color, bool knockout, double alpha = 0.6, double strength = 3) {
  GlowFilter glow;
  // NaN has no defined conversion to an integer, so it becomes colour 0; other values keep their
  // low 24 bits.
  glow.color = std::isnan(color) ? 0 : static_cast<std::uint32_t>(color) & 0xFFFFFF;
  glow.alpha = alpha;
  glow.blurX = glow.blurY = blur;
  glow.strength = strength;
  glow.quality = 3;
  glow.knockout = knockout;
  return glow;
}

// Whether a pulse of `rate` ms halves is in its "on" half at time t.
bool pulseOn(double t, double rate) { return std::sin(PI * t / rate) > 0; }

}  // namespace

void MTween::spriteStep(double t) {
  auto view = _item->scrollRect();
  // The negated comparison also turns away a NaN interval.
  if (!view || !(_sheetInterval > 0)) return;
  const double D = _w.spriteDuration, I = _sheetInterval, p = _spriteLoopNum, n = _sheetNextFrame;
  const double f0 = _w.spriteStartFrame, F = _w.spriteFrames, d = _w.duration;
  // A cell is due once the time reaches its slot in the current loop. With 8 frames of 100 ms from
  // frame 0, frame 3 of loop 1 is due from 3 * 100 + 800 = 1100 ms and before 1600 ms.
  const bool due = _w.reverse ? (t <= I * (n - f0) + p * D && t <= D * (p + 1) && t >= 0)
                              : (t >= I * (n - f0) + p * D && t < D * (p + 1) && t < d);
  if (!due) return;
  const double perRow = _sheetFramesWide >= 1 ? std::floor(_sheetFramesWide) : 1;
  // Cells are numbered row by row: with 4 per row, cell 10 lies in column 2 of row 2, both counted
  // from 0.
  view->x = std::floor(std::fmod(n, perRow) * view->width);
  view->y = std::floor(std::floor(n / perRow) * view->height);
  _item->setScrollRect(view);
  if (!_w.reverse) {
    // The next frame comes from the clock, not from the last one shown, so a late step skips cells
    // and keeps time: at 350 ms with 100 ms slots the next is 4.
    _sheetNextFrame = std::floor((t - p * D) / I) + 1;
    if (_sheetNextFrame >= F) _sheetNextFrame = f0, _spriteLoopNum += 1;
  } else {
    // The half slot makes a reversed strip step down: at 690 ms, with 100 ms slots, frame 7 is
    // followed by floor(6.9 - 0.5) = 6. Falling below the start frame goes to the last frame of
    // the loop before.
    _sheetNextFrame = std::floor((t - p * D) / I - 0.5);
    if (_sheetNextFrame < f0 || _sheetNextFrame >= F) _sheetNextFrame = F - 1, _spriteLoopNum -= 1;
  }
}

void MTween::panStep() {
  auto view = _item->scrollRect();
  if (!view) return;
  view->x = _posX;
  view->y = _posY;
  // With a move token the item's position is just a carrier for the path: the view takes it over,
  // and the item is then put back at its fixed location.
  if (_w.holds("move")) view->x = _item->x(), view->y = _item->y();
  _item->setScrollRect(view);
  _item->setX(_w.pLocationX);
  _item->setY(_w.pLocationY);
}

void MTween::filterStep(double t) {
  const double d = _w.duration;
  const double k = d > 0 ? t / d : 1;
  FilterList list;
  bool contributed = false;
  if (_w.holds("glow")) {
    const double size = _w.glowSize, rate = _w.blinkRate;
    if (_w.holds("glow ")) {
      if (rate > 0) {
        list.push_back(glowFilter(pulseOn(t, rate) ? size : 0, _w.color, _w.glowCutOut));
        contributed = true;
      } else if (!_glowIsSet) {
        list.push_back(glowFilter(size, _w.color, _w.glowCutOut));
        contributed = _glowIsSet = true;
      }
    } else if (_w.holds("glowModulate ")) {
      list.push_back(glowFilter(rate > 0 ? std::abs(size * std::sin(PI * t / rate)) : size, _w.color, _w.glowCutOut));
      contributed = true;
    } else if (_w.holds("glowFade ")) {
      list.push_back(glowFilter(size * k, _w.color, _w.glowCutOut, 0.8 * (1 - k)));
      contributed = true;
    } else if (_w.holds("glowGrow ")) {
      list.push_back(glowFilter(size * k, _w.color, _w.glowCutOut, 0.8 * k, 5));
      contributed = true;
    }
  }
  if (_w.holds("blur") || _w.holds("sharp")) {
    const double b = _w.blurSize;
    auto add = [&](double x, double y) {
      list.push_back(BlurFilter{x, y, 3});
      contributed = true;
    };
    // A plain blur does not change with time, so it is set once per stage; the blurs between sharp
    // and blurred are rebuilt on each step.
    const bool once = !_blurIsSet;
    if (_w.holds("blur ") && once) add(b, b), _blurIsSet = true;
    else if (_w.holds("blurX ") && once) add(b, 0), _blurIsSet = true;
    else if (_w.holds("blurY ") && once) add(0, b), _blurIsSet = true;
    else if (_w.holds("sharpToBlur") || _w.holds("blurToSharp")) {
      const bool toBlur = _w.holds("sharpToBlur");
      const double level = ease("", t, toBlur ? 0 : 1, toBlur ? 1 : -1);
      const std::string axisX = toBlur ? "sharpToBlurX " : "blurToSharpX ";
      const std::string axisY = toBlur ? "sharpToBlurY " : "blurToSharpY ";
      if (_w.holds(toBlur ? "sharpToBlur " : "blurToSharp ")) add(b * level, b * level);
      else if (_w.holds(axisX)) add(b * level, 0);
      else if (_w.holds(axisY)) add(0, b * level);
    }
  }
  // A step that adds no filter must leave the item's filters alone, or a steady glow or blur,
  // added just once, would vanish on the next frame.
  if (contributed) _item->setFilters(list);
}

void MTween::applyBrightness(double level) {
  ColorTransform transform;
  transform.redMultiplier = transform.greenMultiplier = transform.blueMultiplier = level;
  _item->setColorTransform(transform);
}

void MTween::brightnessStep(double t) {
  const double rate = _w.blinkRate, level = _w.dimLevel;
  if (_w.holds("forceVisible ")) {
    _item->setVisible(true);
    _isVisible = true;
  }
  if (_w.holds("flash ")) {
    const bool atEnd = _w.reverse ? t <= 0 : t >= _w.duration;
    applyBrightness(atEnd ? 1 : rate > 0 && !pulseOn(t, rate) ? 1 : level);
  }
  if (_w.holds("dim ")) applyBrightness(ease("", t, 1, level - 1));
  if (_w.holds("dimModulate ")) {
    double pulsed = level;
    if (rate > 0) {
      // The pulse swings between 1 and the level: for 0.4 it dips to 1 - 0.6 = 0.4 in the middle
      // of each rate period, and for 1.5 it rises to 1.5.
      const double m = std::abs((level - 1) * std::sin(PI * t / rate));
      pulsed = level >= 1 ? 1 + m : 1 - m;
    }
    applyBrightness(pulsed);
  }
  if (_w.holds("fade ")) _item->setAlpha(ease("", t, _saved.alpha, level - 1));
  if (_w.holds("fadeDown ")) _item->setAlpha(ease("", t, 1, level - 1));
  if (_w.holds("fadeUp ")) _item->setAlpha(ease("", t, 0, level));
  if (_w.holds("none ") && TESTMODE_FULL) Loging::log(" The 'none' effect was specified ");
  // Coming last, this overrides what earlier steps did in the same frame. Brightness needs its own
  // call because the saved state holds no colour transform.
  if (_w.holds("reset ")) {
    restoreOriginalSettings(_item);
    applyBrightness(1);
    if (Clip* c = clip()) {
      c->setSoundVolume(0);
      c->gotoAndStop(_w.reverse ? c->totalFrames() : clipStartFrame());
    }
  }
}

}  // namespace vt
