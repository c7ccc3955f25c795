#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/strings/MString.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "widgets/StyledText.h"

namespace vt {

// A container holding one text field, shown with stacked glyph effects. Its text goes in and out
// as an MString. Position, visibility and filters belong to the container; the text accessors pass
// through to the inner field.
class M2TextField : public StyledText<Container> {
 public:
  static inline const std::string INVALID_TEXT_ERROR = "M2TextField set text with invalid type of MString";

  // The host kit's text mode is never entered in this game; the flag is kept for callers.
  explicit M2TextField(bool suppressZarv = false);

  // None shows the empty text. An MString of kind "string" or "phrase" shows its text; any other
  // kind is a failure and the text shown before stays. Either way the queued effects apply.
  void setText(const std::optional<MString>& text);
  // The text now shown, as a new MString of kind "string".
  MString text() const;
  const std::string& plainText() const { return _field->text(); }
  // Shows a plain text and applies the queued effects.
  void setPlainText(const std::string& text) { showStyledText(text); }

  // ---- the inner field ----
  TextField& field() { return *_field; }
  const TextField& field() const { return *_field; }
  // Size the inner field; the container itself is never scaled.
  void setWidth(double w) override { _field->setWidth(w); }
  void setHeight(double h) override { _field->setHeight(h); }
  const TextFormat& defaultTextFormat() const { return _field->defaultTextFormat(); }
  void setDefaultTextFormat(const TextFormat& format) { _field->setDefaultTextFormat(format); }
  // The field holds one format for its whole text, so every range is the whole text.
  void setTextFormat(const TextFormat& format, int /*beginIndex*/ = -1, int /*endIndex*/ = -1) {
    _field->setTextFormat(format);
  }
  double textWidth() const { return _field->textWidth(); }
  double textHeight() const { return _field->textHeight(); }
  int numLines() const { return _field->numLines(); }
  // Characters shown, counted in 16-bit units.
  int length() const;
  // Typing, glyph sharpness and scrolling of the inner field (see TextField).
  const std::optional<std::string>& restrict() const { return _field->restrict(); }
  void setRestrict(std::optional<std::string> characters) { _field->setRestrict(std::move(characters)); }
  double sharpness() const { return _field->sharpness(); }
  void setSharpness(double v) { _field->setSharpness(v); }
  TextFieldType type() const { return _field->type(); }
  void setType(TextFieldType type) { _field->setType(type); }
  int maxChars() const { return _field->maxChars(); }
  int scrollV() const { return _field->scrollV(); }
  void setScrollV(int line) { _field->setScrollV(line); }
  int maxScrollV() const { return _field->maxScrollV(); }
  double scrollH() const { return _field->scrollH(); }
  void setScrollH(double pixels) { _field->setScrollH(pixels); }
  double maxScrollH() const { return _field->maxScrollH(); }

  // Host text mode: off in this game.
  bool zarv() const { return false; }
  int fontId() const { return 0; }
  void setFontId(int) {}
  bool isAdjusted() const { return false; }
  bool suppressAutoFit() const { return _suppressAutoFit; }
  void setSuppressAutoFit(bool v) { _suppressAutoFit = v; }

 protected:
  const std::string& shownText() const override { return _field->text(); }
  void showRawText(const std::string& text) override { _field->setText(text); }
  double measuredWidth() const override { return _field->textWidth(); }
  double measuredHeight() const override { return _field->textHeight(); }

 private:
  std::shared_ptr<TextField> _field = std::make_shared<TextField>();
  bool _suppressAutoFit = false;
};

using M2TextFieldPtr = std::shared_ptr<M2TextField>;

}  // namespace vt
