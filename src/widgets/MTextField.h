#pragma once
#include <string>

#include "platform/display/TextField.h"
#include "widgets/StyledText.h"

namespace vt {

// A text field with a plain-string text and the same queued glyph effects as M2TextField.
class MTextField : public StyledText<TextField> {
 public:
  // Shows the text, then applies the queued effects.
  void setText(const std::string& text) { showStyledText(text); }

 protected:
  const std::string& shownText() const override { return TextField::text(); }
  void showRawText(const std::string& text) override { TextField::setText(text); }
  double measuredWidth() const override { return textWidth(); }
  double measuredHeight() const override { return textHeight(); }
};

}  // namespace vt
