/*
 * Holds a text field's text, formats and box, and turns them into a Pango layout that is measured
 * and drawn. Changes of text, format, wrapping or box size go through relayout, which drops the
 * cached layout; layout() builds a new one when something next measures or draws. Background and
 * border changes leave the layout valid and only call changed(). With auto-size on, relayout also
 * measures the text at once and fits the box to it.
 */
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/HtmlText.h"

namespace vt {

namespace {
double alignShare(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1;
    default: return 0;
  }
}

std::string validUtf8(const std::string& text) {
  // Invalid bytes are replaced, because Pango and the UTF-16 counting both need valid UTF-8. The
  // returned copy belongs to the caller, hence the g_free.
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string out(valid);
  g_free(valid);
  return out;
}
}  // namespace

TextField::TextField() = default;

TextField::~TextField() {
  if (_layout) g_object_unref(_layout);
}

void TextField::setText(std::string text) {
  _text = validUtf8(text);
  _source.clear();
  _html = false;
  _format = _defaultFormat;
  // The runs index into the old text, so they cannot outlive it.
  _runs.clear();
  relayout();
}

void TextField::setHtmlText(std::string html) {
  _source = std::move(html);
  // The plain text is kept beside the HTML so that length, format ranges and the empty checks
  // count shown characters, not tags.
  _text = HtmlText::toPlainText(_source);
  _html = true;
  _format = _defaultFormat;
  _runs.clear();
  relayout();
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
  const int size = length();
  if (beginIndex < 0 && endIndex < 0) {
    _format = format;
    _runs.clear();
  } else {
    const int begin = std::clamp(beginIndex < 0 ? 0 : beginIndex, 0, size);
    // With 5 characters, (3, -1) gives 3..4, (-1, 2) gives 0..2, and (5, -1) gives the empty range
    // 5..5, which adds no run. A range covering everything replaces the whole format and drops the
    // runs, so they do not pile up.
    const int end = std::clamp(endIndex < 0 ? begin + 1 : endIndex, begin, size);
    if (begin == 0 && end == size) {
      _format = format;
      _runs.clear();
    } else if (end > begin) {
      _runs.push_back({begin, end, format});
    }
  }
  relayout();
}

void TextField::setTextColor(std::uint32_t color) {
  _defaultFormat.color = color;
  _format.color = color;
  // Runs carry their own colour, which would otherwise still show over the new one.
  for (TextRun& run : _runs) run.format.color = color;
  relayout();
}

int TextField::length() const { return utf16Length(_text); }

void TextField::setAutoSize(AutoSize mode) {
  if (mode == _autoSize) return;
  _autoSize = mode;
  relayout();
}

void TextField::setWordWrap(bool v) {
  if (v == _wordWrap) return;
  _wordWrap = v;
  relayout();
}

void TextField::setMultiline(bool v) {
  if (v == _multiline) return;
  _multiline = v;
  relayout();
}

void TextField::setBackground(bool v) {
  _background = v;
  changed();
}

void TextField::setBackgroundColor(std::uint32_t rgb) {
  _backgroundColor = rgb;
  changed();
}

void TextField::setBorder(bool v) {
  _border = v;
  changed();
}

void TextField::setBorderColor(std::uint32_t rgb) {
  _borderColor = rgb;
  changed();
}

double TextField::width() const { return _boxWidth * std::abs(scaleX()); }
double TextField::height() const { return _boxHeight * std::abs(scaleY()); }

void TextField::setWidth(double w) {
  // Inverse of width(): at scaleX -2, a width of 200 gives a box of 100. A zero scale counts as 1
  // to avoid dividing by zero, though width() then still reads 0.
  _boxWidth = std::max(0.0, w / (scaleX() == 0 ? 1 : std::abs(scaleX())));
  relayout();
}

void TextField::setHeight(double h) {
  _boxHeight = std::max(0.0, h / (scaleY() == 0 ? 1 : std::abs(scaleY())));
  relayout();
}

PangoLayout* TextField::layout() const {
  if (_layout) return _layout;
  // The wrap width is negative for a box narrower than its two gutters; makeTextLayout raises it
  // to 1.
  TextLayoutRequest request{_text, _html ? HtmlText::toPangoMarkup(_source) : std::string{}, _format, _runs, _wordWrap,
                      _boxWidth - 2 * GUTTER};
  _layout = makeTextLayout(request);
  return _layout;
}

void TextField::relayout() {
  if (_layout) g_object_unref(_layout);
  _layout = nullptr;
  // contentVersion() carries this count, so each new layout shows up as new content.
  ++_layoutVersion;
  changed();
  if (_autoSize == AutoSize::None) return;
  const double newHeight = textHeight() + 2 * GUTTER;
  if (!_wordWrap) {
    const double newWidth = textWidth() + 2 * GUTTER;
    const double share = _autoSize == AutoSize::Center ? 0.5 : _autoSize == AutoSize::Right ? 1 : 0;
    const double oldWidth = _boxWidth;
    _boxWidth = newWidth;
    // Moves the field so that the chosen edge or the centre stays put. Shrinking from 100 to 60 at
    // scale 1 adds 40 to x for Right and 20 for Center; Left keeps x.
    if (share > 0) setX(x() + (oldWidth - newWidth) * share * scaleX());
    // Wrapping width and alignment depend on the box, so lay out again.
    if (_layout) g_object_unref(_layout);
    _layout = nullptr;
  }
  _boxHeight = newHeight;
}

double TextField::textWidth() const {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout(), nullptr, &logical);
  return logical.width;
}

double TextField::textHeight() const {
  // Pango gives an empty layout the height of one line, so empty text is answered here.
  if (_text.empty()) return 0;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout(), nullptr, &logical);
  return logical.height;
}

int TextField::numLines() const { return pango_layout_get_line_count(layout()); }

ContentVersion TextField::contentVersion() const {
  return {DisplayObject::contentVersion().revision, 0, _layoutVersion};
}

namespace {
void setRgb(cairo_t* cr, std::uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}
}  // namespace

void TextField::drawContent(cairo_t* cr, double alpha) const {
  if (alpha <= 0) return;
  if (alpha < 1) {
    drawFaded(cr, alpha);
    return;
  }
  if (_background) {
    setRgb(cr, _backgroundColor);
    cairo_rectangle(cr, 0, 0, _boxWidth, _boxHeight);
    cairo_fill(cr);
  }
  if (_border) {
    setRgb(cr, _borderColor);
    cairo_set_line_width(cr, 1);
    // The half-pixel inset puts the one-pixel stroke on whole pixels: in a box 100 wide the path
    // runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, _boxWidth - 1), std::max(0.0, _boxHeight - 1));
    cairo_stroke(cr);
  }
  drawText(cr);
}

Point TextField::textOrigin() const {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout(), nullptr, &logical);
  // A wrapped layout places each line inside the box by its alignment already; its logical x is
  // that placement, not an overhang to take back.
  double left = GUTTER - (_wordWrap ? 0 : logical.x);
  // An unwrapped layout has no width to align within, so the spare room is shared out here. A box
  // of 100 with text 60 wide leaves 36 between the gutters: Right adds 36, Center 18. Text wider
  // than the box adds nothing and starts at the gutter.
  if (!_wordWrap) left += std::max(0.0, _boxWidth - 2 * GUTTER - logical.width) * alignShare(_format.align);
  return {left - scrollH(), GUTTER - scrollOffsetY()};
}

Rectangle TextField::inkBounds() const {
  if (_text.empty()) return {};
  // The lines' ink one by one: a blank line has none, though the layout's own ink box counts it.
  Rectangle ink;
  PangoLayoutIter* line = pango_layout_get_iter(layout());
  do {
    PangoRectangle lineInk;
    pango_layout_iter_get_line_extents(line, &lineInk, nullptr);
    // The first argument rounds outwards, so the pixel box never cuts into the ink.
    pango_extents_to_pixels(&lineInk, nullptr);
    ink = ink.united({static_cast<double>(lineInk.x), static_cast<double>(lineInk.y),
                      static_cast<double>(lineInk.width), static_cast<double>(lineInk.height)});
  } while (pango_layout_iter_next_line(line));
  pango_layout_iter_free(line);
  if (ink.isEmpty()) return {};
  const Point origin = textOrigin();
  return {origin.x + ink.x, origin.y + ink.y, ink.width, ink.height};
}

void TextField::drawText(cairo_t* cr) const {
  if (_text.empty()) return;
  const Point origin = textOrigin();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, _boxWidth, _boxHeight);
  cairo_clip(cr);
  // This colour reaches only glyphs without a foreground attribute; runs and coloured markup bring
  // their own.
  setRgb(cr, _format.color);
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout());
  cairo_restore(cr);
}

}  // namespace vt
