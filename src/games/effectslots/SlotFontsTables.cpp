/*
 * Turns a compact table of six text styles into the named settings records that the slot screen
 * reads. Each row holds only the values that differ between styles, and record() adds the fixed
 * ones under their setting names. slotFonts() builds the six records once and hands out the same
 * array at each call.
 */
#include "games/effectslots/SlotFonts.h"

namespace vt {
namespace {

// The rows are filled by position, so the order of these members must match the columns of ROWS.
// Neighbouring doubles that change places would still compile and give wrong styles.
struct FontRow {
  double spacing, shadowDepth, shadowBlur, shadowColor, innerOutlineColor, outlineSize, outlineColor;
  const char* font;
  bool bold;
  // Colours are held as doubles like the sizes; a 24-bit value such as 0xF5C623 fits a double
  // exactly.
  double colour, fontSize, bevelSize, bevelHighlight, bevelShadow;
};

// One row per style, in the record's field order; the fields not listed are 0 or false for every
// style (thickness, leading, inner outline size, italic) or 1 and true (shadow transparency, embedding).
constexpr FontRow ROWS[6] = {
    {0, 1, 0, 0x000000, 0x000000, 1, 0x000000, "Arial", true, 0xFFFFFF, 19, 0, 0xFFFFFF, 0x000000},
    {0, 4, 2, 0x000000, 0x000000, 1, 0x000000, "Arial Bold", true, 0xFFFFFF, 28, 0, 0xFFFFFF, 0x000000},
    {0, 0, 0, 0x000000, 0x000000, 0, 0x000000, "Arial", true, 0xF5C623, 21, 0, 0xFFFFFF, 0x000000},
    {-8, 1, 10, 0xFFB000, 0xFFB000, 1, 0xFFD000, "Arial Black", true, 0xFEFEFE, 120, 30, 0xFFB000, 0xA05000},
    {0, 2, 3, 0x000000, 0x000000, 0, 0x000000, "Arial Black", true, 0xFF0000, 24, 5, 0xFF9191, 0xA40000},
    {-2, 0, 1, 0xFFB000, 0xFFB000, 1, 0xFFD000, "Arial Black", false, 0xFEFEFE, 32, 2, 0xFFB000, 0xA05000},
};

FontFxSettings record(const FontRow& r) {
  return {{"Spacing", r.spacing},
          {"Thickness", 0},
          {"leading", 0},
          {"DropShadowDepth", r.shadowDepth},
          {"DropShadowBlur", r.shadowBlur},
          {"DropShadowColor", r.shadowColor},
          {"DropShadowTransparency", 1},
          {"InnerOutLineSize", 0},
          {"InnerOutLineColor", r.innerOutlineColor},
          {"OutLineSize", r.outlineSize},
          {"OutLineColor", r.outlineColor},
          {"font", r.font},
          {"Bold", r.bold},
          {"Italic", false},
          {"EmbedFont", true},
          {"colour", r.colour},
          {"fontSize", r.fontSize},
          {"BevelSize", r.bevelSize},
          {"BevelHighLightColor", r.bevelHighlight},
          {"BevelShadowColor", r.bevelShadow}};
}

}  // namespace

const std::array<FontFxSettings, 6>& slotFonts() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The position in the array is the style number that callers use.
  static const std::array<FontFxSettings, 6> fonts = {record(ROWS[0]), record(ROWS[1]), record(ROWS[2]),
                                                      record(ROWS[3]), record(ROWS[4]), record(ROWS[5])};
  return fonts;
}

}  // namespace vt
