#pragma once
#include <cstdint>
#include <string>

namespace vt {

// One font forced on every text widget, taken from the translation file's settings.
class RequiredFont {
 public:
  // The largest minimum size a setting may ask for; larger values are cut to it.
  static constexpr std::int32_t MAX_MIN_FONT_SIZE = 200;

  RequiredFont() = delete;

  static const std::string& fontName() { return _fontName; }
  // An empty name is ignored, so a font once set stays in force.
  static void setFontName(const std::string& name) {
    if (!name.empty()) _fontName = name;
  }
  static std::int32_t minFontSize() { return _minFontSize; }
  static void setMinFontSize(std::int32_t size) { _minFontSize = size; }
  static bool emBedFont() { return _emBedFont; }
  static void setEmBedFont(bool embed) { _emBedFont = embed; }

  // Copies the three font settings of the string table, each only when present. Called once, after
  // the translation file and before the first screen.
  static void applySettings();
  // A minimum size setting as a size: the number truncated towards zero; a text that is no number
  // gives 0, the default (logged); sizes outside 0 .. MAX_MIN_FONT_SIZE are cut into it (logged).
  static std::int32_t parseMinFontSize(const std::string& text);

 private:
  static inline std::string _fontName;
  static inline std::int32_t _minFontSize = 0;
  static inline bool _emBedFont = false;
};

}  // namespace vt
