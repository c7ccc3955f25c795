#include "core/languages/DynamicFontMultilingualTextComponent.h"

#include "core/languages/LanguagePack.h"
#include "core/utilities/StringUtils.h"
#include <cmath>

#include "platform/text/NumberText.h"

namespace vt {

void DynamicFontMultilingualTextComponent::setFont(std::string font) {
  _font = std::move(font);
  draw();
  invalidate();
}
void DynamicFontMultilingualTextComponent::setDesignFontOverride(std::optional<std::string> v) {
  _designFont = std::move(v);
  draw();
  invalidate();
}
void DynamicFontMultilingualTextComponent::setDesignFontBoldOverride(std::optional<std::string> v) {
  _designBold = std::move(v);
  draw();
  invalidate();
}
void DynamicFontMultilingualTextComponent::setDesignFontItalicOverride(std::optional<std::string> v) {
  _designItalic = std::move(v);
  draw();
  invalidate();
}

void DynamicFontMultilingualTextComponent::applyFont() {
  auto& pack = LanguagePack::getInstance();
  auto& field = *_textFieldInUse;
  TextFormat format = field.textFormat();
  if (!pack.inDesignMode()) {
    // A pack without dynamic fonts leaves the text in the component's own font.
    if (!pack.dynamicFonts()) return;
    auto font = pack.getFontFormat(_font);
    if (!font) return;
    format.font = font->font;
    format.bold = font->bold;
    format.italic = font->italic;
    field.setEmbedFonts(true);
    field.setAntiAliasType("advanced");
  } else if (_designFont) {
    auto on = [](const std::optional<std::string>& v) { return !StringUtils::isNull(v) && *v != "normal"; };
    format.font = *_designFont;
    format.bold = on(_designBold);
    format.italic = on(_designItalic);
    field.setEmbedFonts(false);
  } else {
    return;
  }
  field.setDefaultTextFormat(format);
  field.setTextFormat(format);
}

void DynamicFontMultilingualTextComponent::applyDebug() {
  const auto& format = _textFieldInUse->textFormat();
  _debugArea->setFontInUse(_font);
  _debugArea->setEmbeddedFonts(format.font + (format.bold && format.italic ? " (Bold, Italic)"
                                              : format.bold                 ? " (Bold)"
                                              : format.italic               ? " (Italic)"
                                                                            : ""));
  if (_type == "static") _debugArea->setID(std::isnan(_id) ? "id" : numberText(_id));
  if (_type == "dynamic") _debugArea->setID(_phraseApplied.empty() ? "dynamic" : _phraseApplied);
}

void DynamicFontMultilingualTextComponent::destroy() {
  AbstractMultilingualTextComponent::destroy();
  _designFont.reset();
  _designBold.reset();
  _designItalic.reset();
}

}  // namespace vt
