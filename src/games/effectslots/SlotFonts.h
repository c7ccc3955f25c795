#pragma once
#include <array>

#include "widgets/SettingsRecord.h"

namespace vt {

// The slot screen's six text styles gameFontFX0 to gameFontFX5: button captions and slot labels
// (0), value texts (1, 5), the win banner (2), the big words of the line-run and huge-win slots (3)
// and the max-bet notice (4).
const std::array<FontFxSettings, 6>& slotFonts();

}  // namespace vt
