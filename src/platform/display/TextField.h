#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLayout.h"

typedef struct _PangoLayout PangoLayout;

namespace vt {

// A field that only shows text, or one a player may type into.
enum class TextFieldType { Dynamic, Input };

// A box of text laid out with Pango. The text is either plain (shown exactly as written) or the small
// HTML subset (see HtmlText). Text that is set takes the default format; setTextFormat then changes
// the whole shown text or a range of it, until the text is set again. The box has a 2-pixel gutter on
// each side, as text metrics exclude it. Setting width or height resizes the box rather than scaling
// the text.
class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  const std::string& text() const { return _text; }
  void setText(std::string text);
  // The HTML last set, or the plain text when it was set as plain text.
  const std::string& htmlText() const { return _html ? _source : _text; }
  void setHtmlText(std::string html);

  // The format of text set from now on.
  const TextFormat& defaultTextFormat() const { return _defaultFormat; }
  void setDefaultTextFormat(const TextFormat& format) { _defaultFormat = format; }
  // The format of the shown text as a whole (ranges set apart are not reflected).
  const TextFormat& textFormat() const { return _format; }
  // Formats the characters beginIndex..endIndex-1 (UTF-16 units) of the shown text; -1, -1 is the
  // whole text, and a begin index alone is that one character.
  void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
  // The colour of the whole shown text, and of text set later.
  std::uint32_t textColor() const { return _format.color; }
  void setTextColor(std::uint32_t color);
  // Number of characters shown, in UTF-16 units.
  int length() const;

  AutoSize autoSize() const { return _autoSize; }
  void setAutoSize(AutoSize mode);
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool v);
  bool multiline() const { return _multiline; }
  void setMultiline(bool v);
  bool selectable() const { return _selectable; }
  void setSelectable(bool v) { _selectable = v; }
  // An opaque box behind the text and a one-pixel frame around it.
  bool background() const { return _background; }
  void setBackground(bool v);
  std::uint32_t backgroundColor() const { return _backgroundColor; }
  void setBackgroundColor(std::uint32_t rgb);
  bool border() const { return _border; }
  void setBorder(bool v);
  std::uint32_t borderColor() const { return _borderColor; }
  void setBorderColor(std::uint32_t rgb);

  bool embedFonts() const { return _embedFonts; }
  void setEmbedFonts(bool v) { _embedFonts = v; }
  // Glyph rendering hints kept for callers; text is always drawn with grey-scale anti-aliasing from the
  // game's own fonts, so they do not change the pixels.
  const std::string& antiAliasType() const { return _antiAliasType; }
  void setAntiAliasType(std::string v) { _antiAliasType = std::move(v); }
  const std::string& gridFitType() const { return _gridFitType; }
  void setGridFitType(std::string v) { _gridFitType = std::move(v); }
  double thickness() const { return _thickness; }
  void setThickness(double v) { _thickness = v; }
  // Edge sharpness of the glyphs, -400..400 (held to that range); a hint like thickness.
  double sharpness() const { return _sharpness; }
  void setSharpness(double v);

  // Typing into the field: whether a player may, which characters may be typed (none means any,
  // in the usual "A-Z0-9" range form), and how many at most (0 means no limit). Text set by the
  // game is never restricted.
  TextFieldType type() const { return _type; }
  void setType(TextFieldType type) { _type = type; }
  const std::optional<std::string>& restrict() const { return _restrict; }
  void setRestrict(std::optional<std::string> characters) { _restrict = std::move(characters); }
  int maxChars() const { return _maxChars; }

  // Scrolling of text larger than the box. scrollV is the line shown at the top (from 1) and
  // scrollH the pixels the text is moved left; each is held between its lower limit and its
  // maximum, the position at which the last line, or the end of the longest line, just shows.
  int scrollV() const;
  void setScrollV(int line);
  int maxScrollV() const;
  double scrollH() const;
  void setScrollH(double pixels);
  double maxScrollH() const;

  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;

  // Size of the laid-out text in pixels, without the gutter.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // Where the glyphs' ink falls, in the field's own coordinates, as drawn before the box clips
  // it: a part outside (0, 0, width, height) is cut off on screen. Empty for blank text.
  Rectangle inkBounds() const;

  ContentVersion contentVersion() const override;
  Rectangle contentBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
  void drawContent(cairo_t* cr, double alpha) const override;
  bool isInteractive() const override { return true; }

  static constexpr double GUTTER = 2;

 private:
  PangoLayout* layout() const;
  void drawText(cairo_t* cr) const;
  // Draws the content at full opacity into a layer of the renderer's and composites it with `alpha`,
  // so that the box and the glyphs fade as one (platform/render/TreeDrawing.cpp).
  void drawFaded(cairo_t* cr, double alpha) const;
  // Where the layout's origin is put when the text is drawn.
  Point textOrigin() const;
  void relayout();
  // The top and bottom of each laid-out line, in pixels from the top of the text.
  std::vector<std::pair<double, double>> lineRanges() const;
  // Where the text starts being drawn, moved by the scroll positions.
  double scrollOffsetY() const;

  std::string _text;
  std::string _source;
  bool _html = false;
  TextFormat _defaultFormat;
  TextFormat _format;
  std::vector<TextRun> _runs;
  std::string _antiAliasType = "normal";
  std::string _gridFitType = "pixel";
  double _thickness = 0;
  double _sharpness = 0;
  TextFieldType _type = TextFieldType::Dynamic;
  std::optional<std::string> _restrict;
  int _maxChars = 0;
  int _scrollV = 1;
  double _scrollH = 0;
  AutoSize _autoSize = AutoSize::None;
  bool _wordWrap = false;
  bool _multiline = false;
  bool _selectable = true;
  bool _embedFonts = false;
  bool _background = false;
  bool _border = false;
  std::uint32_t _backgroundColor = 0xFFFFFF;
  std::uint32_t _borderColor = 0x000000;
  double _boxWidth = 100, _boxHeight = 100;
  mutable PangoLayout* _layout = nullptr;
  std::uint64_t _layoutVersion = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace vt
