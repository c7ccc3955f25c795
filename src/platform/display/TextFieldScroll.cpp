// A text field's scroll positions and their limits, and its glyph hints.
#include <pango/pango.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/display/TextField.h"

namespace vt {

namespace {
constexpr double SHARPNESS_LIMIT = 400;

// The first line from which the rest down to the last line fits in `room` (1 for no lines).
int lastScrollLine(const std::vector<std::pair<double, double>>& lines, double room) {
  if (lines.empty()) return 1;
  const double end = lines.back().second;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (end - lines[i].first <= room) return static_cast<int>(i) + 1;
  return static_cast<int>(lines.size());
}

}  // namespace

void TextField::setSharpness(double v) { _sharpness = std::clamp(v, -SHARPNESS_LIMIT, SHARPNESS_LIMIT); }

std::vector<std::pair<double, double>> TextField::lineRanges() const {
  std::vector<std::pair<double, double>> ranges;
  if (_text.empty()) return ranges;
  PangoLayoutIter* iter = pango_layout_get_iter(layout());
  do {
    int top = 0, bottom = 0;
    pango_layout_iter_get_line_yrange(iter, &top, &bottom);
    ranges.emplace_back(double(top) / PANGO_SCALE, double(bottom) / PANGO_SCALE);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return ranges;
}

int TextField::maxScrollV() const { return lastScrollLine(lineRanges(), _boxHeight - 2 * GUTTER); }

int TextField::scrollV() const { return std::clamp(_scrollV, 1, maxScrollV()); }

void TextField::setScrollV(int line) {
  _scrollV = std::clamp(line, 1, maxScrollV());
  changed();
}

double TextField::maxScrollH() const {
  if (_wordWrap) return 0;
  return std::max(0.0, textWidth() - (_boxWidth - 2 * GUTTER));
}

double TextField::scrollH() const { return std::clamp(_scrollH, 0.0, maxScrollH()); }

void TextField::setScrollH(double pixels) {
  _scrollH = std::clamp(pixels, 0.0, maxScrollH());
  changed();
}

// Drawn every frame: a field that was never scrolled walks none of its lines, a scrolled one once.
double TextField::scrollOffsetY() const {
  if (_scrollV <= 1) return 0;
  const auto lines = lineRanges();
  const int line = std::clamp(_scrollV, 1, lastScrollLine(lines, _boxHeight - 2 * GUTTER));
  if (line <= 1) return 0;
  return lines.at(static_cast<std::size_t>(line) - 1).first;
}

}  // namespace vt
