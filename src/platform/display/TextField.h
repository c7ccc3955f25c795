#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace vt {

// A box of text laid out with Pango. The text is either plain (shown exactly as written) or the small
// HTML subset (see HtmlText). One format applies to the whole field; HTML tags change parts of it.
// The box has a 2-pixel gutter on each side, as text metrics exclude it. Setting width or height
// resizes the box rather than scaling the text.
class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  const std::string& text() const { return _text; }
  void setText(std::string text);
  // The HTML last set, or the plain text when it was set as plain text.
  const std::string& htmlText() const { return _html ? _source : _text; }
  void setHtmlText(std::string html);

  const TextFormat& textFormat() const { return _format; }
  void setTextFormat(const TextFormat& format);
  // The same single format; kept under both names callers use.
  const TextFormat& defaultTextFormat() const { return _format; }
  void setDefaultTextFormat(const TextFormat& format) { setTextFormat(format); }
  void setTextColor(std::uint32_t color);

  AutoSize autoSize() const { return _autoSize; }
  void setAutoSize(AutoSize mode);
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool v);
  bool multiline() const { return _multiline; }
  void setMultiline(bool v);
  bool selectable() const { return _selectable; }
  void setSelectable(bool v) { _selectable = v; }
  bool embedFonts() const { return _embedFonts; }
  void setEmbedFonts(bool v) { _embedFonts = v; }

  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;

  // Size of the laid-out text in pixels, without the gutter.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  std::uint64_t contentVersion() const override;
  Rectangle contentBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
  void drawContent(cairo_t* cr, double alpha) const override;
  bool isInteractive() const override { return true; }

  static constexpr double GUTTER = 2;

 private:
  PangoLayout* layout() const;
  void relayout();

  std::string _text;
  std::string _source;
  bool _html = false;
  TextFormat _format;
  AutoSize _autoSize = AutoSize::None;
  bool _wordWrap = false;
  bool _multiline = false;
  bool _selectable = true;
  bool _embedFonts = false;
  double _boxWidth = 100, _boxHeight = 100;
  mutable PangoLayout* _layout = nullptr;
  std::uint64_t _layoutVersion = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace vt
