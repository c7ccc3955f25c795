/*
 * Builds the Pango layout for a text field and converts UTF-16 positions to UTF-8 byte offsets.
 * The layout gets its base font and text first, then one attribute list that joins the markup's
 * attributes with the letter spacing and the runs, and last its paragraph settings. Runs count in
 * UTF-16 units while Pango attributes count in bytes, so each run passes through utf8Offset on the
 * way.
 */
#include "platform/display/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/FontSetup.h"

namespace vt {

namespace {
PangoAlignment pangoAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

PangoFontDescription* fontOf(const TextFormat& format) {
  PangoFontDescription* font = pango_font_description_new();
  // The family is passed as it is: "Arial Bold" is a face name that the font configuration maps.
  pango_font_description_set_family(font, format.font.c_str());
  // NaN is caught first because clamp would let it through.
  const double size = std::isnan(format.size) ? 12.0 : std::clamp(format.size, 1.0, double(TextFormat::MAX_SIZE));
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return font;
}

void insert(PangoAttrList* list, PangoAttribute* attr, unsigned start, unsigned end) {
  attr->start_index = start;
  attr->end_index = end;
  // The list takes ownership of the attribute, so callers do not free it.
  pango_attr_list_insert(list, attr);
}

// Widens 8 bits to Pango's 16: times 257, 0xFF becomes 0xFFFF and 0 stays 0.
guint16 channel(std::uint32_t rgb, int shift) { return guint16(((rgb >> shift) & 0xFF) * 257); }

// The attributes of one format over a byte range.
void addFormat(PangoAttrList* list, const TextFormat& format, unsigned start, unsigned end) {
  PangoFontDescription* font = fontOf(format);
  insert(list, pango_attr_font_desc_new(font), start, end);
  pango_font_description_free(font);
  insert(list, pango_attr_foreground_new(channel(format.color, 16), channel(format.color, 8), channel(format.color, 0)),
         start, end);
  if (format.letterSpacing != 0)
    insert(list, pango_attr_letter_spacing_new(int(format.letterSpacing * PANGO_SCALE)), start, end);
}
}  // namespace

int utf16Length(const std::string& text) {
  int units = 0;
  // Characters above U+FFFF take a surrogate pair in UTF-16 and count as two. The text must be
  // valid UTF-8, or the walk could step past its end.
  for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) units += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
  return units;
}

int utf8Offset(const std::string& text, int utf16Index) {
  int units = 0;
  const char* p = text.c_str();
  // An index inside a surrogate pair moves on to the end of that character: if the text starts
  // with a four-byte character, indexes 1 and 2 both give offset 4. An index past the end gives
  // the text's length, a negative one 0.
  while (*p && units < utf16Index) {
    units += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
    p = g_utf8_next_char(p);
  }
  return int(p - text.c_str());
}

PangoLayout* makeTextLayout(const TextLayoutRequest& request) {
  PangoLayout* layout = pango_layout_new(FontSetup::context());
  PangoFontDescription* font = fontOf(request.format);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  bool marked = false;
  if (!request.markup.empty()) {
    // A trial parse comes first, so markup that Pango rejects falls back to the plain text instead
    // of leaving the layout blank.
    marked = pango_parse_markup(request.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr);
    if (marked) pango_layout_set_markup(layout, request.markup.c_str(), -1);
  }
  if (!marked) pango_layout_set_text(layout, request.text.c_str(), -1);

  // The field's own letter spacing, then the runs; markup spans keep their own colours and faces.
  PangoAttrList* own = pango_layout_get_attributes(layout);
  // The layout owns the list it returns, so the additions go into a copy, which is then set in its
  // place.
  PangoAttrList* attrs = own ? pango_attr_list_copy(own) : pango_attr_list_new();
  if (request.format.letterSpacing != 0)
    insert(attrs, pango_attr_letter_spacing_new(int(request.format.letterSpacing * PANGO_SCALE)), 0,
           PANGO_ATTR_INDEX_TO_TEXT_END);
  const std::string& shown = request.text;
  for (const TextRun& run : request.runs) {
    // The offsets are taken in the plain text, so they fit the layout only while the markup shows
    // the same characters.
    const int begin = utf8Offset(shown, run.begin), end = utf8Offset(shown, run.end);
    if (end > begin) addFormat(attrs, run.format, unsigned(begin), unsigned(end));
  }
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);

  pango_layout_set_spacing(layout, int(request.format.leading * PANGO_SCALE));
  pango_layout_set_alignment(layout, pangoAlignment(request.format.align));
  pango_layout_set_justify(layout, request.format.align == TextAlign::Justify);
  if (request.wrap) {
    // Pango reads a width of -1 as no wrapping, so the width is kept at one pixel or more.
    pango_layout_set_width(layout, int(std::max(1.0, request.wrapWidth) * PANGO_SCALE));
    // Lines break between words, and inside a word only when it does not fit on a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

}  // namespace vt
