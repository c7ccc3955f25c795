#pragma once
#include <cstdint>
#include <string>

#include "screens/SimpleScreenSettings.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// A drop shadow of a page's text style: depth, blur, colour and transparency.
struct PageShadow {
  double depth = 0, blur = 0;
  std::uint32_t colour = 0x000000;
  double transparency = 1;
};

// A text style of the help and story pages: an embedded face with no spacing, outline or bevel,
// never italic.
inline FontFxSettings pageStyle(const std::string& font, double size, std::uint32_t colour, bool bold,
                                PageShadow shadow = {}) {
  return FontFxSettings{{"font", font},
                        {"fontSize", size},
                        {"colour", colour},
                        {"Bold", bold},
                        {"Italic", false},
                        {"EmbedFont", true},
                        {"Spacing", 0},
                        {"Thickness", 0},
                        {"leading", 0},
                        {"InnerOutLineSize", 0},
                        {"InnerOutLineColor", 0},
                        {"OutLineSize", 0},
                        {"OutLineColor", 0},
                        {"BevelSize", 0},
                        {"BevelHighLightColor", 0xFFFFFF},
                        {"BevelShadowColor", 0x000000},
                        {"DropShadowDepth", shadow.depth},
                        {"DropShadowBlur", shadow.blur},
                        {"DropShadowColor", shadow.colour},
                        {"DropShadowTransparency", shadow.transparency}};
}

// Rows of the page tables: a picture "Overlay<N>" or a text in a transparent area.
namespace PageRows {
inline SimpleScreenOverlay picture(int number, double x, double y) {
  return {number, true, 0, 0, 0, "", false, x, y};
}
inline SimpleScreenOverlay text(int number, double width, double height, int style, const char* content, bool center,
                                double x, double y) {
  return {number, false, width, height, style, content, center, x, y};
}
// A button without a caption that does not flash.
inline SimpleScreenButton plainButton(int number, double x, double y) {
  SimpleScreenButton button;
  button.number = number;
  button.x = x;
  button.y = y;
  return button;
}
}  // namespace PageRows

}  // namespace vt
