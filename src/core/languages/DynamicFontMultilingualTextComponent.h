#pragma once
#include <optional>
#include <string>

#include "core/languages/AbstractMultilingualTextComponent.h"

namespace vt {

// The one concrete component: it takes its font from the pack's dynamic fonts for its font id,
// or in design mode from the design-time overrides, and writes font and id into the overlay.
class DynamicFontMultilingualTextComponent : public AbstractMultilingualTextComponent {
 public:
  DynamicFontMultilingualTextComponent() = default;
  void setFont(std::string font);
  void setDesignFontOverride(std::optional<std::string> v);
  void setDesignFontBoldOverride(std::optional<std::string> v);
  void setDesignFontItalicOverride(std::optional<std::string> v);
  std::string qualifiedClassName() const override {
    return "com.zarv.core.languages::DynamicFontMultilingualTextComponent";
  }
  void destroy() override;

 protected:
  void applyDebug() override;
  void applyFont() override;

 private:
  std::optional<std::string> _designFont, _designBold, _designItalic;
};

}  // namespace vt
