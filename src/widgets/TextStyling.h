#pragma once
#include <string>

#include "widgets/M2TextField.h"
#include "widgets/SettingsRecord.h"

namespace vt {

// The device sans-serif font, drawn without embedding.
inline const std::string DEVICE_SANS = "_Sans";

struct ChosenFont {
  std::string font;
  bool embed = false;
};

// The font a styled text uses: the required font when one is set (embedded exactly when that
// setting says so), else the record's `font` (embedded with `EmbedFont`), else the device sans.
ChosenFont chooseFont(const SettingsRecord& record);
// The required font's minimum size raises a smaller size; without a required font it changes nothing.
double applyMinimumFontSize(double size);

// Queues a style record's glyph effects on a field in the fixed order bevel, inner outline,
// outline, drop shadow. The bevel values come from the caller (value windows read them from
// their window record); an effect of size or depth 0 queues nothing.
void queueStyleEffects(M2TextField& field, const FontFxSettings& fontFx, double bevelSize,
                       std::uint32_t bevelHighLight, std::uint32_t bevelShadow);

// A colour read from a record (0xRRGGBB numbers).
std::uint32_t recordColour(const SettingsRecord& record, const std::string& key, std::uint32_t fallback);

}  // namespace vt

namespace vt {

enum class FitAxis { Width, Height };

// Shrinks a field's font one point at a time (from its whole part, never below 3 points) while its
// text is longer than `limit` along the axis; stops early when a smaller size no longer changes the
// measure. The font is never enlarged.
void shrinkTextToFit(M2TextField& field, FitAxis axis, double limit);

}  // namespace vt
