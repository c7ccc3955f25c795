#include "widgets/TextStyling.h"

#include <cmath>

#include "app/strings/RequiredFont.h"

namespace vt {

ChosenFont chooseFont(const SettingsRecord& record) {
  if (!RequiredFont::fontName().empty()) return {RequiredFont::fontName(), RequiredFont::emBedFont()};
  if (!record.has("font")) return {DEVICE_SANS, false};
  return {record.text("font", DEVICE_SANS), record.flag("EmbedFont", false)};
}

double applyMinimumFontSize(double size) {
  if (RequiredFont::fontName().empty()) return size;
  return RequiredFont::minFontSize() > size ? RequiredFont::minFontSize() : size;
}

std::uint32_t recordColour(const SettingsRecord& record, const std::string& key, std::uint32_t fallback) {
  const double value = record.number(key, fallback);
  if (std::isnan(value) || value < 0) return fallback;
  return static_cast<std::uint32_t>(value) & 0xFFFFFF;
}

void queueStyleEffects(M2TextField& field, const FontFxSettings& fx, double bevelSize, std::uint32_t bevelHighLight,
                       std::uint32_t bevelShadow) {
  field.setBevel(bevelSize, bevelHighLight, bevelShadow);
  field.setOutLine(fx.number("InnerOutLineSize", 0), recordColour(fx, "InnerOutLineColor", 0x000000));
  field.setOutLine(fx.number("OutLineSize", 0), recordColour(fx, "OutLineColor", 0x000000));
  field.setDropShadow(fx.number("DropShadowDepth", 0), recordColour(fx, "DropShadowColor", 0x7F7F7F),
                      fx.number("DropShadowBlur", 0), fx.number("DropShadowTransparency", 1));
}

}  // namespace vt

namespace vt {

namespace {
constexpr double MIN_FIT_SIZE = 3;

double measure(const M2TextField& field, FitAxis axis) {
  return axis == FitAxis::Width ? field.textWidth() : field.textHeight();
}
}  // namespace

void shrinkTextToFit(M2TextField& field, FitAxis axis, double limit) {
  const std::string text = field.plainText();
  const double remembered = measure(field, axis);
  TextFormat format = field.defaultTextFormat();
  // Text grows in proportion to its size, so a text far too large starts a little above the size
  // that fits and steps down from there: the same size as stepping all the way, with a fraction of
  // the layouts (a text raised to 200 points would otherwise take over a hundred).
  constexpr double MARGIN = 2;
  if (remembered > limit && limit > 0) {
    const double start = std::floor(format.size * limit / remembered) + MARGIN;
    if (start > MIN_FIT_SIZE && start < std::floor(format.size) - 1) {
      TextFormat above = format;
      above.size = start;
      field.setDefaultTextFormat(above);
      field.setPlainText(text);
      if (measure(field, axis) > limit) {
        format = above;
      } else {
        field.setDefaultTextFormat(format);
        field.setPlainText(text);
      }
    }
  }
  while (measure(field, axis) > limit && std::floor(format.size) > MIN_FIT_SIZE) {
    format.size = std::floor(format.size) - 1;
    field.setDefaultTextFormat(format);
    field.setPlainText(text);
    if (measure(field, axis) == remembered) break;
  }
}

}  // namespace vt
