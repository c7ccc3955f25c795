#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "widgets/TextBackgroundBox.h"
#include "widgets/TextEffects.h"

namespace vt {

// The glyph-effect side shared by the game's two styled texts (a container holding a text field,
// and a text field itself): effects queued with setBevel, setOutLine and setDropShadow become the
// object's filter list the next time its text is set, in call order.
template <class Base>
class StyledText : public Base {
 public:
  void setOutLine(double size, std::uint32_t outLineColor = 0x7F7F7F) { _effects.setOutLine(size, outLineColor); }
  void setDropShadow(double depth, std::uint32_t shadowColor = 0x000000, double blur = 4, double transparency = 1) {
    _effects.setDropShadow(depth, shadowColor, blur, transparency);
  }
  void setBevel(double size, std::uint32_t highLightColor = 0xFFFFFF, std::uint32_t shadowColor = 0x000000) {
    _effects.setBevel(size, highLightColor, shadowColor);
  }
  // Empties the queue and removes the shown effects at once.
  void resetEffects() {
    _effects.clear();
    this->setFilters({});
  }
  const FilterList& queuedEffects() const { return _effects.queue(); }

  // The shader shows only through the glyphs: it takes the queued effects and this text as its
  // mask. An empty text becomes one blank so that there is a shape to show through.
  void setFontShader(const DisplayObjectPtr& fontShader) {
    _fontShader = fontShader;
    if (!fontShader) return;
    if (shownText().empty()) showRawText(" ");
    fontShader->setFilters(_effects.queue());
    fontShader->setMask(this->weak_from_this().lock());
  }

  // A translucent box for the text shown now, in the coordinates of this text's parent, for the
  // caller to place just below the text.
  std::shared_ptr<Container> createBackGroundBox(int leftMargin, int rightMargin, int topMargin, int bottomMargin,
                                                 int cornerRadius) const {
    return makeTextBackgroundBox(this->x(), this->y(), measuredWidth(), measuredHeight(), leftMargin, rightMargin,
                                 topMargin, bottomMargin, cornerRadius);
  }

 protected:
  // Shows a text and applies the queued effects.
  void showStyledText(const std::string& text) {
    showRawText(text);
    this->setFilters(_effects.queue());
  }
  virtual const std::string& shownText() const = 0;
  // Sets the text on the field itself, without touching the effects.
  virtual void showRawText(const std::string& text) = 0;
  // Size in pixels of the laid-out text.
  virtual double measuredWidth() const = 0;
  virtual double measuredHeight() const = 0;

 private:
  TextEffects _effects;
  // Not owned: the shader holds this text as its mask, and the caller places it.
  std::weak_ptr<DisplayObject> _fontShader;
};

}  // namespace vt
