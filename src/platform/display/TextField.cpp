#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/HtmlText.h"
#include "platform/render/FontSetup.h"

namespace vt {

namespace {
PangoAlignment pangoAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

double alignShare(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1;
    default: return 0;
  }
}

std::string validUtf8(const std::string& text) {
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
  if (!_html && text == _text) return;
  _text = validUtf8(text);
  _source.clear();
  _html = false;
  relayout();
}

void TextField::setHtmlText(std::string html) {
  if (_html && html == _source) return;
  _source = std::move(html);
  _text = HtmlText::toPlainText(_source);
  _html = true;
  relayout();
}

void TextField::setTextFormat(const TextFormat& format) {
  if (format == _format) return;
  _format = format;
  relayout();
}

void TextField::setTextColor(std::uint32_t color) {
  TextFormat format = _format;
  format.color = color;
  setTextFormat(format);
}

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

double TextField::width() const { return _boxWidth * std::abs(scaleX()); }
double TextField::height() const { return _boxHeight * std::abs(scaleY()); }

void TextField::setWidth(double w) {
  _boxWidth = std::max(0.0, w / (scaleX() == 0 ? 1 : std::abs(scaleX())));
  relayout();
}

void TextField::setHeight(double h) {
  _boxHeight = std::max(0.0, h / (scaleY() == 0 ? 1 : std::abs(scaleY())));
  relayout();
}

PangoLayout* TextField::layout() const {
  if (_layout) return _layout;
  _layout = pango_layout_new(FontSetup::context());
  PangoFontDescription* font = pango_font_description_new();
  // The family is passed as it is: "Arial Bold" is a face name that the font configuration maps.
  pango_font_description_set_family(font, _format.font.c_str());
  pango_font_description_set_absolute_size(font, std::max(1.0, _format.size) * PANGO_SCALE);
  pango_font_description_set_weight(font, _format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, _format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(_layout, font);
  pango_font_description_free(font);

  bool marked = false;
  if (_html) {
    const std::string markup = HtmlText::toPangoMarkup(_source);
    marked = pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr);
    if (marked) pango_layout_set_markup(_layout, markup.c_str(), -1);
  }
  if (!marked) pango_layout_set_text(_layout, _text.c_str(), -1);

  if (_format.letterSpacing != 0) {
    PangoAttrList* attrs = pango_layout_get_attributes(_layout);
    attrs = attrs ? pango_attr_list_copy(attrs) : pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(_format.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(_layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_spacing(_layout, int(_format.leading * PANGO_SCALE));
  pango_layout_set_alignment(_layout, pangoAlignment(_format.align));
  pango_layout_set_justify(_layout, _format.align == TextAlign::Justify);
  if (_wordWrap) {
    pango_layout_set_width(_layout, int(std::max(1.0, _boxWidth - 2 * GUTTER) * PANGO_SCALE));
    pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
  }
  return _layout;
}

void TextField::relayout() {
  if (_layout) g_object_unref(_layout);
  _layout = nullptr;
  ++_layoutVersion;
  changed();
  if (_autoSize == AutoSize::None) return;
  const double newHeight = textHeight() + 2 * GUTTER;
  if (!_wordWrap) {
    const double newWidth = textWidth() + 2 * GUTTER;
    const double share = _autoSize == AutoSize::Center ? 0.5 : _autoSize == AutoSize::Right ? 1 : 0;
    const double oldWidth = _boxWidth;
    _boxWidth = newWidth;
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
  if (_text.empty()) return 0;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout(), nullptr, &logical);
  return logical.height;
}

int TextField::numLines() const { return pango_layout_get_line_count(layout()); }

std::uint64_t TextField::contentVersion() const { return DisplayObject::contentVersion() * 1000003u + _layoutVersion; }

void TextField::drawContent(cairo_t* cr, double alpha) const {
  if (_text.empty() || alpha <= 0) return;
  PangoLayout* lay = layout();
  PangoRectangle logical;
  pango_layout_get_pixel_extents(lay, nullptr, &logical);
  double left = GUTTER - logical.x;
  if (!_wordWrap) left += std::max(0.0, _boxWidth - 2 * GUTTER - logical.width) * alignShare(_format.align);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, _boxWidth, _boxHeight);
  cairo_clip(cr);
  if (alpha < 1) cairo_push_group(cr);
  const std::uint32_t c = _format.color;
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  cairo_move_to(cr, left, GUTTER);
  pango_cairo_show_layout(cr, lay);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

}  // namespace vt
