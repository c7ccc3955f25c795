/*
 * Draws a rounded bar whose length is a share of its full length and whose look comes from
 * filters. setProgressAmount is the way in: it clamps the amount and redraws, and each redraw
 * clears the old shape first. The shape lies in a child container, while the filters go on the bar
 * object itself.
 */
#include "widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {
constexpr double CORNER = 8;
constexpr int HIGH_QUALITY = 3;
}  // namespace

// Length is the side that grows: a vertical bar 20 wide and 100 high has length 100 and thickness
// 20. The constructor draws nothing, so the bar appears with the first setProgressAmount.
ProgressBar::ProgressBar(std::uint32_t colour, int x, int y, int maxWidth, int maxHeight, bool vertical,
                         double bevelStrength, double gradientBevelStrength, double blurStrength)
    : _length(vertical ? maxHeight : maxWidth),
      _thickness(vertical ? maxWidth : maxHeight),
      _vertical(vertical),
      _x(x),
      _y(y),
      _colour(colour),
      _bevelStrength(bevelStrength),
      _gradientBevelStrength(gradientBevelStrength),
      _blurStrength(blurStrength) {
  addChild(_drawing);
}

void ProgressBar::setProgressAmount(double amount) {
  // NaN needs its own test, since it fails the comparison with 0 and std::min would hand it on.
  _amount = amount <= 0 || std::isnan(amount) ? 0 : std::min(amount, 1.0);
  draw();
}

void ProgressBar::dispose() {
  if (_drawing->parent() == this) removeChild(_drawing);
}

void ProgressBar::draw() {
  Graphics& g = _drawing->graphics();
  g.clear();
  // The shape is already cleared, so an amount of 0 leaves an empty bar.
  if (_thickness == 0 || _length == 0 || _amount == 0) return;
  const double filled = _amount * _length;
  g.beginFill(_colour, 1);
  if (_vertical)
    g.drawRoundRect(_x, _y - filled, _thickness, filled, CORNER);
  else
    g.drawRoundRect(_x, _y, filled, _thickness, CORNER);
  g.endFill();
  setFilters(barFilters());
}

FilterList ProgressBar::barFilters() const {
  FilterList filters;
  // A gradient bevel replaces the plain one. The plain kind is a pair at opposite angles, so that
  // both sides are lit.
  if (_bevelStrength > 0 && _gradientBevelStrength == 0) {
    for (double angle : {45.0, 225.0}) {
      BevelFilter bevel;
      bevel.distance = 2;
      bevel.angle = angle;
      bevel.highlightColor = _colour;
      bevel.shadowColor = 0x000000;
      bevel.blurX = bevel.blurY = 6;
      bevel.strength = _bevelStrength / 10;
      bevel.quality = HIGH_QUALITY;
      bevel.type = BevelType::Inner;
      filters.emplace_back(bevel);
    }
  }
  if (_gradientBevelStrength > 0) {
    GradientBevelFilter bevel;
    bevel.distance = 2;
    bevel.angle = 225;
    bevel.colors = {0x000000, _colour, 0x000000};
    bevel.alphas = {0.8, 1, 0.8};
    bevel.ratios = {0, 128, 255};
    bevel.blurX = bevel.blurY = 4;
    bevel.strength = _gradientBevelStrength / 10;
    bevel.quality = HIGH_QUALITY;
    bevel.type = BevelType::Inner;
    bevel.knockout = true;
    filters.emplace_back(bevel);
  }
  // Added last, so the blur also softens the bevels before it.
  if (_blurStrength > 0) filters.emplace_back(BlurFilter{_blurStrength, _blurStrength, HIGH_QUALITY});
  return filters;
}

}  // namespace vt
